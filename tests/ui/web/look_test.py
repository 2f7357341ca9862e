"""How the web page looks in headless Chromium, at device pixel ratios 1
and 2 and on a phone's 360 CSS pixels: every control at its place and size,
no text outside its control (each text's extent measured in the page
against its control's box) for the longest results and every box, the
faces drawn from the page's own files, the form centred at its size on a
wide screen; the captions of panels, buttons and title bars in the middle
of their height; the help page on a phone at the phone's width. On phones
(360 x 640 and 412 x 915, touch), at 200 % and 400 % zoom and in a
1024 x 200 window: the one-column layout where the form
does not fit (16 CSS px text, 44 x 44 targets), nothing off the sides or
cut, the longest result wrapped at its comma, a tap keeping the focus, the
boxes and the explanation window within the window with their buttons in
view; axe-core's WCAG 2.1 A and AA rules holding in each of these states.
Screenshots of each go to the scratch folder.

Usage: look_test.py SITE_FOLDER SCRATCH_FOLDER
"""

import base64
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))

from web_page import (  # noqa: E402 (after the path it is found by)
    Keys, PageSession, check, expect_equal, expected_texts, wait_for)

site, scratch = sys.argv[1:3]
session = PageSession(site, scratch)
browser = session.browser
T = expected_texts()

WIDE = (1280, 900)

# control, its parent (an area, or the form's client area), left, top,
# width, height: the form as designed, in CSS pixels.
FORM1_LAYOUT = [
    ("Panel6", None, 16, 24, 730, 81),
    ("EF", "Panel6", 16, 8, 153, 21),
    ("Panel7", "Panel6", 200, 48, 113, 25),
    ("PanelF", "Panel6", 200, 5, 505, 25),
    ("Panel5", None, 16, 24, 730, 81),
    ("PTri", "Panel5", 168, 5, 537, 25),
    ("Panel3", "Panel5", 168, 48, 113, 25),
    ("Panel1", "Panel5", 304, 48, 169, 25),
    ("ENum", "Panel5", 16, 8, 121, 21),
    ("Panel4", None, 512, 72, 89, 25),
    ("Panel2", None, 624, 72, 97, 25),
]

RECTS = """
const rect = e => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
const out = {};
for (const form of ['Form1', 'Form2']) {
  const f = document.getElementById(form);
  if (!f || (form === 'Form2' && !f.open)) continue;
  out[form] = rect(f);
  for (const e of f.querySelectorAll('[data-name]')) out[form + '.' + e.dataset.name] = rect(e);
}
out.viewport = [window.innerWidth, window.innerHeight, document.documentElement.scrollWidth,
                document.documentElement.scrollHeight];
return out;
"""

# Each element that shows a text, with the extent of its text and the box
# the text must stay in (the control's inside, within its border).
TEXT_EXTENTS = """
const out = [];
const selectors = '#Form1 [data-name], #Form1 [data-part=caption], dialog[open] [data-name], ' +
                  'dialog[open] [data-part=caption], dialog[open] [data-part=text], dialog[open] [data-part=ok]';
for (const e of document.querySelectorAll(selectors)) {
  if (e.matches('input, .area') || !e.textContent.trim() || !e.checkVisibility()) continue;
  const range = document.createRange();
  range.selectNodeContents(e);
  const t = range.getBoundingClientRect();
  const r = e.getBoundingClientRect();
  const scale = r.width / e.offsetWidth || 1;
  const inside = [r.left + e.clientLeft * scale, r.top + e.clientTop * scale,
                  r.left + (e.clientLeft + e.clientWidth) * scale, r.top + (e.clientTop + e.clientHeight) * scale];
  const owner = e.closest('#Form1, dialog');
  const name = owner.id + '.' + (e.dataset.name || e.dataset.part);
  const middle = e.matches('.prompt, .button-panel, [data-part=caption], [data-part=ok]') ? (inside[1] + inside[3]) / 2 : null;
  out.push({name, text: e.textContent, extent: [t.left, t.top, t.right, t.bottom], inside, middle});
}
return out;
"""


def set_screen(width, height, ratio, mobile=False):
    browser.cdp("Emulation.setDeviceMetricsOverride",
                {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})


def screenshot(name, expected_size):
    data = base64.b64decode(browser.cdp("Page.captureScreenshot", {"format": "png"})["data"])
    path = session.scratch / f"{name}.png"
    path.write_bytes(data)
    width, height = struct.unpack(">II", data[16:24])
    expect_equal((width, height), expected_size, f"{name}.png: its size in pixels")
    return path


def rects():
    return browser.js(RECTS)


def near(a, b, tolerance=0.51):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def expect_layout(found, what):
    area = found["Form1.Panel5"]
    origin = (area[0] - 16, area[1] - 24)
    for name, parent, left, top, width, height in FORM1_LAYOUT:
        base = origin if parent is None else found[f"Form1.{parent}"][:2]
        rect = found[f"Form1.{name}"]
        actual = [rect[0] - base[0], rect[1] - base[1], rect[2], rect[3]]
        check(near(actual, [left, top, width, height]),
              f"{what}: {name} at {[round(v, 2) for v in actual]}, expected {[left, top, width, height]}")
    form = found["Form1"]
    check(near(form[2:], [792, 185]), f"{what}: Form1 {form[2:]} in size, expected 792 x 185")


def expect_texts_inside(what):
    extents = browser.js(TEXT_EXTENTS)
    check(extents, f"{what}: no texts measured")
    outside = []
    for entry in extents:
        (left, top, right, bottom), (ileft, itop, iright, ibottom) = entry["extent"], entry["inside"]
        if left < ileft - 0.5 or top < itop - 0.5 or right > iright + 0.5 or bottom > ibottom + 0.5:
            outside.append(f"{entry['name']} {entry['text']!r}: text {[round(v, 1) for v in entry['extent']]}"
                           f" in {[round(v, 1) for v in entry['inside']]}")
    check(not outside, f"{what}: texts outside their controls: " + "; ".join(outside))
    # A panel's caption, a title and a button's text stand in the middle of
    # its height, as the windows draw them.
    off = [f"{e['name']}: {round((e['extent'][1] + e['extent'][3]) / 2 - e['middle'], 1)} px"
           for e in extents if e["middle"] is not None and abs((e["extent"][1] + e["extent"][3]) / 2 - e["middle"]) > 1]
    check(not off, f"{what}: texts off the middle of their controls' height: " + "; ".join(off))
    return {entry["name"] for entry in extents}


def convert(menu, text):
    browser.driver.find_element("css selector", f"#Form1 [data-name={menu}]").click()
    browser.chord(Keys.CONTROL, "a")
    browser.keys(text, Keys.ENTER)


def show_box(menu, text):
    convert(menu, text)
    wait_for(lambda: browser.js("return document.getElementById('MessageBox')?.open"), f"{text}: a box")


def close_box():
    browser.keys(Keys.ENTER)
    wait_for(lambda: not browser.js("return document.getElementById('MessageBox')?.open"), "the box closed")


# What the form shows, each state measured: the longest results of each
# field, then every box.
RESULTS = [("F", "1000000000", "  =   1I0010I10101I1001001001,001001001I10101I0100I1"),
           ("F", "-2147483648", None), ("D", "I" * 22, None)]
BOX_INPUTS = [("F", "12x"), ("F", "1000000001"), ("D", "12"), ("D", "1" * 23)]


def case_layout_and_texts(ratio):
    def case():
        set_screen(*WIDE, ratio)
        session.open()
        found = rects()
        expect_layout(found, f"ratio {ratio}")
        form = found["Form1"]
        check(abs(form[0] + form[2] / 2 - WIDE[0] / 2) <= 1, f"ratio {ratio}: Form1 not centred: {form}")
        names = expect_texts_inside(f"ratio {ratio}, at start")
        for expected in ("Form1.caption", "Form1.F", "Form1.D", "Form1.PTri", "Form1.Panel3", "Form1.Panel1",
                         "Form1.Panel4", "Form1.Panel2"):
            check(expected in names, f"ratio {ratio}: {expected} not measured ({sorted(names)})")
        screenshot(f"form1_ratio{ratio}", (WIDE[0] * ratio, WIDE[1] * ratio))
        for menu, text, line in RESULTS:
            panel = "PTri" if menu == "F" else "PanelF"
            shown = f"return document.querySelector('#Form1 [data-name={panel}]').textContent"
            before = browser.js(shown)
            convert(menu, text)
            wait_for(lambda: browser.js(shown) != before, f"{text} converted")
            if line:
                expect_equal(browser.js(shown), line, f"{text}: the line")
            expect_texts_inside(f"ratio {ratio}, {text} converted")
        screenshot(f"form1_results_ratio{ratio}", (WIDE[0] * ratio, WIDE[1] * ratio))
        for index, (menu, text) in enumerate(BOX_INPUTS):
            show_box(menu, text)
            names = expect_texts_inside(f"ratio {ratio}, the box for {text!r}")
            check({"MessageBox.text", "MessageBox.ok"} <= names, f"ratio {ratio}: the box's texts not measured")
            screenshot(f"box{index + 1}_ratio{ratio}", (WIDE[0] * ratio, WIDE[1] * ratio))
            close_box()
        browser.driver.find_element("css selector", "#Form1 [data-name=F]").click()
        browser.driver.find_element("css selector", "#Form1 [data-name=Panel1]").click()
        wait_for(lambda: browser.js("return document.getElementById('Form2')?.open"), "the explanation window")
        found = rects()
        form2, close = found["Form2"], found["Form2.Panel2"]
        check(near(form2[2:], [893, 337]), f"ratio {ratio}: Form2 {form2[2:]} in size, expected 893 x 337")
        check(near(close[2:], [97, 25]), f"ratio {ratio}: Form2's Panel2 {close[2:]}, expected 97 x 25")
        label = found["Form2.Label1"]
        check(near([label[0] - close[0], label[1] - close[1]], [24 - 743, 40 - 248]),
              f"ratio {ratio}: Label1 at {label[:2]} beside Panel2 at {close[:2]}")
        check(abs(form2[0] + form2[2] / 2 - WIDE[0] / 2) <= 1, f"ratio {ratio}: Form2 not centred: {form2}")
        names = expect_texts_inside(f"ratio {ratio}, the explanation window")
        check({"Form2.Label1", "Form2.Panel2", "Form2.caption"} <= names, f"ratio {ratio}: Form2's texts not measured")
        screenshot(f"form2_ratio{ratio}", (WIDE[0] * ratio, WIDE[1] * ratio))
        browser.driver.find_element("css selector", "#Form2 [data-name=Panel2]").click()
    return case


FACES = [
    ("#Form1 [data-name=PTri]", "Tahoma", True),
    ("#Form1 [data-name=PanelF]", "Tahoma", True),
    ("#Form1 [data-name=Panel3]", "MS Sans Serif", False),
    ("#Form1 [data-name=F]", "MS Sans Serif", False),
    ("#Form2 [data-name=Label1]", "Tahoma", False),
    ("#Form2 [data-name=Panel2]", "MS Sans Serif", False),
]


def case_faces():
    set_screen(*WIDE, 1)
    session.open()
    browser.driver.find_element("css selector", "#Form1 [data-name=Panel1]").click()
    wait_for(lambda: browser.js("return document.getElementById('Form2')?.open"), "the explanation window")
    browser.cdp("DOM.enable")
    browser.cdp("CSS.enable")
    root = browser.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
    for selector, family, bold in FACES:
        node = browser.cdp("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
        check(node, f"{selector}: not found")
        fonts = browser.cdp("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]
        expect_equal([(f["familyName"], f["isCustomFont"]) for f in fonts], [(family, True)],
                     f"{selector}: the faces its text is drawn with")
        weight = browser.js(f"return getComputedStyle(document.querySelector('{selector}')).fontWeight")
        expect_equal(weight == "700", bold, f"{selector}: bold ({weight})")
    faces = browser.js_async("await document.fonts.ready; return [...document.fonts].map(f => [f.family.replace(/\"/g, ''), "
                             "f.weight, f.status]);")
    for family, weight in (("Tahoma", "normal"), ("Tahoma", "bold"), ("MS Sans Serif", "normal")):
        check([family, weight, "loaded"] in faces, f"{family} {weight} not loaded: {faces}")
    # The faces are the page's own, inside it: no face from anywhere else.
    sources = browser.js("return [...document.styleSheets].flatMap(sheet => [...sheet.cssRules])"
                         ".filter(rule => rule instanceof CSSFontFaceRule)"
                         ".map(rule => [rule.style.fontFamily.replace(/\"/g, ''), rule.style.getPropertyValue('src')]);")
    expect_equal(sorted(family for family, _ in sources), ["MS Sans Serif", "Tahoma", "Tahoma"], "the page's faces")
    for family, source in sources:
        check(source.startswith('url("data:font/woff2;base64,d09GMg'), f"{family}: not a WOFF2 of the page: {source[:60]}")


# What a user must be able to read and press on any screen: the texts'
# computed sizes, the targets' boxes, and anything off the viewport that
# cannot be scrolled to.
MEASURES = """
const out = {texts: [], targets: [], outside: [], clipped: []};
const vw = document.documentElement.clientWidth, vh = window.innerHeight;
const open = [...document.querySelectorAll('dialog[open]')];
const scope = open.length ? open[open.length - 1] : document.getElementById('Form1');
const areas = [...scope.querySelectorAll('.area')];
const front = areas.length ? areas[areas.length - 1] : null;
for (const e of scope.querySelectorAll('[data-name], [data-part], button')) {
  if (!e.checkVisibility() || e.closest('.carrier') || e.matches('.carrier, .area, [data-part=client]')) continue;
  if (front && e.closest('.area') && e.closest('.area') !== front) continue;
  const r = e.getBoundingClientRect();
  const name = (e.closest('[id]') || e).id + (e.dataset.name ? '.' + e.dataset.name : '');
  if (e.matches('input, button') && !e.matches('.menu')) out.targets.push([name, r.width, r.height]);
  if (e.textContent.trim() && !e.querySelector('[data-name], button') || e.matches('input'))
    out.texts.push([name, parseFloat(getComputedStyle(e).fontSize)]);
  // Off the viewport sideways, or below it where nothing scrolls to it.
  if (r.left < -0.5 || r.right > vw + 0.5) out.outside.push([name, r.left, r.right]);
  if (e.scrollWidth > e.clientWidth + 1 && !e.matches('input')) out.clipped.push([name, e.scrollWidth, e.clientWidth]);
}
out.scrollWidth = document.documentElement.scrollWidth;
out.viewport = [vw, vh];
out.layout = [document.documentElement.dataset.layout || null, scope.dataset.layout || null];
return out;
"""


def measures():
    return browser.js(MEASURES)


def expect_usable(what, one_column):
    """At least 16 CSS px of text and 44 x 44 targets in one column (the
    form's own sizes otherwise), nothing off the sides, nothing clipped."""
    m = measures()
    width = m["viewport"][0]
    check(m["scrollWidth"] <= width, f"{what}: the page scrolls sideways ({m['scrollWidth']} > {width})")
    expect_equal(m["outside"], [], f"{what}: controls off the viewport's sides")
    expect_equal(m["clipped"], [], f"{what}: texts cut off inside their controls")
    if one_column:
        small = [t for t in m["texts"] if t[1] < 16]
        expect_equal(small, [], f"{what}: texts under 16 CSS px")
        tiny = [t for t in m["targets"] if t[1] < 44 - 0.5 or t[2] < 44 - 0.5]
        expect_equal(tiny, [], f"{what}: targets under 44 x 44 CSS px")
    check(m["targets"], f"{what}: no targets measured")
    return m


def expect_in_view(selector, what):
    """The element inside the window, top to bottom and side to side."""
    r = browser.js(f"const r = document.querySelector('{selector}').getBoundingClientRect();"
                   "return [r.left, r.top, r.right, r.bottom, window.innerWidth, window.innerHeight];")
    check(r[0] >= -0.5 and r[1] >= -0.5 and r[2] <= r[4] + 0.5 and r[3] <= r[5] + 0.5,
          f"{what}: {selector} at {r[:4]}, outside the {r[4]} x {r[5]} window")


LONGEST = ("1000000000", "  =   1I0010I10101I1001001001,001001001I10101I0100I1")

# name, the window in CSS pixels, the device pixel ratio (the zoom, or the
# phone's), a phone's mobile emulation with touch, whether the form is
# laid out in one column.
SIZES = [
    ("phone_360x640", 360, 640, 3, True, True),
    ("phone_412x915", 412, 915, 2.625, True, True),
    ("zoom_200_of_1280x900", 640, 450, 2, False, True),
    ("zoom_200_of_1920x1080", 960, 540, 2, False, False),
    ("zoom_400_of_1280x900", 320, 225, 4, False, True),
    ("window_1024x200", 1024, 200, 1, False, False),
]


def case_sizes():
    set_screen(*WIDE, 1)
    session.open()
    wide_text = browser.js("return parseFloat(getComputedStyle(document.querySelector("
                           "'#Form1 [data-name=Panel3]')).fontSize)")
    for name, width, height, ratio, mobile, one_column in SIZES:
        set_screen(width, height, ratio, mobile)
        browser.cdp("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5 if mobile else 1})
        session.open()
        m = expect_usable(f"{name}, at start", one_column)
        session.expect_accessible(f"{name}, at start")
        expect_equal(m["layout"][0], "column" if one_column else None, f"{name}: the page's layout")
        # Zoom enlarges the text: 200 % draws it at least twice as large.
        text = browser.js("return parseFloat(getComputedStyle(document.querySelector("
                          "'#Form1 [data-name=Panel3]')).fontSize)")
        if not mobile:
            check(text * ratio >= wide_text * ratio, f"{name}: the text {text} px at {ratio}x")
            if ratio >= 2:
                check(text * ratio >= 2 * wide_text, f"{name}: the text not twice its size: {text * ratio}")
        screenshot(f"{name}_start", (round(width * ratio), round(height * ratio)))
        browser.keys(LONGEST[0], Keys.ENTER)
        wait_for(lambda: browser.js("return document.querySelector('#Form1 [data-name=PTri]').textContent")
                 == LONGEST[1], f"{name}: the longest result")
        expect_usable(f"{name}, the longest result", one_column)
        session.expect_accessible(f"{name}, the longest result")
        lines = browser.js("const range = document.createRange();"
                           "range.selectNodeContents(document.querySelector('#Form1 [data-name=PTri]'));"
                           "return new Set([...range.getClientRects()].filter(r => r.width > 0)"
                           ".map(r => Math.round(r.top))).size;")
        if one_column and width < 500:
            # Wrapped at its comma: the first line ends with it.
            first = browser.js("""
                const line = document.querySelector('#Form1 [data-name=PTri]');
                const range = document.createRange(); const text = line.textContent;
                const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
                const nodes = []; while (walker.nextNode()) nodes.push(walker.currentNode);
                const top = range.selectNodeContents(line) || range.getClientRects()[0].top;
                return nodes.map(n => { const r = document.createRange(); r.selectNodeContents(n);
                                         return [n.textContent, Math.round(r.getClientRects()[0].top)]; });""")
            expect_equal(len({top for _, top in first}), 2, f"{name}: the result's lines ({first})")
            check(first[0][0].endswith(","), f"{name}: the result not broken at its comma: {first}")
        else:
            expect_equal(lines, 1, f"{name}: the result on one line")
        # A tap (or click) on the result line keeps the focus in the field.
        point = browser.js("const r = document.querySelector('#Form1 [data-name=PTri]').getBoundingClientRect();"
                           "return [r.left + 5, r.top + r.height / 2];")
        if mobile:
            for kind in ("touchStart", "touchEnd"):
                browser.cdp("Input.dispatchTouchEvent",
                            {"type": kind, "touchPoints": [] if kind == "touchEnd" else [{"x": point[0], "y": point[1]}]})
        else:
            browser.click_at(browser.driver.find_element("css selector", "#Form1 [data-name=PTri]"))
        wait_for(lambda: browser.js("return document.activeElement.dataset.name") == "ENum",
                 f"{name}: the focus after a tap on the result")
        screenshot(f"{name}_result", (round(width * ratio), round(height * ratio)))
        show_box("F", "12x")
        expect_usable(f"{name}, a box", one_column)
        expect_in_view("#MessageBox", f"{name}, a box")
        session.expect_accessible(f"{name}, a box")
        screenshot(f"{name}_box", (round(width * ratio), round(height * ratio)))
        close_box()
        browser.driver.find_element("css selector", "#Form1 [data-name=Panel1]").click()
        wait_for(lambda: browser.js("return document.getElementById('Form2')?.open"), f"{name}: the explanation")
        expect_usable(f"{name}, the explanation window", one_column or height < 337)
        for selector in ("#Form2", "#Form2 [data-name=Panel2]", "#Form2 [data-part=close]"):
            expect_in_view(selector, f"{name}, the explanation window")
        # Its text, where the window is shorter than it, scrolls inside it.
        label = browser.js("const l = document.querySelector('#Form2 [data-name=Label1]');"
                           "return [l.scrollHeight, l.clientHeight, getComputedStyle(l).overflowY];")
        if label[0] > label[1] + 1:
            check(label[2] in ("auto", "scroll"), f"{name}: the explanation cut, not scrolled: {label}")
        session.expect_accessible(f"{name}, the explanation window")
        screenshot(f"{name}_explanation", (round(width * ratio), round(height * ratio)))
        browser.keys(Keys.ESCAPE)
        wait_for(lambda: not browser.js("return document.getElementById('Form2')?.open"), f"{name}: closed")
    browser.cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
    set_screen(*WIDE, 1)


def case_help_page_on_a_phone():
    """The help page laid out to a phone's width (its viewport), its text
    at 16 CSS px, nothing wider than the screen."""
    set_screen(360, 640, 3, True)
    browser.driver.get(session.server.url("help/index.html"))
    wait_for(lambda: browser.js("return document.readyState") == "complete", "the help page")
    found = browser.js("return [window.innerWidth, document.documentElement.scrollWidth,"
                       " parseFloat(getComputedStyle(document.body).fontSize)]")
    expect_equal(found[0], 360, "the help page's layout width on a phone")
    check(found[1] <= 360, f"the help page scrolls sideways: {found[1]} CSS px")
    check(found[2] >= 16, f"the help page's text: {found[2]} CSS px")
    screenshot("help_phone_360x640", (1080, 1920))
    set_screen(*WIDE, 1)


session.run([
    ("the layout and texts inside their controls at ratio 1", case_layout_and_texts(1)),
    ("the layout and texts inside their controls at ratio 2", case_layout_and_texts(2)),
    ("the bundled faces", case_faces),
    ("phones, zoom and a short window", case_sizes),
    ("the help page on a phone", case_help_page_on_a_phone),
    ("no request leaves the page's origin", session.expect_nothing_beyond_the_folder),
])
