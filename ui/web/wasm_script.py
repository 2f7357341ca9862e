#!/usr/bin/python3
"""Writes the WebAssembly as a script that sets TrisymWasm to its bytes in
base64, for a page opened from a file (site/file_url.js).

    wasm_script.py trisym.wasm trisym.wasm.js
"""
import base64
import sys

with open(sys.argv[1], "rb") as wasm:
    encoded = base64.b64encode(wasm.read()).decode("ascii")
with open(sys.argv[2], "w", encoding="ascii") as script:
    script.write(f'globalThis["TrisymWasm"]="{encoded}";\n')
