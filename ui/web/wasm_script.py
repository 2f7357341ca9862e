#!/usr/bin/python3
"""Writes the WebAssembly as a script that sets TrisymWasm to its bytes,
compressed (raw deflate) and in base64, for a page opened from a file
(site/file_url.js inflates them): a third of the plain base64's size.

    wasm_script.py trisym.wasm trisym.wasm.js
"""
import base64
import sys
import zlib

with open(sys.argv[1], "rb") as wasm:
    deflater = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = deflater.compress(wasm.read()) + deflater.flush()
encoded = base64.b64encode(packed).decode("ascii")
with open(sys.argv[2], "w", encoding="ascii") as script:
    script.write(f'globalThis["TrisymWasm"]="{encoded}";\n')
