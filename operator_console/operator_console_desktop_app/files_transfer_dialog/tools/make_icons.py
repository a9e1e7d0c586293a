#!/usr/bin/env python3
"""Writes the Files transfer manager's four icons into files_transfer_dialog/resources/.

Black line art from Lucide (npm lucide-static 1.87.0), scaled from the
24-unit drawing into the target view box with a one-unit stroke set on a
group, so the toolkit can recolour them.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 files_transfer_dialog/tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys

APP = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(APP.parents[1] / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import lucide_icon  # noqa: E402

RESOURCES = APP / "files_transfer_dialog" / "resources"

# Output file, Lucide name, view box.
ICONS = [
    ("files-transfer-button.svg", "folder-output", 32),
    ("terminate-action.svg", "x", 16),
    ("repeat-action.svg", "rotate-cw", 16),
    ("remove-action.svg", "trash-2", 16),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package")
    args = parser.parse_args()
    RESOURCES.mkdir(parents=True, exist_ok=True)
    for file_name, name, view_box in ICONS:
        (RESOURCES / file_name).write_text(lucide_icon(args.lucide, name, view_box))


if __name__ == "__main__":
    main()
