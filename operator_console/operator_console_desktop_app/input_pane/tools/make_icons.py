#!/usr/bin/env python3
"""Writes the input pane's thirteen icons under resources/: black line art
from Lucide (npm lucide-static 1.87.0), each 24-unit drawing in a 24-unit view
box with a one-unit stroke set on a group, so the toolkit can recolour them.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[4]
sys.path.insert(0, str(ROOT / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import lucide_icon  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent.parent / "resources"
VIEW_BOX = 24

# Output file, Lucide name, in the order the pane's resources list them.
ICONS = [
    ("send-icon.svg", "send-horizontal"),
    ("canned-responses-icon.svg", "message-square-quote"),
    ("select-smiley-icon.svg", "smile"),
    ("select-all-icon.svg", "square-dashed-mouse-pointer"),
    ("cut-icon.svg", "scissors"),
    ("copy-icon.svg", "copy"),
    ("paste-icon.svg", "clipboard-paste"),
    ("send-file-icon.svg", "file-up"),
    ("send-image-from-clipboard-icon.svg", "image-up"),
    ("show-image-previews-icon.svg", "image"),
    ("hide-image-previews-icon.svg", "image-off"),
    ("invite-operator-icon.svg", "user-plus"),
    ("block-icon.svg", "ban"),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    args = parser.parse_args()
    HERE.mkdir(parents=True, exist_ok=True)
    for out, name in ICONS:
        (HERE / out).write_text(lucide_icon(args.lucide, name, VIEW_BOX), encoding="utf-8")


if __name__ == "__main__":
    main()
