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

ROOT = pathlib.Path(__file__).resolve().parents[4]
sys.path.insert(0, str(ROOT / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import SVG_NS, lucide_elements, lucide_icon  # noqa: E402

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


def bubble(lucide, fill, rim):
    body = "\n    ".join(lucide_elements(lucide, "message-square"))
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
        (HERE / out).write_text(lucide_icon(args.lucide, name, view_box), encoding="utf-8")
    for out, fill, rim in BUBBLES:
        (HERE / out).parent.mkdir(parents=True, exist_ok=True)
        (HERE / out).write_text(bubble(args.lucide, fill, rim), encoding="utf-8")


if __name__ == "__main__":
    main()
