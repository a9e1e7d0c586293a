#!/usr/bin/env python3
"""Draws a monogram icon for every named rule of data/referrer_rules.tsv into
resources/<kind folder>/<name>.png (16x16) and <name>-@2x.png (32x32), plus
"google_secure" among the search-engine icons (shown for https referrers of
the plain search rows).

The icons are our own work: a coloured badge with the first letter or digit
of the name, its colour derived from the name, its shape from the kind
(search engines round, the other kinds rounded squares). rsvg-convert (Debian
librsvg2-bin) rasterises them with the DejaVu Sans Bold font.

Usage: make_referrer_icons.py [--rules FILE] [--out DIR]
"""
import argparse
import hashlib
import os
import subprocess
import tempfile

FOLDERS = {
    "SearchEngine": "search-engine-icons",
    "SocialNetwork": "social-network-icons",
    "Advertisement": "advertisement-icons",
    "MailService": "mail-service-icons",
    "TopSite": "top-site-icons",
}

SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  {shape}
  <text x="16" y="23" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold"
        font-size="{size}" fill="#ffffff">{letter}</text>
</svg>
"""


def colour_of(name):
    digest = hashlib.sha1(name.encode("utf-8")).digest()
    hue = digest[0] * 360 // 256
    # HSL with fixed saturation and lightness keeps white letters readable.
    s, l = 0.55, 0.42
    c = (1 - abs(2 * l - 1)) * s
    x = c * (1 - abs((hue / 60) % 2 - 1))
    m = l - c / 2
    r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][hue // 60]
    return "#%02x%02x%02x" % tuple(round((v + m) * 255) for v in (r, g, b))


def icon_svg(name, kind):
    letter = next((ch for ch in name if ch.isalnum()), "?").upper()
    colour = "#1e8e3e" if name == "google_secure" else colour_of(name)
    if kind == "SearchEngine":
        shape = f'<circle cx="16" cy="16" r="15" fill="{colour}"/>'
    else:
        shape = f'<rect x="1" y="1" width="30" height="30" rx="7" fill="{colour}"/>'
    if name == "google_secure":
        # A small padlock marks the secure variant.
        shape += ('<rect x="20" y="20" width="11" height="11" rx="2" fill="#ffffff"/>'
                  '<rect x="22.5" y="24" width="6" height="5" fill="#1e8e3e"/>'
                  '<path d="M23.5 24v-1.5a2 2 0 0 1 4 0V24" stroke="#1e8e3e" stroke-width="1.3" fill="none"/>')
    return SVG.format(shape=shape, letter=letter, size=20)


def read_named_rules(path):
    pairs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            _, name, _, _, _, kind = line.rstrip("\n").split("\t")
            if name and (name, kind) not in pairs:
                pairs.append((name, kind))
    return pairs


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--rules", default=os.path.join(here, "..", "data", "referrer_rules.tsv"))
    ap.add_argument("--out", default=os.path.join(here, "..", "resources"))
    args = ap.parse_args()

    pairs = read_named_rules(args.rules) + [("google_secure", "SearchEngine")]
    with tempfile.TemporaryDirectory() as scratch:
        for name, kind in pairs:
            folder = os.path.join(args.out, FOLDERS[kind])
            os.makedirs(folder, exist_ok=True)
            svg_path = os.path.join(scratch, "icon.svg")
            with open(svg_path, "w", encoding="utf-8") as f:
                f.write(icon_svg(name, kind))
            for suffix, size in (("", 16), ("-@2x", 32)):
                subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg_path,
                                "-o", os.path.join(folder, f"{name}{suffix}.png")], check=True)
    print(f"wrote {len(pairs)} icons")


if __name__ == "__main__":
    main()
