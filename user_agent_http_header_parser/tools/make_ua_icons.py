#!/usr/bin/env python3
"""Draws the icon bundle of the user-agent analysis: a monogram on a tinted rounded
square for every browser and operating-system name, a robot for "bot.png" and a
question mark for "unknown.png", each as a 16x16 PNG and a 32x32 "-@2x" PNG, and
writes the bundle's .qrc listing.

Needs python3 and rsvg-convert (Debian: librsvg2-bin). The names come from the
generated matcher tables (impl/matchertables_generated.cpp) and the special
matchers, so run tools/make_matcher_tables.py first.

Usage: make_ua_icons.py
"""
import hashlib
import re
import subprocess
import sys
import tempfile
from pathlib import Path

COMPONENT = Path(__file__).resolve().parent.parent
RESOURCES = COMPONENT / "resources"

# The special matchers carry their names in code rather than in the tables.
SPECIAL_BROWSERS = [
    "Chromium WebView", "Obigo", "Opera Mini", "Opera Mobile", "QQBrowser", "Safari", "Vivaldi",
    "Mobile Internet Explorer", "Android Browser", "Chrome", "Internet Explorer", "Mobile Chrome",
    "Mobile Safari", "Opera",
]
SPECIAL_OSES = [
    "ALTLinux", "BlackBerry", "Debian", "Fedora", "iOS", "macOS", "Mandriva", "Mint", "OS/2", "Red Hat",
    "Symbian", "Smart TV", "PlayStation", "Ubuntu", "Android", "Android TV", "Brew", "LiMo", "Mobile Device",
    "Nintendo", "Windows CE", "Windows Mobile", "Windows Phone", "Xbox", "Windows NT",
]

FONT = "DejaVu Sans"


def table_names(generated, symbol):
    block = re.search(r"MatcherRow const %sData\[\] = \{(.*?)\n\};" % symbol, generated, re.S)
    if not block:
        sys.exit("make_ua_icons: table %s not found" % symbol)
    return re.findall(r'^\s+\{u"([^"]+)",', block.group(1), re.M)


def file_stem(name):
    return name.replace(" ", "-").replace(".", "-").replace("/", "-").lower()


def tint(name):
    # A stable colour per name: the hue from a hash, saturation and lightness fixed
    # so that white letters stay readable.
    digest = hashlib.sha1(name.encode("utf-8")).digest()
    hue = int.from_bytes(digest[:2], "big") % 360
    return "hsl(%d, 55%%, 38%%)" % hue


def initials(name):
    words = [w for w in re.split(r"[^0-9A-Za-z]+", name) if w]
    if len(words) >= 2:
        return (words[0][0] + words[1][0]).upper()
    word = words[0]
    return word[0].upper() + (word[1].lower() if len(word) > 1 else "")


def monogram_svg(name):
    text = initials(name)
    size = 15 if len(text) == 1 else 12.5
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
        '<rect x="1" y="1" width="30" height="30" rx="7" ry="7" fill="%s"/>'
        '<text x="16" y="16" dy="0.36em" text-anchor="middle" font-family="%s" font-weight="bold" '
        'font-size="%s" fill="#FFFFFF">%s</text></svg>' % (tint(name), FONT, size, text)
    )


def bot_svg():
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
        '<rect x="1" y="1" width="30" height="30" rx="7" ry="7" fill="#5B6770"/>'
        '<line x1="16" y1="5" x2="16" y2="9" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>'
        '<circle cx="16" cy="5" r="1.8" fill="#FFFFFF"/>'
        '<rect x="7" y="9" width="18" height="15" rx="4" ry="4" fill="#FFFFFF"/>'
        '<circle cx="12" cy="15.5" r="2.2" fill="#5B6770"/><circle cx="20" cy="15.5" r="2.2" fill="#5B6770"/>'
        '<rect x="12" y="20" width="8" height="1.8" rx="0.9" fill="#5B6770"/></svg>'
    )


def unknown_svg():
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
        '<circle cx="16" cy="16" r="14" fill="#9AA3AB"/>'
        '<text x="16" y="16" dy="0.36em" text-anchor="middle" font-family="%s" font-weight="bold" '
        'font-size="19" fill="#FFFFFF">?</text></svg>' % FONT
    )


def render(svg, target_stem, scratch):
    source = scratch / (target_stem.name + ".svg")
    source.write_text(svg, encoding="utf-8")
    target_stem.parent.mkdir(parents=True, exist_ok=True)
    for size, suffix in ((16, ""), (32, "-@2x")):
        out = target_stem.parent / (target_stem.name + suffix + ".png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(source), "-o", str(out)], check=True)
        yield out


def main():
    generated = (COMPONENT / "impl" / "matchertables_generated.cpp").read_text(encoding="utf-8")
    browsers = SPECIAL_BROWSERS + table_names(generated, "browserRows")
    oses = SPECIAL_OSES + table_names(generated, "osRows") + table_names(generated, "linuxRow")
    if len(browsers) != 113 or len(oses) != 82:
        sys.exit("make_ua_icons: %d browsers and %d systems instead of 113 and 82" % (len(browsers), len(oses)))
    for kind, names in (("browser", browsers), ("os", oses)):
        stems = [file_stem(n) for n in names]
        if len(set(stems)) != len(stems):
            sys.exit("make_ua_icons: two %s names give the same file" % kind)

    files = []
    with tempfile.TemporaryDirectory() as scratch_dir:
        scratch = Path(scratch_dir)
        for name in browsers:
            files += render(monogram_svg(name), RESOURCES / "browser-icons" / file_stem(name), scratch)
        files += render(bot_svg(), RESOURCES / "browser-icons" / "bot", scratch)
        for name in oses:
            files += render(monogram_svg(name), RESOURCES / "os-icons" / file_stem(name), scratch)
        files += render(unknown_svg(), RESOURCES / "unknown", scratch)

    listing = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    for f in sorted(files):
        listing.append("    <file>%s</file>" % f.relative_to(RESOURCES).as_posix())
    listing += ["</qresource>", "</RCC>", ""]
    (RESOURCES / "user_agent_http_header_parser.qrc").write_text("\n".join(listing), encoding="utf-8")
    print("wrote %d icons" % len(files))


if __name__ == "__main__":
    main()
