#!/usr/bin/env python3
"""Writes the ten page icons of the console's options dialog into
options_dialog_impl/, from npm lucide-static 1.87.0, in each icon's own view box
(32, Chat Rooms 16, Diagnostics 80). The tabs draw all ten at one size, so the
stroke is one unit of a 32-unit box in every file (0.5 in 16, 2.5 in 80): the
ten read as one set.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import lucide_icon  # noqa: E402

# File, Lucide icon, view box.
ICONS = [
    ("events-icon.svg", "bell", 32),
    ("general-icon.svg", "sliders-horizontal", 32),
    ("view-icon.svg", "eye", 32),
    ("rooms-icon.svg", "messages-square", 16),
    ("login-icon.svg", "log-in", 32),
    ("diagnostics-icon.svg", "stethoscope", 80),
    ("network-proxy-icon.svg", "network", 32),
    ("regional-icon.svg", "globe", 32),
    ("text-message-pane-icon.svg", "message-square-text", 32),
    ("message-input-area-icon.svg", "text-cursor-input", 32),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    parser.add_argument("--out", default=str(HERE.parent / "options_dialog_impl"))
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    for file_name, lucide_name, view_box in ICONS:
        (out / file_name).write_text(lucide_icon(args.lucide, lucide_name, view_box, view_box / 32), encoding="utf-8")


if __name__ == "__main__":
    main()
