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
import xml.etree.ElementTree as ET

SOURCE_ICON = "spell-check"
VIEW_BOX = 32
STROKE = 1.0
SVG_NS = "http://www.w3.org/2000/svg"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    parser.add_argument("--out", default=str(pathlib.Path(__file__).resolve().parent.parent / "spell_checker_impl" / "spelling-icon.svg"))
    args = parser.parse_args()

    source = pathlib.Path(args.lucide) / "icons" / f"{SOURCE_ICON}.svg"
    root = ET.parse(source).getroot()
    if root.get("viewBox") != "0 0 24 24":
        sys.exit(f"{source}: unexpected view box {root.get('viewBox')}")
    elements = []
    for child in root:
        tag = child.tag.replace(f"{{{SVG_NS}}}", "")
        if tag not in ("path", "circle", "line", "polyline", "rect"):
            sys.exit(f"{source}: unexpected element {tag}")
        if any(name in child.attrib for name in ("fill", "stroke", "style")):
            sys.exit(f"{source}: an element carries its own colour")
        attributes = " ".join(f'{name}="{value}"' for name, value in child.attrib.items())
        elements.append(f"    <{tag} {attributes}/>")
    if not elements:
        sys.exit(f"{source}: no drawing")

    scale = VIEW_BOX / 24
    stroke_width = STROKE * 24 / VIEW_BOX
    svg = (
        f'<svg xmlns="{SVG_NS}" viewBox="0 0 {VIEW_BOX} {VIEW_BOX}">\n'
        f'  <g transform="scale({scale:.6f})" fill="none" stroke="#000000" stroke-width="{stroke_width:g}" '
        'stroke-linecap="round" stroke-linejoin="round">\n' + "\n".join(elements) + "\n  </g>\n</svg>\n"
    )
    if not re.search(r"<path ", svg):
        sys.exit("no path written")
    pathlib.Path(args.out).write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
