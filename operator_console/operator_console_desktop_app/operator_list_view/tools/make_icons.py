#!/usr/bin/env python3
"""Writes the operator list's icons under resources/operator_list_view/:

- the tool bar's call, invite, mail-to, options and switch-to-room icons and
  the options page's icon: black line art from Lucide (npm lucide-static
  1.87.0: phone-call, user-plus, mail, settings, arrow-right-left, users),
  scaled into a 16-unit view box with a one-unit stroke set on a group, so the
  toolkit can recolour them;
- the three presence icons, our own drawings on a 16 x 16 view box: a green
  #80C808 disc with a white check mark (online), an amber #FCC000 disc with
  white clock hands (away), a white disc with a grey #B8B8B8 ring and cross
  (offline).

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icons.py --lucide package
"""

import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[4]
sys.path.insert(0, str(ROOT / "qtaux" / "qtaux_widgets" / "qtaux_widgets_base" / "tools"))
from line_icons import SVG_NS, lucide_icon  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent.parent / "resources" / "operator_list_view"

# Output file, Lucide name.
LINE_ICONS = [
    ("call-icon.svg", "phone-call"),
    ("invite-icon.svg", "user-plus"),
    ("mail-to-icon.svg", "mail"),
    ("options-icon.svg", "settings"),
    ("switch-to-room-icon.svg", "arrow-right-left"),
    ("options-page-icon.svg", "users"),
]

WHITE = "#FFFFFF"
STROKE = 'stroke-width="1.7" stroke-linecap="round" stroke-linejoin="round" fill="none"'

PRESENCE_ICONS = [
    ("presence-icon-online.svg",
     f'<circle cx="8" cy="8" r="7.5" fill="#80C808"/>'
     f'<path d="M4.6 8.3 L7 10.7 L11.5 5.6" stroke="{WHITE}" {STROKE}/>'),
    ("presence-icon-away.svg",
     f'<circle cx="8" cy="8" r="7.5" fill="#FCC000"/>'
     f'<path d="M8 3.9 V8 L10.9 9.7" stroke="{WHITE}" {STROKE}/>'),
    ("presence-icon-offline.svg",
     f'<circle cx="8" cy="8" r="6.9" fill="{WHITE}" stroke="#B8B8B8" stroke-width="1.2"/>'
     f'<path d="M5.7 5.7 L10.3 10.3 M10.3 5.7 L5.7 10.3" stroke="#B8B8B8" {STROKE}/>'),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    args = parser.parse_args()
    HERE.mkdir(parents=True, exist_ok=True)
    for out, name in LINE_ICONS:
        (HERE / out).write_text(lucide_icon(args.lucide, name, 16), encoding="utf-8")
    for out, body in PRESENCE_ICONS:
        svg = f'<svg xmlns="{SVG_NS}" width="16" height="16" viewBox="0 0 16 16">\n{body}\n</svg>\n'
        (HERE / out).write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
