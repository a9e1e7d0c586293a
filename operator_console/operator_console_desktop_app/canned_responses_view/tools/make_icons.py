#!/usr/bin/env python3
"""Writes the icons of the canned responses tree into canned_responses_view_impl/:

- search-icon.svg: Lucide's "search" (npm lucide-static 1.87.0) in a 24-unit
  view box, a two-unit white stroke (Lucide's own, legible at 14 dip) on a group;
- tree-expand-icon.svg, tree-expanded-icon.svg: white triangles pointing right
  (12 x 14) and down (14 x 12), drawn here;
- tree-element-icon.svg: a white dot, a circle of radius 3 in a 6 x 6 box.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[4]
sys.path.insert(0, str(ROOT / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import SVG_NS, WHITE, lucide_icon  # noqa: E402


def shape(width, height, body):
    return f'<svg xmlns="{SVG_NS}" viewBox="0 0 {width} {height}">\n  {body}\n</svg>\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    parser.add_argument("--out", default=str(pathlib.Path(__file__).resolve().parent.parent / "canned_responses_view_impl"))
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    files = {
        "search-icon.svg": lucide_icon(args.lucide, "search", 24, 2.0, WHITE),
        "tree-expand-icon.svg": shape(12, 14, f'<path d="M0 0 L12 7 L0 14 Z" fill="{WHITE}"/>'),
        "tree-expanded-icon.svg": shape(14, 12, f'<path d="M0 0 L14 0 L7 12 Z" fill="{WHITE}"/>'),
        "tree-element-icon.svg": shape(6, 6, f'<circle cx="3" cy="3" r="3" fill="{WHITE}"/>'),
    }
    for name, svg in files.items():
        (out / name).write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
