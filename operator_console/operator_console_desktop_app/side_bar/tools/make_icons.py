#!/usr/bin/env python3
"""Writes the icons of the side bar's room details rows into side_bar_impl/.

Each is a Lucide line drawing (npm lucide-static 1.87.0) in black, one dip of
stroke at its shown size. The rows draw some of them in a box that is not
square (12 x 16 or 16 x 12 dip) without keeping the aspect ratio, so the view
box is a window of the drawing's 24-unit grid with the row's proportions,
widened along the short side, and the drawing keeps its shape.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import BLACK, SVG_NS, lucide_elements  # noqa: E402

# file, Lucide name, shown width and height in dip, window of the 24-unit grid (x, y, width, height).
ICONS = [
    ("ip-icon.svg", "network", 12, 16, (0, -4, 24, 32)),
    ("host-icon.svg", "server", 16, 12, (-4, 0, 32, 24)),
    ("location-icon.svg", "map-pin", 12, 16, (3, 0, 18, 24)),
    ("local-time-icon.svg", "clock", 16, 16, (0, 0, 24, 24)),
    ("referrer-icon.svg", "link", 16, 16, (0, 0, 24, 24)),
    ("user-agent-string-icon.svg", "monitor", 16, 16, (0, 0, 24, 24)),
]


def windowed_icon(lucide_folder, name, width, height, window):
    x, y, window_width, window_height = window
    if abs(window_width * height - window_height * width) > 1e-9:
        sys.exit(f"{name}: the window does not have the proportions {width} x {height}")
    stroke = window_width / width  # one dip once the window is scaled to the shown size
    body = "\n    ".join(lucide_elements(lucide_folder, name))
    return (
        f'<svg xmlns="{SVG_NS}" width="{width}" height="{height}" viewBox="{x} {y} {window_width} {window_height}">\n'
        f'  <g fill="none" stroke="{BLACK}" stroke-width="{stroke:g}" stroke-linecap="round" stroke-linejoin="round">\n'
        f"    {body}\n  </g>\n</svg>\n"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    parser.add_argument("--out", default=str(HERE.parent / "side_bar_impl"))
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for file_name, name, width, height, window in ICONS:
        (out / file_name).write_text(windowed_icon(args.lucide, name, width, height, window), encoding="utf-8")


if __name__ == "__main__":
    main()
