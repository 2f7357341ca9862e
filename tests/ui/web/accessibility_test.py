"""What a screen reader finds in the web page, read from Chromium's own
accessibility tree (the DevTools protocol's Accessibility.getFullAXTree):
the button panels are buttons named by their captions (those of the area
behind out of reach), the menu's commands buttons or menu items, the
fields named by their prompts and described by their result lines while
those show a result (not while they show the prompt that names them), the
prompts read as text, the clipboard's carrier never exposed; a
message box is an alert dialog that reads its text, the explanation window
a dialog named by its caption, and while either is open the main form is
out of reach.

Usage: accessibility_test.py SITE_FOLDER SCRATCH_FOLDER
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))

from web_page import (  # noqa: E402 (after the path it is found by)
    Keys, PageSession, check, expect_equal, expected_texts, wait_for)

site, scratch = sys.argv[1:3]
session = PageSession(site, scratch)
browser = session.browser
T = expected_texts()


def spoken(text):
    """A text as the tree gives it: runs of white space as one space, none
    at the ends."""
    return " ".join(text.split())


def tree():
    """Each control's accessibility node by the control's place: "Form1.ENum",
    "Form2.Panel2", "MessageBox", "Form2", "Form1" (None where the control
    has no node or is left out of the tree)."""
    document = browser.cdp("DOM.getDocument", {"depth": -1, "pierce": True})["root"]
    places = {}

    def walk(node, form):
        attributes = dict(zip(node.get("attributes", [])[::2], node.get("attributes", [])[1::2]))
        if attributes.get("id") in ("Form1", "Form2", "MessageBox"):
            form = attributes["id"]
            places[node["backendNodeId"]] = form
        elif "data-name" in attributes and form:
            places[node["backendNodeId"]] = f"{form}.{attributes['data-name']}"
        for child in node.get("children", []):
            walk(child, form)

    walk(document, None)
    nodes = browser.cdp("Accessibility.getFullAXTree")["nodes"]
    by_id = {node["nodeId"]: node for node in nodes}
    found = {}
    for node in nodes:
        place = places.get(node.get("backendDOMNodeId"))
        if place and not node.get("ignored"):
            found[place] = node
    return found, by_id


def role(node):
    return node["role"]["value"] if node else None


def name(node):
    return node.get("name", {}).get("value") if node else None


def description(node):
    return node.get("description", {}).get("value") if node else None


def text_below(node, by_id):
    """The static text under a node, in order."""
    texts = []

    def walk(current):
        if current.get("ignored"):
            return
        if role(current) in ("StaticText", "text") and name(current):
            texts.append(name(current))
            return
        for child in current.get("childIds", []):
            walk(by_id[child])

    walk(node)
    return spoken(" ".join(texts))


# a button panel, its caption, the mode whose area holds it (None: in
# front of both areas); the other area's panels cannot be pressed, by a
# screen reader either.
BUTTONS = [
    ("Form1.Panel3", T["Calculate"], "F"),
    ("Form1.Panel1", T["WhatItMeans"], "F"),
    ("Form1.Panel7", T["Calculate"], "D"),
    ("Form1.Panel4", T["HelpButton"], None),
    ("Form1.Panel2", T["Close"], None),
]
MENU = [("Form1.F", T["MenuDecimalToTernary"]), ("Form1.D", T["MenuTernaryToDecimal"])]
# field, its name (its mode's prompt without the spaces that place it), its
# result line, a text and the line it gives
FIELDS = [
    ("Form1.ENum", "Введите целое число и нажмите Enter", "PTri", "F", "5", "= 1I1,I1"),
    ("Form1.EF", "Введите троичное число (до запятой!) и нажмите Enter", "PanelF", "D", "1I1", "5"),
]


def case_main_form():
    session.open()
    for mode in ("D", "F"):
        browser.driver.find_element("css selector", f"#Form1 [data-name={mode}]").click()
        found, _ = tree()
        for place, caption, area_mode in BUTTONS:
            node = found.get(place)
            if area_mode in (None, mode):
                expect_equal((role(node), name(node)), ("button", caption), f"mode {mode}: {place}")
            else:
                check(node is None, f"mode {mode}: {place}, behind, exposed: {role(node)} {name(node)!r}")
    found, by_id = tree()
    expect_equal(name(found.get("Form1")), "Trisym", "the main form's name")
    for place, caption in MENU:
        node = found.get(place)
        # A command of the bar: pressed as a button is, whichever it is
        # called (the page's: a menuitemradio, checked in its mode).
        check(role(node) in ("button", "menuitem", "menuitemradio") and name(node) == caption,
              f"{place}: {role(node)} {name(node)!r}, expected a button or menu item {caption!r}")
    for place, label, line, _, _, _ in FIELDS:
        node = found.get(place)
        expect_equal((role(node), name(node)), ("textbox", label), place)
        prompt = browser.js(f"return document.querySelector('#Form1 [data-name={line}]').textContent")
        # Its line shows its prompt, which is already its name: no description.
        expect_equal(description(node) or "", "", f"{place}: described while {line} shows a prompt")
        expect_equal(text_below(found[f"Form1.{line}"], by_id), spoken(prompt), f"{line}: its text")
    check("Form1.Edit1" not in found, f"Edit1 exposed: {found.get('Form1.Edit1')}")


def case_result_lines():
    session.open()
    for place, _, line, menu, text, result in FIELDS:
        browser.driver.find_element("css selector", f"#Form1 [data-name={menu}]").click()
        browser.chord(Keys.CONTROL, "a")
        browser.keys(text, Keys.ENTER)
        wait_for(lambda: text_below(tree()[0][f"Form1.{line}"], tree()[1]) == result, f"{line}: reads {result!r}")
        expect_equal(description(tree()[0][place]), result, f"{place}: described by its result")
    # A message restores a prompt: its field is described by nothing again,
    # a field whose line still shows its result by that result.
    restored = set()
    for place, _, line, menu, text, result in FIELDS:
        browser.driver.find_element("css selector", f"#Form1 [data-name={menu}]").click()
        browser.chord(Keys.CONTROL, "a")
        browser.keys("12x", Keys.ENTER)
        wait_for(lambda: "MessageBox" in tree()[0], f"{place}: a box for 12x")
        browser.keys(Keys.ENTER)
        wait_for(lambda: "Form1.Panel3" in tree()[0] or "Form1.Panel7" in tree()[0], f"{place}: the form back")
        restored.add(place)
        found = tree()[0]
        for other, _, _, _, _, other_result in FIELDS:
            expect_equal(description(found[other]) or "", "" if other in restored else other_result,
                         f"{other}: described after the prompt of {place} is restored")


# input, the box's name, its text
BOXES = [
    ("12x", T["ParseErrorCaption"], T["ParseErrorText"]),
    ("1000000001", T["CannotCaption"], T["LimitText"]),
]


def case_message_boxes():
    session.open()
    for text, caption, message in BOXES:
        browser.chord(Keys.CONTROL, "a")
        browser.keys(text, Keys.ENTER)
        wait_for(lambda: "MessageBox" in tree()[0], f"{text}: a box in the tree")
        found, by_id = tree()
        box = found["MessageBox"]
        expect_equal((role(box), name(box)), ("alertdialog", caption), f"{text}: the box")
        expect_equal(description(box), spoken(message), f"{text}: the box reads its text")
        check(spoken(message) in text_below(box, by_id), f"{text}: the text in the box: {text_below(box, by_id)!r}")
        check("Form1.Panel3" not in found and "Form1.ENum" not in found, f"{text}: the main form reachable under the box")
        browser.keys(Keys.ENTER)
        wait_for(lambda: "Form1.Panel3" in tree()[0], f"{text}: the main form back after the box")
    # The invalid-character box has no caption: it is named by its text.
    browser.driver.find_element("css selector", "#Form1 [data-name=D]").click()
    browser.keys("12", Keys.ENTER)
    wait_for(lambda: "MessageBox" in tree()[0], "12: a box in the tree")
    box = tree()[0]["MessageBox"]
    expect_equal((role(box), name(box)), ("alertdialog", T["InvalidText"]), "the invalid-character box")
    browser.keys(Keys.ENTER)


def case_explanation_window():
    session.open()
    browser.driver.find_element("css selector", "#Form1 [data-name=Panel1]").click()
    wait_for(lambda: "Form2" in tree()[0], "the explanation window in the tree")
    found, by_id = tree()
    expect_equal((role(found["Form2"]), name(found["Form2"])), ("dialog", T["ExplanationCaption"]), "Form2")
    expect_equal(text_below(found["Form2.Label1"], by_id), spoken(T["ExplanationText"]), "Label1 read")
    node = found.get("Form2.Panel2")
    expect_equal((role(node), name(node)), ("button", T["Close"]), "Form2.Panel2")
    check("Form1.Panel3" not in found, "the main form reachable under the explanation window")


session.run([
    ("the main form's buttons, menu, fields and prompts", case_main_form),
    ("the result lines describe their fields", case_result_lines),
    ("message boxes are alert dialogs that read their text", case_message_boxes),
    ("the explanation window", case_explanation_window),
    ("no request leaves the page's origin", session.expect_nothing_beyond_the_folder),
])
