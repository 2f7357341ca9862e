#!/usr/bin/python3
"""The characters the page draws: printable ASCII (Latin letters, digits,
what a user types), every character of the texts of the windows, and
those of the page's own notices (the files after the output). The faces
are cut down to these.

    page_characters.py texts.h OUTPUT [PAGE...]"""
import re
import sys


def main() -> None:
    texts_header, output = sys.argv[1], sys.argv[2]
    with open(texts_header, encoding="utf-8") as header:
        source = header.read()
    characters = {chr(code) for code in range(0x20, 0x7F)}
    for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', source):
        characters.update(literal)
    for page in sys.argv[3:]:
        with open(page, encoding="utf-8") as text:
            characters.update(c for c in text.read() if c >= " ")
    with open(output, "w", encoding="utf-8") as out:
        out.write("".join(sorted(characters)))


if __name__ == "__main__":
    main()
