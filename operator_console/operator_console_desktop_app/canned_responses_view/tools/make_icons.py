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
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
WHITE = "#FFFFFF"


def lucide_icon(lucide_folder, name, view_box, stroke, colour):
    """A Lucide line icon scaled into a square view box, with a stroke of
    `stroke` target units in `colour` set on a group (the shapes carry no colour)."""
    source = pathlib.Path(lucide_folder) / "icons" / f"{name}.svg"
    root = ET.parse(source).getroot()
    if root.get("viewBox") != "0 0 24 24":
        sys.exit(f"{source}: unexpected view box {root.get('viewBox')}")
    elements = []
    for child in root:
        tag = child.tag.replace(f"{{{SVG_NS}}}", "")
        if tag not in ("path", "circle", "line", "polyline", "rect"):
            sys.exit(f"{source}: unexpected element {tag}")
        if any(attribute in child.attrib for attribute in ("fill", "stroke", "style")):
            sys.exit(f"{source}: an element carries its own colour")
        attributes = " ".join(f'{key}="{value}"' for key, value in child.attrib.items())
        elements.append(f"    <{tag} {attributes}/>")
    if not elements:
        sys.exit(f"{source}: no drawing")
    scale = view_box / 24
    return (
        f'<svg xmlns="{SVG_NS}" viewBox="0 0 {view_box} {view_box}">\n'
        f'  <g transform="scale({scale:.6f})" fill="none" stroke="{colour}" stroke-width="{stroke * 24 / view_box:g}" '
        'stroke-linecap="round" stroke-linejoin="round">\n' + "\n".join(elements) + "\n  </g>\n</svg>\n"
    )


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
