#!/usr/bin/env python3
"""Writes the icons of the Blocked IPs window into access_restrictions_view_impl/:

- search-icon.svg: Lucide's "search" (npm lucide-static 1.87.0), 24-unit view
  box, a two-unit white stroke (Lucide's own, legible at 14 dip);
- remove-icon.svg: Lucide's "trash-2" in a 16-unit view box, a one-unit
  #383838 stroke (the unblock button draws it in its own colours).

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import WHITE, lucide_icon  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    parser.add_argument("--out", default=str(HERE.parent / "access_restrictions_view_impl"))
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    (out / "search-icon.svg").write_text(lucide_icon(args.lucide, "search", 24, 2.0, WHITE), encoding="utf-8")
    (out / "remove-icon.svg").write_text(lucide_icon(args.lucide, "trash-2", 16, 1.0, "#383838"), encoding="utf-8")


if __name__ == "__main__":
    main()
