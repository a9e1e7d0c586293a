#!/usr/bin/env python3
"""Writes the events table's severity icons into the info pane's bundle,
resources/info_pane/display-events-table/: our own drawings on a 16 x 16 view
box, a lavender #A6A7FA disc with a white letter i (info) and an amber
#FFB227 disc with a white exclamation mark (warning).

    python3 tools/make_icons.py
"""

import pathlib

HERE = pathlib.Path(__file__).resolve().parent.parent / "resources" / "info_pane" / "display-events-table"
HEADER = '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'

ICONS = [
    ("info.svg", "#A6A7FA",
     '<circle cx="8" cy="4.6" r="1.15" fill="#FFFFFF"/><rect x="7.05" y="6.6" width="1.9" height="5.9" rx="0.6" fill="#FFFFFF"/>'),
    ("warn.svg", "#FFB227",
     '<rect x="7.05" y="3.4" width="1.9" height="6.2" rx="0.6" fill="#FFFFFF"/><circle cx="8" cy="11.9" r="1.15" fill="#FFFFFF"/>'),
]


def main():
    HERE.mkdir(parents=True, exist_ok=True)
    for name, disc, glyph in ICONS:
        body = f'<circle cx="8" cy="8" r="7.5" fill="{disc}"/>{glyph}'
        (HERE / name).write_text(HEADER + body + "\n</svg>\n", encoding="utf-8")


if __name__ == "__main__":
    main()
