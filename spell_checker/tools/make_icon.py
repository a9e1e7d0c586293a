#!/usr/bin/env python3
"""Writes spell_checker_impl/spelling-icon.svg, the icon of the spelling
settings page, from Lucide's "spell-check" icon (npm lucide-static 1.87.0).

The 24-unit drawing is scaled into a 32-unit view box with a stroke of one
unit there, black, on a group: the paths carry no colour of their own, so the
toolkit can recolour the icon.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icon.py --lucide package
"""

import argparse
import pathlib
import re
import sys

SOURCE_ICON = "spell-check"
VIEW_BOX = 32
STROKE = 1.0

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import lucide_icon  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    parser.add_argument("--out", default=str(pathlib.Path(__file__).resolve().parent.parent / "spell_checker_impl" / "spelling-icon.svg"))
    args = parser.parse_args()

    svg = lucide_icon(args.lucide, SOURCE_ICON, VIEW_BOX, STROKE)
    if not re.search(r"<path ", svg):
        sys.exit("no path written")
    pathlib.Path(args.out).write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
