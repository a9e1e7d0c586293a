#!/usr/bin/env python3
"""Rasterises the country flags into resources/flags/<code>.png (24x15) and
<code>-@2x.png (48x30) from the SVG files of the npm package svg-country-flags.

rsvg-convert (Debian librsvg2-bin) draws them; Qt's SVG module drops some
gradients and does not clip to the view box, so it is not used here.
Stretching to 8:5 is deliberate: every flag gets the same box in the views.

Usage: make_flags.py --svg DIR [--country-xml FILE] [--out DIR]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

# Retired codes that old visitor records may still carry; drawn from their
# successors' flags.
ALIASES = {"tp": "tl", "uk": "gb", "yu": "rs", "zr": "cd"}
EXTRA = ["an", "eu"]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--svg", required=True, help="svg folder of svg-country-flags")
    ap.add_argument("--country-xml", default=os.path.join(here, "..", "resources", "country_info.xml"))
    ap.add_argument("--out", default=os.path.join(here, "..", "resources", "flags"))
    args = ap.parse_args()

    codes = [c.lower() for c in re.findall(r'<country code="([A-Z]{2})"',
                                            open(args.country_xml, encoding="utf-8").read())]
    os.makedirs(args.out, exist_ok=True)
    for code in codes + EXTRA + list(ALIASES):
        source = os.path.join(args.svg, ALIASES.get(code, code) + ".svg")
        if not os.path.exists(source):
            sys.exit(f"missing {source}")
        for suffix, w, h in (("", 24, 15), ("-@2x", 48, 30)):
            target = os.path.join(args.out, f"{code}{suffix}.png")
            subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), source, "-o", target],
                           check=True)
    print(f"wrote {2 * (len(codes) + len(EXTRA) + len(ALIASES))} flag images to {args.out}")


if __name__ == "__main__":
    main()
