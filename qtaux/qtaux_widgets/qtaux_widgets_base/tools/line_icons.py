"""The one converter of Lucide line art (npm lucide-static 1.87.0) into the
console's single-colour icons, shared by the components' icon scripts.

A 24-unit drawing is wrapped in a group scaled to the target view box T, with
the wanted stroke w (in target units) set on the group as w * 24 / T, so the
shapes carry no colour and the toolkit can recolour the icon.
"""

import pathlib
import sys
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
WHITE = "#FFFFFF"
BLACK = "#000000"


def lucide_elements(lucide_folder, name):
    """The drawing elements of one Lucide icon, as SVG text, one per element."""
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
        elements.append(f"<{tag} {attributes}/>")
    if not elements:
        sys.exit(f"{source}: no drawing")
    return elements


def lucide_icon(lucide_folder, name, view_box, stroke=1.0, colour=BLACK):
    """A Lucide icon scaled into a square view box with a stroke of `stroke`
    target units in `colour`."""
    body = "\n    ".join(lucide_elements(lucide_folder, name))
    return (
        f'<svg xmlns="{SVG_NS}" viewBox="0 0 {view_box} {view_box}">\n'
        f'  <g transform="scale({view_box / 24:.6f})" fill="none" stroke="{colour}" '
        f'stroke-width="{stroke * 24 / view_box:g}" stroke-linecap="round" stroke-linejoin="round">\n'
        f"    {body}\n  </g>\n</svg>\n"
    )
