#!/usr/bin/env python3
"""Writes resources/palette-settings-icon.svg, the icon of the palette page: a
painter's palette with four paint holes and a brush, as black line art in a
32-unit view box with a stroke of two units, so the toolkit can recolour it.

The palette is Lucide's "palette", its filled paint dots drawn as open holes;
the brush is Lucide's "brush" (npm lucide-static 1.87.0, ISC), made smaller
and laid over the palette's lower right.

    npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz
    python3 tools/make_icon.py --lucide package
"""

import argparse
import pathlib
import sys
import xml.etree.ElementTree as ET

VIEW_BOX = 32
STROKE = 2.0
# The holes' radius in Lucide units: the dots become rings.
HOLE_RADIUS = "1.25"
# Where each drawing goes inside the 24-unit square, as "scale, dx, dy".
PALETTE_PLACE = (0.86, 0.0, 0.0)
BRUSH_PLACE = (0.62, 9.4, 9.4)

SVG_NS = "http://www.w3.org/2000/svg"


def elements(lucide_folder, name, holes=False):
    source = pathlib.Path(lucide_folder) / "icons" / f"{name}.svg"
    root = ET.parse(source).getroot()
    if root.get("viewBox") != "0 0 24 24":
        sys.exit(f"{source}: unexpected view box {root.get('viewBox')}")
    out = []
    for child in root:
        tag = child.tag.replace(f"{{{SVG_NS}}}", "")
        attributes = dict(child.attrib)
        if tag == "circle" and holes:
            attributes.pop("fill", None)
            attributes["r"] = HOLE_RADIUS
        if any(key in attributes for key in ("fill", "stroke", "style")):
            sys.exit(f"{source}: an element carries its own colour")
        out.append(f"<{tag} " + " ".join(f'{key}="{value}"' for key, value in attributes.items()) + "/>")
    return out


def group(body, place):
    scale, dx, dy = place
    # Each drawing keeps the wanted stroke whatever its own scale.
    stroke = STROKE * 24 / VIEW_BOX / scale
    inner = "\n      ".join(body)
    return (f'    <g transform="translate({dx:g} {dy:g}) scale({scale:g})" stroke-width="{stroke:.4f}">\n'
            f"      {inner}\n    </g>")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lucide", required=True, help="the unpacked lucide-static package folder")
    parser.add_argument("--out", default=str(pathlib.Path(__file__).resolve().parent.parent / "resources" / "palette-settings-icon.svg"))
    args = parser.parse_args()

    palette = elements(args.lucide, "palette", holes=True)
    if sum(1 for e in palette if e.startswith("<circle")) != 4:
        sys.exit("the palette should have four paint holes")
    brush = elements(args.lucide, "brush")
    svg = (
        f'<svg xmlns="{SVG_NS}" viewBox="0 0 {VIEW_BOX} {VIEW_BOX}">\n'
        f'  <g transform="scale({VIEW_BOX / 24:.6f})" fill="none" stroke="#000000" '
        f'stroke-linecap="round" stroke-linejoin="round">\n'
        f"{group(palette, PALETTE_PLACE)}\n{group(brush, BRUSH_PLACE)}\n  </g>\n</svg>\n"
    )
    pathlib.Path(args.out).write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
