#!/usr/bin/env python3
"""Writes the intro page's state pictures and login icon under resources/:
black line art from Lucide (npm lucide-static 1.87.0), so the page can
recolour them. The state pictures are drawn in a 4:3 view box (the page shows
them at 128 x 96 dip, stretched to the widget), the 24-unit drawing centred
in it; the login icon is a 16-unit button icon with a one-unit stroke.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[4]
sys.path.insert(0, str(ROOT / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import BLACK, SVG_NS, lucide_elements, lucide_icon  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent.parent / "resources"

# Output file, Lucide name.
STATE_PICTURES = [
    ("choosing-server-icon.svg", "server"),
    ("connecting-icon.svg", "plug-zap"),
    ("authenticating-icon.svg", "key"),  # "key-round" fills its dot in its own colour
]
STATE_WIDTH, STATE_HEIGHT = 32, 24
# Lucide draws with a 2-unit stroke; a little lighter suits the large picture.
STATE_STROKE = 1.5
LOGIN_ICON = ("login-button-icon.svg", "log-in")
LOGIN_VIEW_BOX = 16


def state_picture(lucide, name):
    body = "\n    ".join(lucide_elements(lucide, name))
    offset = (STATE_WIDTH - 24) / 2
    return (
        f'<svg xmlns="{SVG_NS}" width="{STATE_WIDTH}" height="{STATE_HEIGHT}" viewBox="0 0 {STATE_WIDTH} {STATE_HEIGHT}">\n'
        f'  <g transform="translate({offset:g} 0)" fill="none" stroke="{BLACK}" stroke-width="{STATE_STROKE:g}" '
        f'stroke-linecap="round" stroke-linejoin="round">\n    {body}\n  </g>\n</svg>\n'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    args = parser.parse_args()
    HERE.mkdir(parents=True, exist_ok=True)
    for out, name in STATE_PICTURES:
        (HERE / out).write_text(state_picture(args.lucide, name), encoding="utf-8")
    out, name = LOGIN_ICON
    (HERE / out).write_text(lucide_icon(args.lucide, name, LOGIN_VIEW_BOX), encoding="utf-8")


if __name__ == "__main__":
    main()
