"""The web page offline and installed, in headless Chromium: the browser
finds it installable (Page.getInstallabilityErrors empty, the manifest's
name, display, colours and icons); the first visit keeps the whole folder
in a cache named by the version; with the network cut a reload starts the
page and converts (a link with a number too); a new version served
replaces the cache; opened from a file it runs with no worker.

Usage: offline_test.py SITE_FOLDER SCRATCH_FOLDER
"""

import json
import re
import shutil
import sys
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))

from web_page import (  # noqa: E402 (after the path it is found by)
    Keys, PageSession, check, expect_equal, wait_for)

site, scratch = sys.argv[1:3]
# A copy of the folder, so that a new version can be served in its place.
served = Path(scratch).resolve().parent / (Path(scratch).name + "-site")
if served.exists():
    shutil.rmtree(served)
shutil.copytree(site, served)
session = PageSession(served, scratch)
browser = session.browser
driver = browser.driver

# Every registration of a service worker the page asks for, noted.
browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": """
window.__registered = [];
if (navigator.serviceWorker) {
  const register = navigator.serviceWorker.register.bind(navigator.serviceWorker);
  navigator.serviceWorker.register = (script, options) => { window.__registered.push(String(script));
                                                             return register(script, options); };
}"""})

VERSION = re.search(r'const CACHE = "([^"]+)";', (served / "worker.js").read_text(encoding="utf-8")).group(1)


def ready():
    return browser.js("return document.documentElement.dataset.state") == "ready"


def kept():
    """The caches and, for each, the folder's paths it holds."""
    return browser.js_async("""
        const out = {};
        for (const name of await caches.keys()) {
          const cache = await caches.open(name);
          out[name] = (await cache.keys()).map(r => new URL(r.url).pathname).sort();
        }
        return out;""")


def folder_paths():
    paths = ["/"] + ["/" + p.relative_to(served).as_posix() for p in served.rglob("*") if p.is_file()]
    return sorted(path for path in paths if path != "/worker.js")


def convert(text, line):
    browser.chord(Keys.CONTROL, "a")
    browser.keys(text, Keys.ENTER)
    wait_for(lambda: browser.js("return document.querySelector('#Form1 [data-name=PTri]').textContent") == line,
             f"{text} converted")


def case_installable():
    session.open()
    expect_equal(browser.js("return window.__registered"), ["worker.js"], "the workers the page registered")
    check(browser.js_async("await navigator.serviceWorker.ready; return true;") is True, "no service worker ready")
    wait_for(lambda: browser.js("return !!navigator.serviceWorker.controller")
             or (driver.refresh() or ready()) and browser.js("return !!navigator.serviceWorker.controller"),
             "the page under its worker")
    errors = browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    expect_equal(errors, [], "installability errors")
    manifest = json.loads((served / "manifest.webmanifest").read_text(encoding="utf-8"))
    expect_equal((manifest["name"], manifest["short_name"], manifest["display"], manifest["start_url"]),
                 ("Trisym", "Trisym", "standalone", "./"), "the manifest")
    expect_equal((manifest["theme_color"], manifest["background_color"]), ("#000080", "#969aaf"),
                 "the manifest's colours (the form's title bar and background)")
    check(manifest["description"], "the manifest has no description")
    for icon in manifest["icons"]:
        data = (served / icon["src"]).read_bytes()
        width, height = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
        expect_equal(f"{width}x{height}", icon["sizes"], f"{icon['src']}: its size")
    expect_equal(sorted(icon["sizes"] for icon in manifest["icons"]), ["192x192", "512x512"], "the icons' sizes")
    head = browser.js("return [document.querySelector('meta[name=description]')?.content,"
                      " document.querySelector('meta[name=theme-color]')?.content,"
                      " document.querySelector('link[rel=apple-touch-icon]')?.getAttribute('href')]")
    check(head[0] and head[1] == "#000080" and head[2] == "trisym-192.png", f"the page's head: {head}")


def case_folder_kept():
    session.open()
    wait_for(lambda: list(kept()) == [VERSION], f"one cache, {VERSION}")
    wait_for(lambda: kept()[VERSION] == folder_paths(), "the whole folder in the cache")


def case_offline():
    session.open()
    wait_for(lambda: kept().get(VERSION) == folder_paths(), "the folder kept")
    session.server.set_offline(True)
    try:
        # The network is gone: what the cache does not hold fails.
        # (Asked from here: the page's policy lets it connect nowhere.)
        try:
            urllib.request.urlopen(session.server.url("index.html"), timeout=10).close()
            reached = "online"
        except OSError:
            reached = "offline"
        expect_equal(reached, "offline", "the network cut")
        for query, text, line in (("", "5", "  =   1I1,I1"), ("?n=7", None, "  =   100,01")):
            driver.get(session.server.url("index.html" + query))
            wait_for(ready, f"offline{query}: started")
            if text:
                convert(text, line)
            else:
                wait_for(lambda: browser.js("return document.querySelector('#Form1 [data-name=PTri]').textContent")
                         == line, f"offline{query}: converted")
        # The help page too.
        driver.get(session.server.url("help/index.html"))
        wait_for(lambda: browser.js("return document.title") == "Trisym — справка", "offline: the help page")
    finally:
        session.server.set_offline(False)


def case_new_version():
    session.open()
    wait_for(lambda: list(kept()) == [VERSION], "the first version kept")
    newer = VERSION + "-next"
    worker = served / "worker.js"
    worker.write_text(worker.read_text(encoding="utf-8").replace(VERSION, newer), encoding="utf-8")
    page = served / "index.html"
    page.write_text(page.read_text(encoding="utf-8").replace("</head>", "<!-- the next version -->\n</head>"),
                    encoding="utf-8")
    driver.refresh()
    wait_for(ready, "reloaded")
    wait_for(lambda: list(kept()) == [newer], f"the cache replaced by {newer}")
    driver.refresh()
    wait_for(ready, "reloaded under the new version")
    check(browser.js("return document.head.innerHTML.includes('the next version')"), "the old page still served")


def case_from_a_file():
    driver.get((served / "index.html").as_uri())
    wait_for(ready, "from a file: ready")
    convert("-5", "  =   I1I,1I")
    expect_equal(browser.js("return window.__registered"), [], "from a file: the workers the page registered")


session.run([
    ("installable: the manifest and the worker", case_installable),
    ("the whole folder kept under the version's cache", case_folder_kept),
    ("offline: a reload starts and converts", case_offline),
    ("a new version replaces the cache", case_new_version),
    ("opened from a file: no worker", case_from_a_file),
    ("no request leaves the page's origin", session.expect_nothing_beyond_the_folder),
])
