#!/usr/bin/python3
"""Writes the page, index.html, as one file that holds everything it needs
to start, so that a browser has it in one response (on a slow network each
further request costs a round trip), served or opened from a file:

- the static form (static_form.cpp's output: its HTML, a line
  "/* rules */", its CSS rules) in place of the template's
  "<!-- the form -->";
- one style element in place of "<!-- the style -->": the page's style
  sheet, its faces as data: addresses (fonts/NAME.woff2 read from the
  faces' folder), then the form's rules (the main form's places and looks
  as the program first draws it, for the page's first paint), compacted;
- one script element in place of "<!-- the script -->": the WebAssembly's
  bytes, deflated and in base64 (TrisymWasm), the runtime (Emscripten's
  minimal one) as the function TrisymRuntime(Module) that returns its
  instantiation's promise, then the loader, which inflates the bytes and
  calls it;
- in the policy, "@STYLE_HASH@" and "@SCRIPT_HASH@" replaced by the
  'sha256-...' sources of those two elements, the only inline style and
  script it allows.

    static_page.py index.html.in FORM_OUTPUT trisym.css FONT_FOLDER trisym.js trisym.wasm page_loader.js index.html
"""
import base64
import hashlib
import re
import sys
import zlib
from pathlib import Path

template, generated, sheet, fonts, runtime, wasm, loader, page = (Path(argument) for argument in sys.argv[1:9])
markup, rules = generated.read_text(encoding="utf-8").split("\n/* rules */\n", 1)
text = template.read_text(encoding="utf-8")
for mark in ("<!-- the form -->", "<!-- the style -->", "<!-- the script -->", "@STYLE_HASH@", "@SCRIPT_HASH@"):
    if text.count(mark) != 1:
        sys.exit(f"{template}: not one {mark}")


def compact(css):
    """The style sheet without its comments and its runs of white space
    (spaces around a brace or a semicolon mean nothing in CSS; a space
    elsewhere, as between a selector's parts, stays a space)."""
    if '"/*' in css or "'/*" in css:
        sys.exit("a comment's mark inside a CSS string: the style cannot be compacted")
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    css = re.sub(r"\s+", " ", css)
    return re.sub(r" ?([{};]) ?", r"\1", css).strip()


def face(match):
    data = base64.b64encode((fonts / match.group(1)).read_bytes()).decode("ascii")
    return f'url("data:font/woff2;base64,{data}")'


style = re.sub(r'url\("fonts/([a-z_]+\.woff2)"\)', face, sheet.read_text(encoding="utf-8"))
if "url(" in re.sub(r'url\("data:', "", style):
    sys.exit(f"{sheet}: a url() that is not one of the faces")
style = compact(style + rules)

deflater = zlib.compressobj(9, zlib.DEFLATED, -15)
packed = deflater.compress(wasm.read_bytes()) + deflater.flush()
# The minimal runtime starts as it is read, with its Module["wasm"] given:
# in a function, it starts when called, and its instantiation's promise
# (whose failure the loader shows) is returned.
code = runtime.read_text(encoding="utf-8")
start = 'WebAssembly.instantiate(Module["wasm"],imports).then('
if not code.startswith("var Module=Module;") or code.count(start) != 1:
    sys.exit(f"{runtime}: not the minimal runtime this page wraps")
code = "function TrisymRuntime(Module){" + code[len("var Module=Module;"):].replace(start, "return " + start) + "}\n"
script = (f'globalThis["TrisymWasm"]="{base64.b64encode(packed).decode("ascii")}";\n' + code
          + loader.read_text(encoding="utf-8"))
for element, content in (("style", style), ("script", script)):
    if f"</{element}" in content.lower():
        sys.exit(f"the inline {element} would end early: it holds </{element}")


def source(content):
    return "'sha256-" + base64.b64encode(hashlib.sha256(content.encode("utf-8")).digest()).decode("ascii") + "'"


text = (text.replace("<!-- the form -->", markup.strip())
        .replace("<!-- the style -->", f"<style>{style}</style>")
        .replace("<!-- the script -->", f"<script>{script}</script>")
        .replace("@STYLE_HASH@", source(style))
        .replace("@SCRIPT_HASH@", source(script)))
page.write_text(text, encoding="utf-8")
