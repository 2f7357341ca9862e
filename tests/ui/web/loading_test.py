"""The web page while it loads, in headless Chromium: the static page draws
the form at first paint, at its place and size, its fields read-only,
before the WebAssembly is there; when the WebAssembly cannot be loaded a
notice in Russian under the form says so; the script, the WebAssembly and
the faces the form needs first are asked for at once (preloaded), each
fetched once. axe-core's WCAG 2.1 A and AA rules hold in the states here.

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

NOTICE = ("Программа не загрузилась: браузер не получил или не смог выполнить её файл trisym.wasm. "
          "Проверьте соединение с сетью и обновите страницу.")


def case_without_the_webassembly():
    """The WebAssembly blocked: the static form, read-only, and the notice."""
    browser.cdp("Network.enable")
    browser.cdp("Network.setBlockedURLs", {"urls": ["*trisym.wasm"]})
    try:
        driver.get(session.server.url("index.html"))
        found = wait_for(lambda: (lambda f: f if f and f["notice"] else None)(browser.js(FORM)), "the notice")
        expect_equal(found["notice"], NOTICE, "the notice")
        expect_equal(found["state"], "failed", "the page's state")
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
        (session.scratch / "without_the_webassembly.png").write_bytes(data)
        session.expect_accessible("without the WebAssembly")
    finally:
        browser.cdp("Network.setBlockedURLs", {"urls": []})


def case_static_form_is_the_program_s():
    """The program, once there, has replaced the static form with its own:
    one form, its fields writable, the same size."""
    session.open()
    found = browser.js(FORM)
    expect_equal((found["forms"], found["readOnly"], found["notice"], found["state"]), (1, [False, False], None, "ready"),
                 "the program's form")
    check(abs(found["size"][0] - 792) < 0.6, f"the form's size: {found['size']}")


def case_preloaded():
    """Everything the form needs first asked for from the page's head at
    once, and each fetched once."""
    links = browser.js("return [...document.querySelectorAll('link[rel=preload]')]"
                       ".map(l => [l.getAttribute('href'), l.getAttribute('as')]);")
    for href, kind in (("trisym.js", "script"), ("trisym.wasm", "fetch"), ("fonts/ms_sans_serif.woff2", "font"),
                       ("fonts/tahomabd.woff2", "font")):
        check([href, kind] in links, f"{href} not preloaded as {kind}: {links}")
    # The page's own requests (its service worker's are not the page's).
    browser.cdp("Network.setBypassServiceWorker", {"bypass": True})
    try:
        browser.collect_logs()
        before = len(browser.requests)
        session.open()
        browser.collect_logs()
        asked = [url[len(session.origin):] for url in browser.requests[before:]]
        for path in ("/trisym.js", "/trisym.wasm", "/fonts/ms_sans_serif.woff2", "/fonts/tahomabd.woff2"):
            expect_equal(asked.count(path), 1, f"{path}: asked for by the page")
    finally:
        browser.cdp("Network.setBypassServiceWorker", {"bypass": False})


session.run([
    ("without the WebAssembly: the static form and the notice", case_without_the_webassembly),
    ("the program's own form in its place", case_static_form_is_the_program_s),
    ("the first files preloaded, each once", case_preloaded),
    ("no request leaves the page's origin", session.expect_nothing_beyond_the_folder),
])
