#!/usr/bin/python3
"""The program's accessibility tree as a screen reader reads it through
AT-SPI, from another process: in the mode shown, the area behind, its
prompt line and its buttons are not showing and those in front are; each
field is showing, as it stays in the Tab cycle; the result lines are
notifications that show their mode's prompt; the hidden Edit1 is not
showing.

  atspi_tree_check.py MODE   MODE: decimal (the area of ENum in front) or
                             ternary (that of EF)

Exits 0 when all holds, 1 with what does not (one line each) otherwise.

  atspi_tree_check.py holds TEXT   exits 0 when the field with the focus
                                   holds exactly TEXT: what was typed has
                                   arrived
"""

import sys

import pyatspi

AREAS = {
    # The area's field, named by its prompt, and its buttons' captions.
    "decimal": ("Введите целое число и нажмите Enter", ["Рассчитать", "Что означает эта запись"]),
    "ternary": ("Введите троичное число (до запятой!) и нажмите Enter", ["Рассчитать"]),
}


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Trisym":
            return app
    return None


def main(front):
    app = application()
    if app is None:
        print("no application named Trisym on the AT-SPI bus")
        return 1
    faults = []
    fields = [node for node in walk(app) if node.getRole() == pyatspi.ROLE_TEXT]
    for mode, (prompt, buttons) in AREAS.items():
        shown = mode == front
        field = next((node for node in fields if node.name == prompt), None)
        if field is None:
            faults.append(f"no field named {prompt!r}")
            continue
        if not showing(field):
            faults.append(f"the field {prompt!r} is not showing")  # in the Tab cycle whatever the mode
        area = field.parent
        if showing(area) != shown:
            faults.append(f"the area of {prompt!r} is {'not ' if shown else ''}showing")
        lines = [node for node in area if node.getRole() == pyatspi.ROLE_NOTIFICATION]
        if len(lines) != 1:
            faults.append(f"the area of {prompt!r} has {len(lines)} notifications, not one result line")
        for line in lines:
            if prompt not in line.name:
                faults.append(f"the result line {line.name!r} does not show its prompt {prompt!r}")
            if showing(line) != shown:
                faults.append(f"the result line {line.name!r} is {'not ' if shown else ''}showing")
        found = [node for node in area if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if sorted(node.name for node in found) != sorted(buttons):
            faults.append(f"the area of {prompt!r} has the buttons {[node.name for node in found]}")
        for button in found:
            if showing(button) != shown:
                faults.append(f"the button {button.name!r} of {prompt!r} is {'not ' if shown else ''}showing")
    hidden = [node for node in fields if node.name not in (prompt for prompt, _ in AREAS.values())]
    for node in hidden:
        if showing(node):
            faults.append(f"the hidden field {node.name!r} is showing")
    if len(hidden) != 1:
        faults.append(f"{len(hidden)} fields besides the two of the modes, not Edit1 alone")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def focused_field_holds(text):
    app = application()
    for node in walk(app) if app is not None else []:
        if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_FOCUSED):
            field = node.queryText()
            return 0 if field.getText(0, field.characterCount) == text else 1
    return 1


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "holds":
        sys.exit(focused_field_holds(sys.argv[2]))
    if len(sys.argv) != 2 or sys.argv[1] not in AREAS:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
