#!/usr/bin/python3
"""Times the web page's start, in one headless Chromium, beside the floor of
the same page written as static HTML with no WebAssembly.

Ready is what the page's tests wait on: the form drawn with its faces and
ENum focused, when the page sets data-state="ready" on <html>. The time
is read in the page itself (performance.now() at the moment the attribute
is set, from the navigation's start), by an observer the DevTools protocol
puts in before any of the page's own script.

The floor is made from the real page: its document as it stands once
ready (the form built, every control at its place), with its scripts taken
out and the ready state cleared, and one small script of its own that
waits for the same faces the page waits for (recorded as the page asks for
them), focuses ENum and sets the state. Its policy allows the style
attributes that the page's script sets through the CSS object model (the
same rules, written into the markup) and its own script file; nothing else
of it changes. Both are served from one copy of the folder by the same
server, which sends no-store: every load fetches, compiles and runs
everything again, as a first visit does.

Then, under Chromium's "Fast 3G" and a CPU four times slower, the page's
ready against the static help page's load event (target: at most 1.5
times), each load a first visit (no service worker answers): once with
every file sent as it is (as the tests' server sends them), once gzipped
for the browser that accepts it (as production static hosts send them),
both pages alike, the two kinds of load in turn within each round.

Usage: bench/web_startup.py [SITE_FOLDER [ROUNDS [SLOW_ROUNDS]]]
(default build/web-ci/ui/web/site, 21 rounds, each a load of both in turn,
after one round not counted; 7 throttled rounds). Prints the median time to
ready of each, the ratios, and the medians of the first paint.
"""

import re
import shutil
import statistics
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "support"))

from web_page import PageSession, check, wait_for  # noqa: E402 (after the path it is found by)

OBSERVER = """
window.__trisymFaces = [];
const load = document.fonts.load.bind(document.fonts);
document.fonts.load = (font, text) => { window.__trisymFaces.push(font); return load(font, text); };
new MutationObserver(() => {
  if (document.documentElement.dataset.state === 'ready' && window.__trisymReadyAt === undefined) {
    const focused = document.activeElement;
    window.__trisymReadyAt = performance.now();
    window.__trisymFocus = focused && focused.dataset ? focused.dataset.name : null;
  }
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-state']});
"""

FLOOR_SCRIPT = """// The floor's one script: the same faces, then ENum focused and ready.
"use strict";
Promise.all(%s.map((font) => document.fonts.load(font))).then(() => {
    document.querySelector('#Form1 [data-name="ENum"]').focus();
    document.documentElement.dataset.state = "ready";
});
"""


def floor_page(document, faces):
    """The static variant of the ready page's document."""
    html = re.sub(r"<script\b[^>]*>.*?</script>", "", document, flags=re.S)
    html = re.sub(r'(<html\b[^>]*?)\s+data-state="[^"]*"', r"\1", html, count=1)
    # A hash in a directive turns 'unsafe-inline' off: the floor's own
    # directives, in the page's policy's place.
    html, replaced = re.subn(r"script-src [^;\"]*", "script-src 'self'", html, count=1)
    html, styles = re.subn(r"style-src [^;\"]*", "style-src 'self' 'unsafe-inline'", html, count=1)
    check(replaced == styles == 1, "the page's policy has no script-src or no style-src")
    check("<script" not in html and "data-state" not in html, "the floor keeps a script or the state")
    html = html.replace("</head>", '<script src="floor.js" defer></script>\n</head>', 1)
    script = FLOOR_SCRIPT % ("[" + ", ".join('"' + face.replace('"', '\\"') + '"' for face in faces) + "]")
    return "<!DOCTYPE html>\n" + html, script


def load(session, page):
    """One load of `page`: (ms to ready, ms to first paint)."""
    browser = session.browser
    browser.driver.get(session.server.url(page))
    ready = wait_for(lambda: browser.js("return window.__trisymReadyAt"), f"{page}: ready")
    focus = browser.js("return window.__trisymFocus")
    check(focus == "ENum", f"{page}: ready with the focus in {focus}")
    paint = wait_for(lambda: browser.js("const p = performance.getEntriesByName('first-contentful-paint')[0];"
                                        "return p && p.startTime"), f"{page}: its first paint")
    return ready, paint


# Chromium DevTools' "Fast 3G" (bytes per second, ms) and a CPU four times
# slower: a phone on a poor network.
FAST_3G = {"offline": False, "latency": 562.5, "downloadThroughput": 180000, "uploadThroughput": 84375}
CPU_SLOWDOWN = 4


def load_help(session):
    """One load of the static help page: ms to its load event (all it has
    drawn and fetched)."""
    browser = session.browser
    browser.driver.get(session.server.url("help/index.html"))
    return wait_for(lambda: browser.js("const n = performance.getEntriesByType('navigation')[0];"
                                       "return n && n.loadEventEnd"), "the help page: loaded")


def transferred(session):
    """The body bytes the page's last load took on the wire (as sent,
    gzipped or not), from its navigation's timing entry."""
    return session.browser.js("return performance.getEntriesByType('navigation')[0].encodedBodySize")


def throttled(session, rounds):
    """The page's ready and the help page's load under Fast 3G and a 4x
    slower CPU, loaded in turn, for each kind of response (plain, gzip):
    {kind: (page times, help times, page's body bytes on the wire)}."""
    browser = session.browser
    browser.cdp("Network.enable")
    browser.cdp("Network.emulateNetworkConditions", FAST_3G)
    browser.cdp("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
    kinds = {"plain": False, "gzip": True}
    results = {kind: ([], [], 0) for kind in kinds}
    try:
        for round_number in range(rounds + 1):
            for kind, compressed in kinds.items():
                session.server.set_compressed(compressed)
                ready = load(session, "index.html")[0]
                size = transferred(session)
                loaded = load_help(session)
                if round_number > 0:
                    page, help_page, _ = results[kind]
                    page.append(ready)
                    help_page.append(loaded)
                    results[kind] = (page, help_page, size)
        return results
    finally:
        session.server.set_compressed(False)
        browser.cdp("Emulation.setCPUThrottlingRate", {"rate": 1})
        browser.cdp("Network.emulateNetworkConditions",
                    {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def main():
    site = Path(sys.argv[1] if len(sys.argv) > 1 else "build/web-ci/ui/web/site")
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    slow_rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    scratch = Path(tempfile.mkdtemp(prefix="trisym-web-bench-"))
    folder = scratch / "site"
    shutil.copytree(site, folder)
    session = PageSession(folder, scratch / "browser")
    try:
        session.browser.cdp("Page.enable")
        session.browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": OBSERVER})
        # Every load a first visit: no service worker answers.
        session.browser.cdp("Network.enable")
        session.browser.cdp("Network.setBypassServiceWorker", {"bypass": True})
        session.open()
        faces = session.browser.js("return window.__trisymFaces")
        check(faces, "the page asked for no faces")
        document = session.browser.js("return document.documentElement.outerHTML")
        html, script = floor_page(document, faces)
        (folder / "floor.html").write_text(html, encoding="utf-8")
        (folder / "floor.js").write_text(script, encoding="utf-8")
        # The floor must show what the page shows, pixel for pixel.
        shots = []
        for page in ("index.html", "floor.html"):
            load(session, page)
            shots.append(session.browser.cdp("Page.captureScreenshot", {"format": "png"})["data"])
        check(shots[0] == shots[1], "the floor does not look like the page once ready")
        times = {"index.html": [], "floor.html": []}
        for round_number in range(rounds + 1):
            for page in times:
                measured = load(session, page)
                if round_number > 0:
                    times[page].append(measured)
        slow = throttled(session, slow_rounds)
        strays = session.off_origin_requests()
        check(not strays, f"requests beyond the page's origin: {strays}")
    finally:
        session.close()
        shutil.rmtree(scratch, ignore_errors=True)

    def median(page, index):
        return statistics.median(t[index] for t in times[page])

    page_ready, floor_ready = median("index.html", 0), median("floor.html", 0)
    print(f"faces waited for: {', '.join(dict.fromkeys(faces))}; the floor drawn as the page, pixel for pixel")
    print(f"{rounds} loads each, medians (min .. max), ms from the navigation's start:")
    for label, page in (("page (WebAssembly)", "index.html"), ("static floor", "floor.html")):
        ready = [t[0] for t in times[page]]
        print(f"  {label:20} ready {median(page, 0):7.1f} ({min(ready):.1f} .. {max(ready):.1f})"
              f"   first paint {median(page, 1):7.1f}")
    print(f"ratio page / floor (ready): {page_ready / floor_ready:.2f} (target at most 2)")
    print(f"Fast 3G and a {CPU_SLOWDOWN}x slower CPU, {slow_rounds} loads each, medians (min .. max):")
    for kind, (slow_page, slow_help, size) in slow.items():
        slow_ready, help_loaded = statistics.median(slow_page), statistics.median(slow_help)
        print(f" responses {kind} (index.html: {size} bytes on the wire):")
        print(f"  page ready         {slow_ready:7.1f} ({min(slow_page):.1f} .. {max(slow_page):.1f})")
        print(f"  help page loaded   {help_loaded:7.1f} ({min(slow_help):.1f} .. {max(slow_help):.1f})")
        print(f"  ratio page / help page: {slow_ready / help_loaded:.2f} (target at most 1.5)")


if __name__ == "__main__":
    main()
