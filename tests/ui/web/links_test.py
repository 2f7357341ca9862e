"""Links that carry a number, in headless Chromium: ?n= opens the page in the
decimal-to-ternary mode with the number converted, ?t= in the
ternary-to-decimal mode, the result shown as after Enter and the clipboard
left alone; a number the field refuses opens with it in the field and the
box that Enter brings; after each conversion the address names the mode
and the number, in place (no new history entry), and a reload brings them
back. axe-core's WCAG 2.1 A and AA rules hold in each state.

Usage: links_test.py SITE_FOLDER SCRATCH_FOLDER
"""

import sys
import time
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))

from web_page import (  # noqa: E402 (after the path it is found by)
    Keys, PageSession, check, expect_equal, expect_values, expected_texts, wait_for)

site, scratch = sys.argv[1:3]
session = PageSession(site, scratch)
browser = session.browser
T = expected_texts()

STATE = """
const form = document.getElementById('Form1');
const control = name => form.querySelector(`[data-name="${name}"]`);
const area = control('Panel5').getBoundingClientRect();
const atArea = document.elementFromPoint(area.left + 4, area.top + 4);
const front = atArea && atArea.closest('[data-name=Panel5], [data-name=Panel6]');
const box = document.getElementById('MessageBox');
return {
  focus: document.activeElement.dataset.name || document.activeElement.dataset.part || null,
  ENum: control('ENum').value, EF: control('EF').value,
  PTri: control('PTri').textContent, PanelF: control('PanelF').textContent,
  front: front ? front.dataset.name : null,
  checked: form.querySelector('[aria-checked=true]')?.dataset.name ?? null,
  box: box && box.open ? [box.querySelector('[data-part=caption]').textContent,
                          box.querySelector('[data-part=text]').textContent] : null,
  search: location.search,
  history: history.length,
};
"""


# The message box's next close event held back 300 ms: stopped before the
# page's own listener, and sent again.
DELAY_CLOSE_EVENT = """
const box = document.getElementById('MessageBox');
box.addEventListener('close', (event) => {
  event.stopImmediatePropagation();
  setTimeout(() => box.dispatchEvent(new Event('close')), 300);
}, {capture: true, once: true});
"""


def state():
    return browser.js(STATE)


def expect_state(what, **expected):
    expect_values(what, state, expected)


def clipboard():
    text = browser.js_async("return await navigator.clipboard.readText();")
    check(not isinstance(text, dict), f"the clipboard cannot be read: {text}")
    return text


def open_page(query):
    session.open("index.html" + query)
    browser.cdp("Browser.grantPermissions", {
        "origin": session.origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


DECIMAL = {"front": "Panel5", "checked": "F", "focus": "ENum"}
TERNARY = {"front": "Panel6", "checked": "D", "focus": "EF"}

# the query, the state the page opens in
OPENED = [
    ("?n=5", dict(DECIMAL, ENum="5", PTri="  =   1I1,I1", box=None)),
    ("?n=-5", dict(DECIMAL, ENum="-5", PTri="  =   I1I,1I", box=None)),
    ("?n=%2B1000", dict(DECIMAL, ENum="+1000", PTri="  =   1011I1I1,I1I1101", box=None)),
    ("?t=1I1", dict(TERNARY, EF="1I1", PanelF="      5", box=None)),
    ("?t=1i", dict(TERNARY, EF="1i", PanelF="      2", box=None)),
    ("?t=I&n=7", dict(DECIMAL, ENum="7", PTri="  =   100,01", box=None)),
]

# the query, the box it opens with, the field's text under the box
REFUSED = [
    ("?n=12x", [T["ParseErrorCaption"], T["ParseErrorText"]], "ENum", "12x"),
    ("?n=1000000001", [T["CannotCaption"], T["LimitText"]], "ENum", "1000000001"),
    ("?t=12", ["", T["InvalidText"]], "EF", "12"),
    ("?t=" + "1" * 23, [T["CannotCaption"], T["TooBigText"]], "EF", "1" * 23),
]


def case_opened_with_a_number():
    open_page("")
    browser.js_async("await navigator.clipboard.writeText('before'); return true;")
    for query, expected in OPENED:
        open_page(query)
        expect_state(query, **expected)
        session.expect_accessible(query)
        expect_equal(clipboard(), "before", f"{query}: the clipboard")


def case_refused_number():
    for query, box, field, text in REFUSED:
        open_page(query)
        expect_state(query, box=box, **{field: text})
        session.expect_accessible(f"{query}, its box")
        browser.keys(Keys.ENTER)
        expect_state(f"{query}: the box closed", box=None, focus=field)


def case_address_after_conversion():
    open_page("")
    expect_state("at start", search="", PTri=T["IntegerPromptInitial"])
    entries = state()["history"]
    browser.chord(Keys.CONTROL, "a")
    browser.keys("1000", Keys.ENTER)
    expect_state("1000 converted", search="?n=1000", history=entries)
    browser.driver.refresh()
    wait_for(lambda: browser.js("return document.documentElement.dataset.state") == "ready", "reloaded")
    expect_state("1000 reloaded", **DECIMAL, ENum="1000", PTri="  =   1011I1I1,I1I1101")
    # A refused number leaves the address at the last conversion.
    browser.chord(Keys.CONTROL, "a")
    browser.keys("12x", Keys.ENTER)
    wait_for(lambda: state()["box"], "the box")
    browser.keys(Keys.ENTER)
    expect_state("after the box", search="?n=1000", box=None, focus="ENum")
    # Closed by Enter with the menu bar's keys right behind it, which on a
    # loaded machine came before the dialog's close event: here that event
    # is held back for 300 ms. The keys go where the page has put the focus
    # as the box closed, and the late event takes nothing from them.
    browser.chord(Keys.CONTROL, "a")
    browser.keys("12x", Keys.ENTER)
    wait_for(lambda: state()["box"], "the box again")
    browser.js(DELAY_CLOSE_EVENT)
    browser.keys(Keys.ENTER, Keys.F10, Keys.ARROW_RIGHT, Keys.ENTER)
    time.sleep(1)
    expect_state("the ternary mode", front="Panel6", search="?n=1000", box=None, focus="EF")
    browser.keys("1I1I", Keys.ENTER)
    expect_state("1I1I converted", search="?t=1I1I", history=entries)
    url = browser.driver.current_url
    expect_equal(urllib.parse.urlsplit(url).query, "t=1I1I", "the address to copy")
    open_page("?" + urllib.parse.urlsplit(url).query)
    expect_state("the copied address opened", **TERNARY, EF="1I1I", PanelF="      13")


session.run([
    ("?n= and ?t= open with the number converted", case_opened_with_a_number),
    ("a refused number opens with its box", case_refused_number),
    ("the address after a conversion, reloaded", case_address_after_conversion),
    ("no request leaves the page's origin", session.expect_nothing_beyond_the_folder),
])
