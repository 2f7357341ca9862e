"""The web page from the keyboard alone, in headless Chromium: every command
in both modes (the menu bar by Alt and by F10, both conversions, every
button reached by Tab and pressed by Enter or Space, the explanation
window opened and closed each of its three ways, «Закрыть»), Tab on
through the buttons and out of the page with no trap; and clicks on
what is neither a field nor a button keeping the focus where it was.
axe-core's WCAG 2.1 A and AA rules hold in each state.

Usage: keyboard_test.py SITE_FOLDER SCRATCH_FOLDER
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))

from web_page import (  # noqa: E402 (after the path it is found by)
    Failure, Keys, PageSession, check, expect_equal, expect_values, expected_texts, wait_for)

site, scratch = sys.argv[1:3]
session = PageSession(site, scratch)
browser = session.browser
driver = browser.driver
T = expected_texts()

STATE = """
const form = document.getElementById('Form1');
const control = name => form.querySelector(`[data-name="${name}"]`);
const focus = document.activeElement;
const owner = focus && focus.closest('#Form1, dialog');
const area = control('Panel5').getBoundingClientRect();
const atArea = document.elementFromPoint(area.left + 4, area.top + 4);
const front = atArea && atArea.closest('[data-name=Panel5], [data-name=Panel6]');
const menu = form.querySelector('[data-part=menu]');
const form2 = document.getElementById('Form2');
return {
  focus: focus && owner ? owner.id + '.' + (focus.dataset.name || focus.dataset.part || focus.id) : null,
  ENum: control('ENum').value, EF: control('EF').value,
  PTri: control('PTri').textContent, PanelF: control('PanelF').textContent,
  front: front ? front.dataset.name : null,
  menu: [menu.getAttribute('role'),
         ...[...menu.querySelectorAll('button')].map(b => [b.dataset.name, b.getAttribute('role'),
                                                           b.getAttribute('aria-checked')])],
  form2: form2 ? form2.open : false,
  box: document.getElementById('MessageBox')?.open ?? false,
  state: document.documentElement.dataset.state,
};
"""


def state():
    return browser.js(STATE)


def expect_state(what, **expected):
    expect_values(what, state, expected)


def menu_state(mode):
    checked = {"F": ("true", "false"), "D": ("false", "true")}[mode]
    return ["menubar", ["F", "menuitemradio", checked[0]], ["D", "menuitemradio", checked[1]]]


def alt_alone():
    """Alt pressed and let go with no other key, as a user opens a menu bar."""
    browser.actions().key_down(Keys.ALT).key_up(Keys.ALT).perform()


def type_text(text):
    browser.chord(Keys.CONTROL, "a")
    browser.keys(text)


def tab(backwards=False):
    if backwards:
        browser.chord(Keys.SHIFT, Keys.TAB)
    else:
        browser.keys(Keys.TAB)


# Whether the page let the browser have the last Tab (took no default
# from it): a listener of the window's, after the page's own.
WATCH_TABS = """
if (!window.__tabWatch) {
  window.__tabWatch = true;
  window.addEventListener('keydown', e => { if (e.key === 'Tab') window.__tabTaken = e.defaultPrevented; });
}
"""


def left_to_the_browser(end):
    """The last Tab left to the browser, which took the focus out of the
    page (or, headless, with no controls of its own to go to, round to
    the other end `end` of the page's order)."""
    taken = browser.js("return window.__tabTaken")
    focus = browser.js("const e = document.activeElement; return !document.hasFocus() || e === document.body"
                       " || e === null ? null : e.dataset.name")
    return taken is False and focus in (None, end)


def start():
    session.open()
    browser.cdp("Browser.grantPermissions", {
        "origin": session.origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


# --- the cases -------------------------------------------------------------

def case_menu_bar():
    """Alt and F10 put the focus on «Дес. => Троичн.», Left and Right move
    along the bar (round), Enter and Space choose, Escape goes back; the
    bar is a menubar of two menuitemradios, the mode's one checked."""
    start()
    expect_state("at start", focus="Form1.ENum", menu=menu_state("F"), front="Panel5")
    type_text("5")
    browser.keys(Keys.ENTER)
    expect_state("5 by Enter", PTri="  =   1I1,I1")
    for opener, chooser in ((alt_alone, Keys.ENTER), (lambda: browser.keys(Keys.F10), Keys.SPACE)):
        expect_state("before the menu", focus="Form1.ENum")
        opener()
        expect_state("the menu opened", focus="Form1.F")
        session.expect_accessible("the menu opened")
        browser.keys(Keys.ARROW_RIGHT)
        expect_state("Right", focus="Form1.D")
        browser.keys(Keys.ARROW_RIGHT)
        expect_state("Right, round", focus="Form1.F")
        browser.keys(Keys.ARROW_LEFT)
        expect_state("Left, round", focus="Form1.D")
        browser.keys(chooser)
        expect_state("D chosen", focus="Form1.EF", front="Panel6", menu=menu_state("D"))
        session.expect_accessible("the ternary mode")
        type_text("1I1")
        browser.keys(Keys.ENTER)
        expect_state("1I1 by Enter", PanelF="      5")
        # Escape goes back where the focus was, nothing chosen.
        opener()
        expect_state("the menu again", focus="Form1.F")
        browser.keys(Keys.ESCAPE)
        expect_state("Escape", focus="Form1.EF", front="Panel6", menu=menu_state("D"))
        opener()
        browser.keys(chooser)
        expect_state("F chosen", focus="Form1.ENum", front="Panel5", menu=menu_state("F"))
    # Alt again, or F10 again, leaves the bar as Escape does.
    alt_alone()
    expect_state("Alt", focus="Form1.F")
    alt_alone()
    expect_state("Alt again", focus="Form1.ENum")
    browser.keys(Keys.F10)
    expect_state("F10", focus="Form1.F")
    browser.keys(Keys.F10)
    expect_state("F10 again", focus="Form1.ENum")


# mode, the stops of Tab from ENum, in order, before it leaves the page.
TAB_ORDER = [
    ("F", ["ENum", "EF", "Panel3", "Panel1", "Panel4", "Panel2"]),
    ("D", ["ENum", "EF", "Panel7", "Panel4", "Panel2"]),
]


def case_tab_order():
    """Tab goes ENum, EF, the buttons of the area in front, «Help = F1»,
    «Закрыть», then out of the page; Shift+Tab the same way back; never
    to a button of the area behind."""
    start()
    for mode, stops in TAB_ORDER:
        browser.keys(Keys.F10)
        if mode == "D":
            browser.keys(Keys.ARROW_RIGHT)
        browser.keys(Keys.ENTER)
        expect_state(f"mode {mode}", front={"F": "Panel5", "D": "Panel6"}[mode])
        browser.js("document.querySelector('#Form1 [data-name=ENum]').focus()")
        expect_state(f"mode {mode}: the start", focus="Form1.ENum")
        browser.js(WATCH_TABS)
        seen = []
        for _ in stops[1:]:
            tab()
            seen.append(state()["focus"])
        expect_equal(seen, [f"Form1.{stop}" for stop in stops[1:]], f"mode {mode}: the focus along Tab")
        tab()
        wait_for(lambda: left_to_the_browser("ENum"), f"mode {mode}: Tab from «Закрыть» out of the page")
        # The browser's own order has the two ends only, so that Tab from
        # before the page comes in at ENum and Shift+Tab from after it at
        # «Закрыть».
        stops_of_browser = browser.js("return [...document.querySelectorAll('input, button')]"
                                      ".filter(e => e.tabIndex >= 0 && !e.closest('[inert]')"
                                      " && e.checkVisibility()).map(e => e.dataset.name);")
        expect_equal(stops_of_browser, ["ENum", "Panel2"], f"mode {mode}: the browser's own Tab stops")
        browser.js("document.querySelector('#Form1 [data-name=Panel2]').focus()")
        seen = []
        for _ in stops[:-1]:
            tab(backwards=True)
            seen.append(state()["focus"])
        expect_equal(seen, [f"Form1.{stop}" for stop in reversed(stops[:-1])], f"mode {mode}: along Shift+Tab")
        tab(backwards=True)
        wait_for(lambda: left_to_the_browser("Panel2"), f"mode {mode}: Shift+Tab from ENum out of the page")
        if state()["focus"] is None:
            tab()
            expect_state(f"mode {mode}: Tab back into the page", focus="Form1.ENum")


def focus_on(name):
    """Tab from ENum until `name` has the focus."""
    browser.js("document.querySelector('#Form1 [data-name=ENum]').focus()")
    for _ in range(8):
        if state()["focus"] == f"Form1.{name}":
            return
        tab()
    raise Failure(f"Tab never reached {name}: {state()['focus']}")


def case_buttons_by_keys():
    """Each button of both modes pressed by Enter and by Space from the
    keyboard, doing what its click does."""
    start()
    for key, name in ((Keys.ENTER, "Enter"), (Keys.SPACE, "Space")):
        browser.keys(Keys.F10, Keys.ENTER)  # the decimal mode
        type_text("-5")
        focus_on("Panel3")
        browser.keys(key)
        expect_state(f"Panel3 by {name}", PTri="  =   I1I,1I", focus="Form1.Panel3")
        browser.keys(Keys.F10, Keys.ARROW_RIGHT, Keys.ENTER)
        type_text("1i")
        focus_on("Panel7")
        browser.keys(key)
        expect_state(f"Panel7 by {name}", PanelF="      2", focus="Form1.Panel7")
        before = list(driver.window_handles)
        focus_on("Panel4")
        browser.keys(key)
        wait_for(lambda: len(driver.window_handles) > len(before), f"Panel4 by {name}: the help tab")
        (new,) = [handle for handle in driver.window_handles if handle not in before]
        main = driver.current_window_handle
        driver.switch_to.window(new)
        driver.close()
        driver.switch_to.window(main)
        expect_state(f"after Panel4 by {name}", focus="Form1.Panel4", form2=False, box=False)


def case_explanation_by_keys():
    """The explanation window opened from the keyboard takes the focus
    (its «Закрыть»); Tab and Shift+Tab go round its two buttons and never
    leave it (its text between them, which the keys scroll where it is
    longer than the window); Escape, Enter on «Закрыть» and Space on the title bar's
    close button each close it, the focus back on «Что означает эта
    запись»."""
    start()
    for closing in ("Escape", "Закрыть", "title bar"):
        focus_on("Panel1")
        browser.keys(Keys.ENTER)
        expect_state(f"{closing}: opened", form2=True, focus="Form2.Panel2")
        session.expect_accessible("the explanation window")
        check(browser.js("return document.getElementById('Form2').matches(':modal')"), "the window is not modal")
        seen = []
        for backwards in (False, False, False, False, True, True):
            tab(backwards)
            seen.append(state()["focus"])
        expect_equal(seen, ["Form2.close", "Form2.Label1", "Form2.Panel2", "Form2.close", "Form2.Panel2",
                            "Form2.Label1"], f"{closing}: Tab inside the window")
        name = browser.js("return document.querySelector('#Form2 .title-close').getAttribute('aria-label')")
        expect_equal(name, T["Close"], "the title bar's close button's name")
        # Keys of the main form do nothing meanwhile.
        browser.keys(Keys.F10)
        expect_state(f"{closing}: F10 in the window", form2=True, focus="Form2.Label1")
        if closing == "Escape":
            browser.keys(Keys.ESCAPE)
        elif closing == "Закрыть":
            tab()
            expect_state(f"{closing}: on «Закрыть»", focus="Form2.Panel2")
            browser.keys(Keys.ENTER)
        else:
            tab(backwards=True)
            expect_state(f"{closing}: on the title bar's button", focus="Form2.close")
            browser.keys(Keys.SPACE)
        expect_state(f"{closing}: closed", form2=False, focus="Form1.Panel1")
        expect_equal(browser.js("return document.querySelectorAll('dialog[open], #Form2').length"), 0,
                     f"{closing}: windows left")


def case_close_by_keys():
    """«Закрыть» reached by Tab and pressed by Space ends the program."""
    start()
    focus_on("Panel2")
    browser.keys(Keys.SPACE)
    expect_state("«Закрыть» by Space", state="ended")
    session.expect_accessible("the program ended")


CLICK_TARGETS = [
    ("the result line", "#Form1 [data-name=PTri]"),
    ("the title bar", "#Form1 [data-part=caption]"),
    ("the menu bar's gap", None),
    ("the form's background", "#Form1 [data-part=client]"),
    ("the page beside the form", "body"),
]


def case_clicks_keep_the_focus():
    """A click on a result line, the title bar, the menu bar's gap, the
    form's background or the page beside it leaves the focus in the
    field, so that typing goes on there."""
    start()
    for what, selector in CLICK_TARGETS:
        for field in ("ENum", "EF"):
            browser.js(f"document.querySelector('#Form1 [data-name={field}]').focus()")
            if selector is None:
                # The menu bar right of its two commands.
                point = browser.js("const r = document.querySelector('#Form1 [data-part=menu]')"
                                   ".getBoundingClientRect(); return [r.right - 20, r.top + r.height / 2];")
            elif selector == "body":
                point = browser.js("const r = document.getElementById('Form1').getBoundingClientRect();"
                                   "return [r.left + r.width / 2, r.bottom + 20];")
            else:
                point = browser.js(f"const r = document.querySelector('{selector}').getBoundingClientRect();"
                                   "return [r.left + 4, r.bottom - 3];")
            for kind in ("mousePressed", "mouseReleased"):
                browser.cdp("Input.dispatchMouseEvent", {"type": kind, "x": point[0], "y": point[1],
                                                         "button": "left", "clickCount": 1})
            expect_state(f"a click on {what}, the focus in {field}", focus=f"Form1.{field}")
    # Typing and Enter after them convert.
    browser.js("document.querySelector('#Form1 [data-name=ENum]').focus()")
    type_text("5")
    browser.cdp("Input.dispatchMouseEvent", {"type": "mousePressed", "x": 5, "y": 5, "button": "left",
                                             "clickCount": 1})
    browser.cdp("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": 5, "y": 5, "button": "left",
                                             "clickCount": 1})
    browser.keys(Keys.ENTER)
    expect_state("5 after a click beside", PTri="  =   1I1,I1", focus="Form1.ENum")
    # In the explanation window too: a click on its text keeps its button.
    focus_on("Panel1")
    browser.keys(Keys.ENTER)
    expect_state("the window", focus="Form2.Panel2")
    label = browser.js("const r = document.querySelector('#Form2 [data-name=Label1]').getBoundingClientRect();"
                       "return [r.left + 10, r.top + 5];")
    for kind in ("mousePressed", "mouseReleased"):
        browser.cdp("Input.dispatchMouseEvent", {"type": kind, "x": label[0], "y": label[1], "button": "left",
                                                 "clickCount": 1})
    expect_state("a click on the explanation's text", focus="Form2.Panel2")
    browser.keys(Keys.ESCAPE)
    expect_state("closed", form2=False)


FOCUS_MARK = """
const e = document.activeElement, s = getComputedStyle(e);
return {name: e.dataset.name || e.dataset.part, outline: [s.outlineStyle, parseFloat(s.outlineWidth), s.outlineColor],
        background: s.backgroundColor, color: s.color};
"""


def case_focus_mark():
    """The field, button or menu command with the focus is marked, in the
    form's navy: a ring round a field or button, the menu command drawn
    navy with white text."""
    start()
    marks = {}
    for name, keys in (("ENum", []), ("EF", [Keys.TAB]), ("Panel3", [Keys.TAB]), ("Panel2", [Keys.TAB] * 3)):
        for key in keys:
            browser.keys(key)
        mark = browser.js(FOCUS_MARK)
        expect_equal(mark["name"], name, "the focus")
        marks[name] = mark["outline"]
    bad = {name: outline for name, outline in marks.items()
           if outline[0] in ("none", "hidden") or outline[1] < 2 or outline[2] != "rgb(0, 0, 128)"}
    expect_equal(bad, {}, "focus marks missing or not navy")
    browser.keys(Keys.F10)
    mark = browser.js(FOCUS_MARK)
    expect_equal((mark["name"], mark["background"], mark["color"]), ("F", "rgb(0, 0, 128)", "rgb(255, 255, 255)"),
                 "the menu command's focus mark")
    browser.keys(Keys.ESCAPE)
    # Unfocused, the same controls have no ring.
    browser.js("document.activeElement.blur()")
    plain = browser.js("const s = getComputedStyle(document.querySelector('#Form1 [data-name=ENum]'));"
                       "return s.outlineStyle;")
    expect_equal(plain, "none", "an unfocused field's outline")


def field_value(name):
    return browser.js(f"return document.querySelector('#Form1 [data-name={name}]').value")


def case_paste_and_drop():
    """A paste goes through the browser's editing: Ctrl+Z undoes it, then
    the typing before it; a paste and a drop of two lines keep the first;
    the phone keyboard's hints on both fields."""
    start()
    browser.keys("12")
    browser.js_async("await navigator.clipboard.writeText('34\\n56'); return true;")
    browser.chord(Keys.CONTROL, "v")
    wait_for(lambda: field_value("ENum") == "1234", "the paste's first line")
    # Ctrl+Z takes the paste back, and the typing before it (with the
    # paste, where the browser keeps them as one step).
    browser.chord(Keys.CONTROL, "z")
    wait_for(lambda: field_value("ENum") in ("12", ""), "Ctrl+Z: the paste undone")
    browser.chord(Keys.CONTROL, "z")
    wait_for(lambda: field_value("ENum") in ("1", ""), "Ctrl+Z again: the typing undone")
    # A drop of two lines: the first, as a paste keeps it.
    browser.chord(Keys.CONTROL, "a")
    browser.keys(Keys.DELETE)
    browser.js("const field = document.querySelector('#Form1 [data-name=ENum]');"
               "const data = new DataTransfer(); data.setData('text/plain', '5\\n6');"
               "field.dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true, cancelable: true}));")
    wait_for(lambda: field_value("ENum") == "5", "the drop's first line")
    browser.keys(Keys.ENTER)
    expect_state("the dropped 5 converted", PTri="  =   1I1,I1", box=False)
    browser.chord(Keys.CONTROL, "z")
    wait_for(lambda: field_value("ENum") == "", "Ctrl+Z: the drop undone")
    hints = browser.js("return [...document.querySelectorAll('#Form1 input:not(.carrier)')].map(f => "
                       "[f.dataset.name, f.getAttribute('autocapitalize'), f.getAttribute('autocorrect'), "
                       "f.spellcheck, f.getAttribute('enterkeyhint')])")
    expect_equal(sorted(hints), [["EF", "off", "off", False, "go"], ["ENum", "off", "off", False, "go"]],
                 "the fields' hints to a phone's keyboard")


session.run([
    ("the menu bar by Alt and by F10", case_menu_bar),
    ("Tab through the fields and buttons and out of the page", case_tab_order),
    ("every button by Enter and Space", case_buttons_by_keys),
    ("the explanation window from the keyboard", case_explanation_by_keys),
    ("«Закрыть» from the keyboard", case_close_by_keys),
    ("clicks beside the fields keep the focus", case_clicks_keep_the_focus),
    ("the focus mark", case_focus_mark),
    ("undo after a paste, a drop of two lines", case_paste_and_drop),
    ("no request leaves the page's origin", session.expect_nothing_beyond_the_folder),
])
