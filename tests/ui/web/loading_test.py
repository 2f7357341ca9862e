"""The web page while it loads, in headless Chromium: the static page draws
the form at first paint, at its place and size, its fields read-only,
before the WebAssembly is there; when the WebAssembly cannot be run (a
browser without it, as in a locked-down browser, or one that refuses its
bytes) a notice in Russian under the form says so; the script, the
WebAssembly, the style and the faces the form needs come in the page's one
response: while it starts the page asks for nothing else. axe-core's WCAG
2.1 A and AA rules hold in the states here.

Usage: loading_test.py SITE_FOLDER SCRATCH_FOLDER
"""

import base64
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))

from web_page import (  # noqa: E402 (after the path it is found by)
    Keys, PageSession, check, expect_equal, wait_for)

site, scratch = sys.argv[1:3]
session = PageSession(site, scratch)
browser = session.browser
driver = browser.driver

FORM = """
const rect = e => { const r = e.getBoundingClientRect(); return [r.width, r.height]; };
const form = document.getElementById('Form1');
const control = name => form && form.querySelector(`[data-name="${name}"]`);
return form && {
  size: rect(form), ENum: rect(control('ENum')), PTri: control('PTri').textContent,
  readOnly: [control('ENum').readOnly, control('EF').readOnly],
  forms: document.querySelectorAll('#Form1').length,
  notice: document.getElementById('LoadFailed').checkVisibility()
          ? document.getElementById('LoadFailed').textContent : null,
  state: document.documentElement.dataset.state ?? null,
};
"""

NOTICE = ("Программа не загрузилась: браузер не смог выполнить её код WebAssembly. "
          "Обновите страницу или откройте её в другом браузере.")

# What keeps the program from running, put in before the page's script.
NO_WEBASSEMBLY = {
    "a browser without WebAssembly": "delete globalThis.WebAssembly;",
    "its bytes refused": "WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('refused'));",
}


def case_without_the_webassembly():
    """The WebAssembly not run: the static form, read-only, and the notice."""
    for what, source in NO_WEBASSEMBLY.items():
        without_the_webassembly(what, source)


def without_the_webassembly(what, source):
    script = browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": source})["identifier"]
    try:
        driver.get(session.server.url("index.html"))
        found = wait_for(lambda: (lambda f: f if f and f["notice"] else None)(browser.js(FORM)), f"{what}: the notice")
        expect_equal(found["notice"], NOTICE, f"{what}: the notice")
        expect_equal(found["state"], "failed", f"{what}: the page's state")
        check(abs(found["size"][0] - 792) < 0.6 and abs(found["size"][1] - 185) < 0.6,
              f"the static form's size: {found['size']}")
        check(abs(found["ENum"][0] - 121) < 0.6 and abs(found["ENum"][1] - 21) < 0.6, f"ENum: {found['ENum']}")
        expect_equal(found["readOnly"], [True, True], "the static fields read-only")
        expect_equal(found["forms"], 1, "forms on the page")
        # Typing goes nowhere.
        browser.js("document.querySelector('#Form1 [data-name=ENum]').focus()")
        browser.keys("5", Keys.ENTER)
        expect_equal(browser.js("return document.querySelector('#Form1 [data-name=ENum]').value"), "",
                     "typed into the static field")
        data = base64.b64decode(browser.cdp("Page.captureScreenshot", {"format": "png"})["data"])
        (session.scratch / f"without_the_webassembly_{len(what)}.png").write_bytes(data)
        session.expect_accessible(f"without the WebAssembly ({what})")
    finally:
        browser.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})


def case_static_form_is_the_program_s():
    """The program, once there, has replaced the static form with its own:
    one form, its fields writable, the same size."""
    session.open()
    found = browser.js(FORM)
    expect_equal((found["forms"], found["readOnly"], found["notice"], found["state"]), (1, [False, False], None, "ready"),
                 "the program's form")
    check(abs(found["size"][0] - 792) < 0.6, f"the form's size: {found['size']}")


# What a browser asks for beside a page, which the page does not wait for:
# its icons, its manifest, its service worker.
BESIDE = {"/favicon.ico", "/trisym-192.png", "/trisym-512.png", "/manifest.webmanifest", "/worker.js"}


def case_one_response():
    """Everything the form needs to start in the page's one response: from
    the navigation to ready the page asks for itself once, and for nothing
    it waits on."""
    # The page's own requests (its service worker's are not the page's).
    browser.cdp("Network.setBypassServiceWorker", {"bypass": True})
    try:
        browser.collect_logs()
        before = len(browser.requests)
        session.open()
        browser.collect_logs()
        asked = [url[len(session.origin):] for url in browser.requests[before:] if url.startswith(session.origin)]
        expect_equal(asked.count("/index.html"), 1, f"the page asked for by the browser: {asked}")
        expect_equal(sorted(set(asked) - BESIDE - {"/index.html"}), [], "asked for while the page started")
        check(browser.js("return [...document.fonts].every(face => face.status === 'loaded')"
                         " && document.fonts.size === 3"), "the three faces not loaded")
    finally:
        browser.cdp("Network.setBypassServiceWorker", {"bypass": False})


session.run([
    ("without the WebAssembly run: the static form and the notice", case_without_the_webassembly),
    ("the program's own form in its place", case_static_form_is_the_program_s),
    ("what the page needs to start in its one response", case_one_response),
    ("no request leaves the page's origin", session.expect_nothing_beyond_the_folder),
])
