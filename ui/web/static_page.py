#!/usr/bin/python3
"""Puts the static form (static_form.cpp's output: its HTML, a line
"/* rules */", its CSS rules) into the page: the HTML in place of the
template's "<!-- the form -->", the rules into a style sheet of their own.

    static_page.py index.html.in FORM_OUTPUT index.html form.css
"""
import sys

template, generated, page, sheet = sys.argv[1:5]
with open(generated, encoding="utf-8") as output:
    markup, rules = output.read().split("\n/* rules */\n", 1)
with open(template, encoding="utf-8") as source:
    text = source.read()
if "<!-- the form -->" not in text:
    sys.exit(f"{template}: no <!-- the form --> to put the form in")
with open(page, "w", encoding="utf-8") as out:
    out.write(text.replace("<!-- the form -->", markup.strip()))
with open(sheet, "w", encoding="utf-8") as out:
    out.write("/* The main form's places and looks as the program first draws it, for the\n"
              "   page's first paint (made by the build from the form's description). */\n" + rules)
