#!/usr/bin/env python3
"""Writes the left tool bar's twelve icons into left_tool_bar/resources/ and
the status bar's lock into status_bar/resources/lock-icon.svg.

Black line art from Lucide (npm lucide-static 1.87.0), scaled from the
24-unit drawing into the target view box with a one-unit stroke set on a
group, so the toolkit can recolour them. The lock is Lucide's
"lock-keyhole" with a check mark in place of the keyhole, in grey #727a84:
the status bar shows it in its own colour.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 left_tool_bar/tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys

APP = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(APP.parents[1] / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import SVG_NS, lucide_elements  # noqa: E402

TOOL_BAR = APP / "left_tool_bar" / "resources"
LOCK = APP / "status_bar" / "resources" / "lock-icon.svg"

# Output file, Lucide name.
TOOL_BAR_ICONS = [
    ("chats-icon.svg", "messages-square"),
    ("team-icon.svg", "users"),
    ("visitors-icon.svg", "user-round-search"),
    ("geo-location-map-icon.svg", "earth"),
    ("events-icon.svg", "calendar-clock"),
    ("options-icon.svg", "settings"),
    ("billing-icon.svg", "credit-card"),
    ("online-icon.svg", "circle-check"),
    ("offline-icon.svg", "circle-x"),
    ("away-icon.svg", "clock"),
    ("connecting1-icon.svg", "loader"),
    ("connecting2-icon.svg", "loader-circle"),
]
TOOL_BAR_VIEW_BOX = 16


def drawing(lucide, name, skip=()):
    """The icon's elements, less those whose tag is in `skip`."""
    return [element for element in lucide_elements(lucide, name) if element[1:].split(" ", 1)[0] not in skip]


def line_icon(elements, view_box, colour):
    scale = view_box / 24
    stroke_width = 24 / view_box
    body = "\n    ".join(elements)
    return (
        f'<svg xmlns="{SVG_NS}" width="{view_box}" height="{view_box}" viewBox="0 0 {view_box} {view_box}">\n'
        f'  <g transform="scale({scale:.6f})" fill="none" stroke="{colour}" stroke-width="{stroke_width:g}" '
        f'stroke-linecap="round" stroke-linejoin="round">\n    {body}\n  </g>\n</svg>\n'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package")
    args = parser.parse_args()
    TOOL_BAR.mkdir(parents=True, exist_ok=True)
    for file_name, name in TOOL_BAR_ICONS:
        (TOOL_BAR / file_name).write_text(line_icon(drawing(args.lucide, name), TOOL_BAR_VIEW_BOX, "#000000"))
    # The keyhole (the drawing's circle) gives way to a check mark.
    lock = drawing(args.lucide, "lock-keyhole", skip=("circle",)) + ['<path d="m8.5 16 2.5 2.5 4.5-4.5"/>']
    LOCK.parent.mkdir(parents=True, exist_ok=True)
    LOCK.write_text(line_icon(lock, 16, "#727a84"))


if __name__ == "__main__":
    main()
