#!/usr/bin/env python3
"""Writes the visitor list's icons under resources/visitor_list_view/:

- the options-page icon and the five tool bar icons: black line art from
  Lucide (npm lucide-static 1.87.0), scaled from the 24-unit drawing into the
  target view box with a one-unit stroke set on a group, so the toolkit can
  recolour them;
- icons/chat-in-my-room.svg and icons/chat-in-foreign-room.svg: a 16 x 16
  speech bubble (Lucide's "message-square" outline) filled amber #FFC84D and
  grey #C0C0C0, with a darker rim so it stands out on light and dark rows.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
HERE = pathlib.Path(__file__).resolve().parent.parent / "resources" / "visitor_list_view"

# Output file, Lucide name, view box.
LINE_ICONS = [
    ("options-page-icon.svg", "user-round-search", 32),
    ("toolbar/general-info.svg", "info", 24),
    ("toolbar/navigations.svg", "footprints", 24),
    ("toolbar/go-to-chat.svg", "message-circle", 24),
    ("toolbar/proactive-chat.svg", "message-circle-plus", 24),
    ("toolbar/freeze-list.svg", "snowflake", 24),
]

# Output file, fill, rim.
BUBBLES = [
    ("icons/chat-in-my-room.svg", "#FFC84D", "#B8860B"),
    ("icons/chat-in-foreign-room.svg", "#C0C0C0", "#808080"),
]


def drawing(lucide, name):
    source = pathlib.Path(lucide) / "icons" / f"{name}.svg"
    root = ET.parse(source).getroot()
    if root.get("viewBox") != "0 0 24 24":
        sys.exit(f"{source}: unexpected view box {root.get('viewBox')}")
    elements = []
    for child in root:
        tag = child.tag.replace(f"{{{SVG_NS}}}", "")
        if tag not in ("path", "circle", "line", "polyline", "rect"):
            sys.exit(f"{source}: unexpected element {tag}")
        if any(attr in child.attrib for attr in ("fill", "stroke", "style")):
            sys.exit(f"{source}: an element carries its own colour")
        attributes = " ".join(f'{key}="{value}"' for key, value in child.attrib.items())
        elements.append(f"<{tag} {attributes}/>")
    if not elements:
        sys.exit(f"{source}: no drawing")
    return elements


def line_icon(lucide, name, view_box):
    scale = view_box / 24
    stroke_width = 24 / view_box
    body = "\n    ".join(drawing(lucide, name))
    return (
        f'<svg xmlns="{SVG_NS}" viewBox="0 0 {view_box} {view_box}">\n'
        f'  <g transform="scale({scale:.6f})" fill="none" stroke="#000000" stroke-width="{stroke_width:g}" '
        f'stroke-linecap="round" stroke-linejoin="round">\n    {body}\n  </g>\n</svg>\n'
    )


def bubble(lucide, fill, rim):
    body = "\n    ".join(drawing(lucide, "message-square"))
    return (
        f'<svg xmlns="{SVG_NS}" width="16" height="16" viewBox="0 0 16 16">\n'
        f'  <g transform="scale(0.666667)" fill="{fill}" stroke="{rim}" stroke-width="1.5" '
        f'stroke-linecap="round" stroke-linejoin="round">\n    {body}\n  </g>\n</svg>\n'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    args = parser.parse_args()
    for out, name, view_box in LINE_ICONS:
        (HERE / out).parent.mkdir(parents=True, exist_ok=True)
        (HERE / out).write_text(line_icon(args.lucide, name, view_box), encoding="utf-8")
    for out, fill, rim in BUBBLES:
        (HERE / out).parent.mkdir(parents=True, exist_ok=True)
        (HERE / out).write_text(bubble(args.lucide, fill, rim), encoding="utf-8")


if __name__ == "__main__":
    main()
