"""The web page in headless Chromium, driven as a user drives it: typing
into the fields, Enter, Tab, F1, clicks on the button panels and the menu,
the clipboard read back from the browser. Every message box with its
caption and text, the field kept or cleared after it; the explanation
window twice; the help page in a new tab; nothing of the form taking input
while a box is open; «Закрыть» ending the program; the folder opened as
files; and no request leaving the page's origin all the while.

Usage: end_to_end_test.py SITE_FOLDER HELP_PAGE SCRATCH_FOLDER
(HELP_PAGE: the project's docs/help/index.html, which the page must open.)
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))

from web_page import (  # noqa: E402 (after the path it is found by)
    Failure, Keys, PageSession, check, expect_equal, expect_values, expected_texts, run_cases, wait_for)

site, help_page, scratch = sys.argv[1:4]
session = PageSession(site, scratch)
browser = session.browser
driver = browser.driver
T = expected_texts()

# --- independent oracles of the conversion ---------------------------------


def counted(n):
    """The digits before the comma of n, by counting n units up from zero
    with the two-sided carry 1 + 1 = 1I1, as the notation defines them."""
    digits = {}

    def increment(position):
        digit = digits.get(position, 0)
        if digit < 1:
            digits[position] = digit + 1
        else:
            digits[position] = -1
            increment(position + 1)
            increment(position - 1)

    for _ in range(abs(n)):
        increment(0)
    top = max((p for p, d in digits.items() if d != 0), default=0)
    sign = -1 if n < 0 else 1
    return "".join({1: "1", 0: "0", -1: "I"}[sign * digits.get(p, 0)] for p in range(top, -1, -1))


def lucas(k):
    a, b = 2, 1
    for _ in range(k):
        a, b = b, a + b
    return a


def value_of_mirrored(digits):
    """The integer a mirrored text stands for: the pair of positions ±k
    weighs b^k + b^-k = L(2k), the units digit 1 (exact arithmetic)."""
    weight = {"1": 1, "0": 0, "I": -1}
    return sum(weight[d] * (lucas(2 * k) if k else 1) for k, d in enumerate(reversed(digits)))


def decimal_line(digits):
    if len(digits) == 1:
        return "  =   " + digits
    return "  =   " + digits + "," + digits[-2::-1]


# --- the page --------------------------------------------------------------

STATE = """
const form = document.getElementById('Form1');
const control = name => form.querySelector(`[data-name="${name}"]`);
const box = document.getElementById('MessageBox');
const form2 = document.getElementById('Form2');
const focus = document.activeElement;
const owner = focus && focus.closest('#Form1, dialog');
const area = control('Panel5').getBoundingClientRect();
const atArea = document.elementFromPoint(area.left + 4, area.top + 4);
const front = atArea && atArea.closest('[data-name=Panel5], [data-name=Panel6]');
return {
  focus: focus && owner ? owner.id + '.' + (focus.dataset.name || focus.dataset.part || focus.tagName) : null,
  ENum: control('ENum').value, EF: control('EF').value,
  PTri: control('PTri').textContent, PanelF: control('PanelF').textContent,
  box: box && box.open ? {
    modal: box.matches(':modal'), role: box.getAttribute('role'),
    caption: box.querySelector('[data-part=caption]').textContent,
    text: box.querySelector('[data-part=text]').textContent,
    ok: box.querySelector('[data-part=ok]').textContent} : null,
  form2: form2 ? form2.open : false,
  front: front ? front.dataset.name : null,
  state: document.documentElement.dataset.state,
};
"""


def state():
    return browser.js(STATE)


def expect_state(what, **expected):
    """Waits until the page's state has each of `expected`'s values (what
    follows a closed box comes a moment after it closes)."""
    expect_values(what, state, expected)


def element(selector):
    return driver.find_element("css selector", selector)


def control(name):
    return element(f'#Form1 [data-name="{name}"]')


def clipboard():
    text = browser.js_async("return await navigator.clipboard.readText();")
    check(not isinstance(text, dict), f"the clipboard cannot be read: {text}")
    return text


def put_on_clipboard(text):
    result = browser.js_async("await navigator.clipboard.writeText(arguments[0]); return true;", text)
    check(result is True, f"the clipboard cannot be written: {result}")


def expect_clipboard(text, what):
    wait_for(lambda: clipboard() == text, f"{what}: clipboard {text!r}")


def choose_mode(menu):
    """The menu bar's command F (decimal to ternary) or D (ternary to
    decimal), clicked; its field gets the focus."""
    control(menu).click()
    field = {"F": "ENum", "D": "EF"}[menu]
    wait_for(lambda: state()["focus"] == f"Form1.{field}", f"menu {menu}: focus in {field}")


def to_other_field():
    """The other field by the keyboard, as the page's Tab order goes: Tab
    from ENum to EF, Shift+Tab from EF back to ENum."""
    if state()["focus"] == "Form1.EF":
        browser.chord(Keys.SHIFT, Keys.TAB)
    else:
        browser.keys(Keys.TAB)


def type_text(text):
    """Replaces the focused field's text, as typed."""
    browser.chord(Keys.CONTROL, "a")
    if text:
        browser.keys(text)
    else:
        browser.keys(Keys.DELETE)


def grant_clipboard():
    browser.cdp("Browser.grantPermissions", {
        "origin": session.origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


def start():
    """The page loaded afresh, the clipboard open to it."""
    session.open()
    grant_clipboard()


def tabs():
    return list(driver.window_handles)


MAIN_TAB = None

# --- the cases -------------------------------------------------------------


def case_start():
    start()
    s = state()
    expect_equal(s["focus"], "Form1.ENum", "focus at start")
    expect_equal(s["front"], "Panel5", "area in front at start")
    expect_equal(s["PTri"], T["IntegerPromptInitial"], "PTri at start")
    expect_equal(s["PanelF"], T["TernaryPrompt"], "PanelF at start")
    expect_equal(browser.js("return document.documentElement.lang"), "ru", "the page's language")
    expect_equal(driver.title, "Trisym", "the page's title")
    captions = browser.js("return [...document.querySelectorAll('#Form1 [data-name=F], #Form1 [data-name=D]')]"
                          ".map(b => b.textContent)")
    expect_equal(captions, [T["MenuDecimalToTernary"], T["MenuTernaryToDecimal"]], "the menu bar")


def ternary_weight_sum(count):
    """1 + w_1 + ... + w_(count-1), the weights 2, 3, 7, 18, ... with
    w_k = 3 w_(k-1) - w_(k-2): the value of `count` ones."""
    weights = [2, 3]
    while len(weights) < count:
        weights.append(3 * weights[-1] - weights[-2])
    return 1 + sum(weights[1:count])


# mode, input, how it is asked for (Enter or the area's button panel), the
# line shown, what is copied.
CONVERSIONS = [
    ("F", "5", "Enter", "  =   1I1,I1", "1I1"),
    ("F", "-5", "Enter", "  =   I1I,1I", "I1I"),
    ("F", "1000", "Panel3", "  =   1011I1I1,I1I1101", "1011I1I1"),
    ("F", "   100", "Enter", decimal_line(counted(100)), counted(100)),
    ("F", "$10", "Enter", decimal_line(counted(16)), counted(16)),
    ("F", "x10", "Enter", decimal_line(counted(16)), counted(16)),
    ("F", "0x10", "Enter", decimal_line(counted(16)), counted(16)),
    ("F", "$FFFFFFFF", "Enter", "  =   I", "I"),
    ("F", "0", "Enter", "  =   0", "0"),
    ("F", "1000000000", "Enter", "  =   1I0010I10101I1001001001,001001001I10101I0100I1",
     "1I0010I10101I1001001001"),
    ("D", "1I1", "Enter", "      5", "5"),
    ("D", "I", "Enter", "      -1", "-1"),
    ("D", "1i", "Panel7", "      2", "2"),
    ("D", "1011I1I1", "Enter", "      1000", "1000"),
    ("D", "0001", "Enter", "      1", "1"),
    ("D", "1" * 22, "Enter", "      " + str(ternary_weight_sum(22)), str(ternary_weight_sum(22))),
]




def case_conversions():
    start()
    last = {"F": None, "D": None}
    for mode, text, how, line, copied in CONVERSIONS:
        row = f"{mode} {text!r} by {how}"
        field, panel = {"F": ("ENum", "PTri"), "D": ("EF", "PanelF")}[mode]
        choose_mode(mode)
        type_text(text)
        put_on_clipboard("before")
        if how == "Enter":
            browser.keys(Keys.ENTER)
        else:
            control(how).click()
        wait_for(lambda: state()[panel] == line, f"{row}: {panel} {line!r}")
        expect_clipboard(copied, row)
        s = state()
        expect_equal(s[field], text, f"{row}: the field's text after")
        if how == "Enter":
            expect_equal(s["focus"], f"Form1.{field}", f"{row}: the focus after")
        check(s["box"] is None, f"{row}: a box came up: {s['box']}")
        last[mode] = line
    # Each prompt keeps its mode's last result across the switches.
    for mode in ("F", "D"):
        choose_mode(mode)
        s = state()
        expect_equal((s["PTri"], s["PanelF"]), (last["F"], last["D"]), f"the results after choosing {mode}")
        expect_equal(s["front"], {"F": "Panel5", "D": "Panel6"}[mode], f"the area in front after {mode}")
    # Beyond the table's literal examples, the largest magnitude: its digits
    # stand for it, mirrored.
    choose_mode("F")
    type_text("-2147483648")
    browser.keys(Keys.ENTER)
    wait_for(lambda: state()["PTri"] != last["F"], "-2147483648 converted")
    line = state()["PTri"]
    digits = line[6:line.index(",")]
    expect_equal(line, decimal_line(digits), "-2147483648: the line of its digits")
    expect_equal(value_of_mirrored(digits), -2147483648, f"-2147483648: the value of {digits}")
    expect_clipboard(digits, "-2147483648")


# mode, input, how, caption, text, the field kept, how the box is closed
BOXES = [
    ("F", "12x", "Enter", T["ParseErrorCaption"], T["ParseErrorText"], False, Keys.ENTER),
    ("F", "1000000001", "Enter", T["CannotCaption"], T["LimitText"], True, Keys.SPACE),
    ("F", "2147483648", "Enter", T["ParseErrorCaption"], T["ParseErrorText"], False, Keys.ESCAPE),
    ("F", "99999999999", "Enter", T["ParseErrorCaption"], T["ParseErrorText"], False, "OK"),
    ("F", "5 ", "Enter", T["ParseErrorCaption"], T["ParseErrorText"], False, Keys.ENTER),
    ("F", "-$10", "Enter", T["ParseErrorCaption"], T["ParseErrorText"], False, Keys.ENTER),
    ("F", "пять", "Panel3", T["ParseErrorCaption"], T["ParseErrorText"], False, Keys.ENTER),
    ("F", "$3B9ACA01", "Panel3", T["CannotCaption"], T["LimitText"], True, Keys.ENTER),
    ("D", "12", "Enter", "", T["InvalidText"], False, Keys.ENTER),
    ("D", "1 ", "Enter", "", T["InvalidText"], False, Keys.ESCAPE),
    ("D", "x", "Panel7", "", T["InvalidText"], False, "OK"),
    ("D", "I" * 23, "Enter", T["CannotCaption"], T["TooBigText"], True, Keys.SPACE),
    ("D", "0" * 22 + "1", "Panel7", T["CannotCaption"], T["TooBigText"], True, Keys.ENTER),
]


def close_box(how):
    if how == "OK":
        element("#MessageBox [data-part=ok]").click()
    else:
        browser.keys(how)
    wait_for(lambda: state()["box"] is None, f"the box closed by {how!r}")


def case_message_boxes():
    start()
    for mode, text, how, caption, message, kept, closing in BOXES:
        row = f"{mode} {text!r} by {how}"
        field, panel, prompt, earlier = {
            "F": ("ENum", "PTri", T["IntegerPrompt"], ("5", "  =   1I1,I1", "1I1")),
            "D": ("EF", "PanelF", T["TernaryPrompt"], ("1I1", "      5", "5")),
        }[mode]
        # A result first, so that the prompt is seen to come back and the
        # clipboard to keep what it held.
        choose_mode(mode)
        type_text(earlier[0])
        browser.keys(Keys.ENTER)
        wait_for(lambda: state()[panel] == earlier[1], f"{row}: the result before")
        expect_clipboard(earlier[2], f"{row}: the clipboard before")
        type_text(text)
        if how == "Enter":
            browser.keys(Keys.ENTER)
        else:
            control(how).click()
        box = wait_for(lambda: state()["box"], f"{row}: a box")
        expect_equal(box, {"modal": True, "role": "alertdialog", "caption": caption, "text": message, "ok": "OK"},
                     f"{row}: the box")
        check(state()["focus"].startswith("MessageBox."), f"{row}: the focus in the box: {state()['focus']}")
        close_box(closing)
        expect_state(f"{row}: after the box", **{panel: prompt, field: text if kept else "", "focus": f"Form1.{field}"})
        expect_equal(clipboard(), earlier[2], f"{row}: the clipboard after the box")
        check(state()["box"] is None, f"{row}: a second box")


def case_focus_back_where_it_was():
    """A box raised by a button panel goes back to the field that had the
    focus, whichever area that field is in."""
    start()
    for mode, other_field, button, text, field_after in (
            ("D", "ENum", "Panel7", "x", "EF"),
            ("F", "EF", "Panel3", "1000000001", "ENum")):
        row = f"{button} with the focus in {other_field}"
        choose_mode(mode)
        type_text(text)
        to_other_field()
        wait_for(lambda: state()["focus"] == f"Form1.{other_field}", f"{row}: Tab to {other_field}")
        control(button).click()
        wait_for(lambda: state()["box"], f"{row}: a box")
        close_box(Keys.ENTER)
        expect_state(f"{row}: after the box", **{"focus": f"Form1.{other_field}",
                                                 field_after: "" if mode == "D" else text})


def case_empty_fields():
    start()
    # The integer field empty: the prompt back at once, no box.
    type_text("5")
    browser.keys(Keys.ENTER)
    wait_for(lambda: state()["PTri"] == "  =   1I1,I1", "5 converted")
    type_text("")
    browser.keys(Keys.ENTER)
    wait_for(lambda: state()["PTri"] == T["IntegerPrompt"], "the empty integer field: the prompt")
    s = state()
    check(s["box"] is None, f"the empty integer field: a box {s['box']}")
    expect_equal(s["focus"], "Form1.ENum", "the empty integer field: the focus")
    # The ternary field empty: nothing at all, the result stays; the next
    # Enter converts as ever.
    choose_mode("D")
    type_text("1I")
    browser.keys(Keys.ENTER)
    wait_for(lambda: state()["PanelF"] == "      2", "1I converted")
    type_text("")
    browser.keys(Keys.ENTER)
    type_text("11")
    browser.keys(Keys.ENTER)
    wait_for(lambda: state()["PanelF"] == "      4", "11 converted after the empty field")
    check(state()["box"] is None, "the empty ternary field: a box")


# mode, the field typed into (reached with Tab when it is the other mode's),
# its text, the keys, whether it converts.
ENTER_KEYS = [
    ("F", "ENum", "7", [Keys.ENTER], True),
    ("F", "ENum", "7", [Keys.SHIFT, Keys.ENTER], True),
    ("F", "ENum", "7", [Keys.CONTROL, Keys.ENTER], False),
    ("F", "ENum", "7", [Keys.ALT, Keys.ENTER], False),
    ("F", "EF", "1I1", [Keys.ENTER], False),
    ("D", "EF", "1I1", [Keys.ENTER], True),
    ("D", "EF", "1I1", [Keys.CONTROL, Keys.ENTER], False),
    ("D", "EF", "1I1", [Keys.ALT, Keys.ENTER], False),
    ("D", "ENum", "7", [Keys.ENTER], False),
]


def case_enter_only_in_the_field_of_its_mode():
    start()
    for mode, field, text, keys, converts in ENTER_KEYS:
        row = f"mode {mode}, {field} {text!r}, {'+'.join(repr(k) for k in keys)}"
        panel = {"ENum": "PTri", "EF": "PanelF"}[field]
        session.open()  # the prompts as at start
        grant_clipboard()
        choose_mode(mode)
        if state()["focus"] != f"Form1.{field}":
            to_other_field()
            wait_for(lambda: state()["focus"] == f"Form1.{field}", f"{row}: Tab to {field}")
        type_text(text)
        put_on_clipboard("before")
        before = state()[panel]
        if len(keys) == 1:
            browser.keys(keys[0])
        else:
            browser.chord(keys[0], keys[1])
        if converts:
            wait_for(lambda: state()[panel] != before, f"{row}: converted")
            expect_clipboard({"7": counted(7), "1I1": "5"}[text], row)
        else:
            # The key's handlers have run when the browser acknowledges the
            # key (a conversion writes its line before it copies).
            expect_equal(state()[panel], before, f"{row}: {panel} changed")
            expect_equal(clipboard(), "before", f"{row}: the clipboard changed")
        expect_equal(state()[field], text, f"{row}: the field's text")
        check(state()["box"] is None, f"{row}: a box came up")


# mode, the focus, Shift held, where Tab takes it: the fields first, ENum
# then EF whatever the mode, then the buttons of the area in front (the
# whole order, and Tab out of the page, in keyboard_test.py).
TAB_CYCLE = [
    ("F", "ENum", False, "EF"),
    ("F", "EF", True, "ENum"),
    ("F", "EF", False, "Panel3"),
    ("D", "ENum", False, "EF"),
    ("D", "EF", True, "ENum"),
    ("D", "EF", False, "Panel7"),
]


def case_tab_cycle():
    start()
    for mode, start_field, backwards, to in TAB_CYCLE:
        row = f"mode {mode}: {'Shift+' if backwards else ''}Tab from {start_field}"
        choose_mode(mode)
        if state()["focus"] != f"Form1.{start_field}":
            to_other_field()
        wait_for(lambda: state()["focus"] == f"Form1.{start_field}", f"{row}: the start")
        if backwards:
            browser.chord(Keys.SHIFT, Keys.TAB)
        else:
            browser.keys(Keys.TAB)
        wait_for(lambda: state()["focus"] == f"Form1.{to}", f"{row}: to {to}")
        expect_equal(state()["front"], {"F": "Panel5", "D": "Panel6"}[mode], f"{row}: the area in front")
    # From outside the cycle (the focus on the page beside the form), Tab
    # and Shift+Tab come to its first field, as the desktop's cycle starts.
    for backwards, to in ((False, "ENum"), (True, "ENum")):
        browser.js("document.activeElement.blur()")
        wait_for(lambda: state()["focus"] is None, "the focus beside the form")
        if backwards:
            browser.chord(Keys.SHIFT, Keys.TAB)
        else:
            browser.keys(Keys.TAB)
        wait_for(lambda: state()["focus"] == f"Form1.{to}", f"{'Shift+' if backwards else ''}Tab from beside: to {to}")
    # The field behind takes typing unseen; Enter there does nothing.
    choose_mode("F")
    browser.keys(Keys.TAB)
    wait_for(lambda: state()["focus"] == "Form1.EF", "Tab to the field behind")
    type_text("1I")
    expect_equal(state()["EF"], "1I", "typed into the field behind")
    # Tabs never reach a panel of the area behind, nor the menu.
    seen = []
    for _ in range(4):
        browser.keys(Keys.TAB)
        seen.append(state()["focus"])
    expect_equal(seen, ["Form1.Panel3", "Form1.Panel1", "Form1.Panel4", "Form1.Panel2"], "the focus along four Tabs")


def help_tab_opened(before, what):
    """The one new tab a help request opened: its address and content are
    the page's own help, opened without a link back; closed after."""
    wait_for(lambda: len(tabs()) > len(before), f"{what}: a new tab")
    new = [tab for tab in tabs() if tab not in before]
    expect_equal(len(new), 1, f"{what}: new tabs")
    driver.switch_to.window(new[0])
    try:
        wait_for(lambda: browser.js("return document.readyState") == "complete", f"{what}: the help page loaded")
        expect_equal(driver.current_url, session.server.url("help/index.html"), f"{what}: the help page's address")
        served = browser.js_async("const r = await fetch(location.href); return await r.text();")
        page = Path(help_page).read_text(encoding="utf-8")
        if served != page:
            at = next((i for i, (a, b) in enumerate(zip(served, page)) if a != b), min(len(served), len(page)))
            raise Failure(f"{what}: the help page served is not {help_page}: from character {at}, "
                          f"{served[at:at + 60]!r} instead of {page[at:at + 60]!r}")
        expect_equal(driver.title, "Trisym — справка", f"{what}: the help page's title")
        expect_equal(browser.js("return window.opener"), None, f"{what}: the help page's opener")
    finally:
        driver.close()
        driver.switch_to.window(MAIN_TAB)


def case_help():
    start()
    for mode, field, request in (("F", "ENum", "F1"), ("F", "EF", "F1"), ("D", "EF", "F1"),
                                 ("D", "ENum", "F1"), ("F", "ENum", "Panel4"), ("D", "EF", "Panel4")):
        row = f"mode {mode}, {request} from {field}"
        choose_mode(mode)
        if state()["focus"] != f"Form1.{field}":
            to_other_field()
        wait_for(lambda: state()["focus"] == f"Form1.{field}", f"{row}: the focus")
        before = tabs()
        # Shift+F1 and Ctrl+F1 open nothing: F1 after them opens one tab.
        browser.chord(Keys.SHIFT, Keys.F1)
        browser.chord(Keys.CONTROL, Keys.F1)
        if request == "F1":
            browser.keys(Keys.F1)
        else:
            control(request).click()
        help_tab_opened(before, row)
        s = state()
        expect_equal(s["focus"] if request == "F1" else s["front"],
                     f"Form1.{field}" if request == "F1" else {"F": "Panel5", "D": "Panel6"}[mode],
                     f"{row}: the main page after")
        check(s["box"] is None and not s["form2"], f"{row}: a window came up on the page")


EXPLANATION_LINES = """
const label = document.querySelector('#Form2 [data-name=Label1]');
const range = document.createRange();
range.selectNodeContents(label);
const tops = new Set([...range.getClientRects()].filter(r => r.width > 0).map(r => Math.round(r.top)));
const lineHeight = parseFloat(getComputedStyle(label).lineHeight) || null;
return {text: label.innerText, tops: tops.size, height: label.getBoundingClientRect().height, lineHeight};
"""


def case_explanation_window():
    start()
    for opening, field in enumerate(("ENum", "EF")):
        row = f"opening {opening + 1}, from {field}"
        choose_mode("F")
        if field == "EF":
            browser.keys(Keys.TAB)
        wait_for(lambda: state()["focus"] == f"Form1.{field}", f"{row}: the focus")
        before = tabs()
        control("Panel1").click()
        wait_for(lambda: browser.js("return document.getElementById('Form2')?.matches(':modal') ?? false"),
                 f"{row}: the explanation window shown modal")
        expect_equal(browser.js("return document.querySelector('#Form2 [data-part=caption]').textContent"),
                     T["ExplanationCaption"], f"{row}: its caption")
        label = browser.js("return document.querySelector('#Form2 [data-name=Label1]').textContent")
        expect_equal(label, T["ExplanationText"], f"{row}: its text")
        lines = browser.js(EXPLANATION_LINES)
        expect_equal(lines["text"].split("\n"), T["ExplanationText"].split("\n"), f"{row}: the lines drawn")
        expect_equal(lines["tops"], 6, f"{row}: text lines at distinct heights (no wrapping)")
        if lines["lineHeight"]:
            expect_equal(round(lines["height"] / lines["lineHeight"]), 11, f"{row}: the label's height in lines")
        # Nothing of the main form takes input meanwhile.
        browser.keys("9", Keys.F1)
        browser.click_at(control("Panel3"))
        browser.click_at(control("Panel4"))
        browser.click_at(control("D"))
        s = state()
        expect_equal((s["ENum"], s["EF"], s["PTri"]), ("", "", T["IntegerPromptInitial"]),
                     f"{row}: the main form while the window is open")
        check(s["form2"], f"{row}: the window closed by a key or a click outside it")
        # Its own «Закрыть» closes it, the focus back where it was.
        closer = element("#Form2 [data-name=Panel2]")
        expect_equal(closer.text, T["Close"], f"{row}: its button")
        closer.click()
        wait_for(lambda: not state()["form2"], f"{row}: closed by «Закрыть»")
        expect_state(f"{row}: after", focus=f"Form1.{field}", front="Panel5")
        expect_equal(browser.js("return document.querySelectorAll('dialog[open]').length"), 0,
                     f"{row}: windows left open")
        expect_equal(tabs(), before, f"{row}: tabs opened while it was open")


def case_input_refused_while_a_box_is_open():
    start()
    type_text("12x")
    browser.keys(Keys.ENTER)
    box = wait_for(lambda: state()["box"], "the parse-error box")
    before = tabs()
    # Typing, F1, Tab and clicks on the form's panels and menu all go
    # nowhere; the box stays, with its text.
    browser.keys("7", Keys.F1, Keys.TAB, Keys.TAB)
    browser.click_at(control("Panel3"))
    browser.click_at(control("Panel4"))
    browser.click_at(control("Panel1"))
    browser.click_at(control("D"))
    browser.click_at(control("Panel2"))
    s = state()
    expect_equal(s["box"], box, "the box after input to the form")
    expect_equal((s["ENum"], s["PTri"], s["state"], s["form2"]), ("12x", T["IntegerPromptInitial"], "ready", False),
                 "the form while the box is open")
    expect_equal(s["focus"], "MessageBox.ok", "the focus while the box is open")
    # Enter closes it once; the form is as it was, in its mode.
    browser.keys(Keys.ENTER)
    wait_for(lambda: state()["box"] is None, "the box closed")
    expect_state("the form after the box", ENum="", PTri=T["IntegerPrompt"], front="Panel5", focus="Form1.ENum")
    type_text("5")
    browser.keys(Keys.ENTER)
    wait_for(lambda: state()["PTri"] == "  =   1I1,I1", "5 converted after the box")
    expect_equal(tabs(), before, "tabs opened while the box was open")


def case_clipboard_refused():
    """Where the browser refuses the Clipboard API, the result reaches the
    clipboard through the hidden field's selection copy."""
    start()
    type_text("5")
    browser.keys(Keys.ENTER)
    expect_clipboard("1I1", "before refusing")
    browser.cdp("Browser.setPermission", {
        "origin": session.origin, "permission": {"name": "clipboard-write"}, "setting": "denied"})
    refused = browser.js_async("await navigator.clipboard.writeText('x'); return 'written';")
    check(isinstance(refused, dict), f"the Clipboard API was not refused: {refused}")
    for mode, text, copied in (("F", "1000", "1011I1I1"), ("D", "1I1", "5"), ("F", "-5", "I1I")):
        choose_mode(mode)
        type_text(text)
        browser.keys(Keys.ENTER)
        expect_clipboard(copied, f"refused: {text}")
        s = state()
        expect_equal(s["focus"], f"Form1.{ {'F': 'ENum', 'D': 'EF'}[mode] }", f"refused: {text}: the focus after")
        check(s["box"] is None, f"refused: {text}: a box")
    browser.cdp("Browser.resetPermissions", {})


# The page's own notes, beside the windows' texts.
PROGRAM_ENDED = "Программа завершена. Чтобы запустить её снова, обновите страницу."
COPY_FAILED = "Браузер не дал скопировать результат в буфер: выделите его и скопируйте сами."


def copy_notice():
    return browser.js("const n = document.getElementById('CopyNotice');"
                      "return n && n.checkVisibility() ? n.textContent : null")


def case_copy_refused_both_ways():
    """Where the browser refuses the selection copy too, the page says so
    under the form rather than pass over it; the next copy that works takes
    the note away."""
    start()
    type_text("5")
    browser.keys(Keys.ENTER)
    expect_clipboard("1I1", "before refusing")
    script = browser.cdp("Page.addScriptToEvaluateOnNewDocument",
                         {"source": "document.execCommand = () => false;"})["identifier"]
    try:
        session.open()
        browser.cdp("Browser.setPermission", {
            "origin": session.origin, "permission": {"name": "clipboard-write"}, "setting": "denied"})
        type_text("1000")
        browser.keys(Keys.ENTER)
        wait_for(lambda: copy_notice() == COPY_FAILED, "both refused: the note")
        s = state()
        expect_equal((s["PTri"], s["focus"], s["box"]), ("  =   1011I1I1,I1I1101", "Form1.ENum", None),
                     "both refused: the form")
        expect_equal(clipboard(), "1I1", "both refused: the clipboard")
        grant_clipboard()
        browser.cdp("Browser.setPermission", {
            "origin": session.origin, "permission": {"name": "clipboard-write"}, "setting": "granted"})
        type_text("-5")
        browser.keys(Keys.ENTER)
        expect_clipboard("I1I", "allowed again")
        wait_for(lambda: copy_notice() is None, "allowed again: the note gone")
    finally:
        browser.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})


def case_close():
    start()
    control("Panel2").click()
    wait_for(lambda: state()["state"] == "ended", "data-state=ended after «Закрыть»")
    notice = browser.js("const n = document.getElementById('Ended');"
                        "return n && {role: n.getAttribute('role'), shown: n.checkVisibility(), text: n.textContent}")
    check(notice, "no #Ended notice")
    expect_equal((notice["role"], notice["shown"]), ("status", True), "the notice")
    expect_equal(notice["text"], PROGRAM_ENDED, "the notice")
    # No more input: typing, Enter, F1, the panels and the menu.
    before = tabs()
    browser.keys("5", Keys.ENTER, Keys.F1, Keys.TAB)
    for name in ("Panel3", "Panel1", "Panel4", "D", "ENum"):
        browser.click_at(control(name))
    browser.keys("5", Keys.ENTER)
    s = state()
    expect_equal((s["ENum"], s["EF"], s["PTri"], s["box"], s["form2"], s["state"]),
                 ("", "", T["IntegerPromptInitial"], None, False, "ended"), "the ended form after input")
    check(s["focus"] is None, f"a control of the ended form has the focus: {s['focus']}")
    expect_equal(tabs(), before, "tabs opened after the end")
    # Reloading starts it again.
    start()
    expect_equal(state()["focus"], "Form1.ENum", "the focus after reloading")


def case_opened_from_a_file():
    """The folder opened as files, as a user double-clicking index.html does:
    it starts, converts with the result on the clipboard, and F1 opens its
    help beside it."""
    folder = Path(site).resolve()
    driver.get((folder / "index.html").as_uri())
    wait_for(lambda: browser.js("return document.documentElement.dataset.state") == "ready", "from a file: ready")
    expect_equal(state()["focus"], "Form1.ENum", "from a file: the focus")
    type_text("-5")
    browser.keys(Keys.ENTER)
    wait_for(lambda: state()["PTri"] == "  =   I1I,1I", "from a file: -5 converted")
    before = tabs()
    browser.keys(Keys.F1)
    wait_for(lambda: len(tabs()) > len(before), "from a file: the help tab")
    (new,) = [tab for tab in tabs() if tab not in before]
    driver.switch_to.window(new)
    try:
        wait_for(lambda: driver.current_url == (folder / "help" / "index.html").as_uri(), "from a file: the help page")
        expect_equal(driver.title, "Trisym — справка", "from a file: the help page's title")
    finally:
        driver.close()
        driver.switch_to.window(MAIN_TAB)
    # The clipboard is the browser's: read back from the served page.
    start()
    expect_clipboard("I1I", "from a file")


def case_no_request_leaves_the_origin():
    session.expect_nothing_beyond_the_folder()
    asked = {r[1] for r in session.server.requests}
    check("/index.html" in asked, f"the page was not asked for: {sorted(asked)}")


try:
    MAIN_TAB = driver.current_window_handle
    run_cases([
        ("the form at start", case_start),
        ("both conversions, the clipboard read back", case_conversions),
        ("every message box, the field kept or cleared", case_message_boxes),
        ("the focus back where it was after a box", case_focus_back_where_it_was),
        ("empty fields", case_empty_fields),
        ("Enter only in the field of its mode", case_enter_only_in_the_field_of_its_mode),
        ("the Tab cycle", case_tab_cycle),
        ("F1 and «Help = F1» open the help page", case_help),
        ("the explanation window, twice", case_explanation_window),
        ("input refused while a box is open", case_input_refused_while_a_box_is_open),
        ("the clipboard through the hidden field where the API is refused", case_clipboard_refused),
        ("a copy refused both ways is said to have failed", case_copy_refused_both_ways),
        ("«Закрыть» ends the program", case_close),
        ("the folder opened as files", case_opened_from_a_file),
        ("no request leaves the page's origin", case_no_request_leaves_the_origin),
    ])
except Failure as failure:
    print(f"FAIL: {failure}")
    sys.exit(1)
finally:
    session.close()
