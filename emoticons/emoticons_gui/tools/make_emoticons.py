#!/usr/bin/env python3
"""Turns the emoticon table into the compiled-in records
(src/impl/emoticondrafts_generated.cpp) and draws one SVG image per row into
resources/<category>/<file> from the Twemoji art of the npm package
@iconify-json/twemoji.

The table document is Markdown with two lists: the rows that carry typed
signs, by sign order ("- 1: U+1F642 slightly-smiling-face (`01-smiles`);
signs ":-)", ":)"; title "Smile"; HTML name "smile".") and every row, by
category in table order ("- `01-smiles` (143 rows): U+1F600 grinning-face,
..."). The row lists decide each emoticon's category; a sign row naming
another category is reported and overruled.

Usage: make_emoticons.py --table FILE --twemoji DIR [--out DIR]
  DIR is the installed package folder (node_modules/@iconify-json/twemoji).
"""
import argparse
import json
import os
import re
import sys

EXPECTED_ROWS = {
    "01-smiles": 143,
    "08-hand-signs": 14,
    "02-animals-and-nature": 110,
    "03-food-and-drink": 105,
    "04-travel-and-places": 93,
    "05-activities": 38,
    "06-objects": 168,
    "07-symbols": 63,
}
# These three images carry a "-sign" suffix in their file names.
SIGN_SUFFIXED = {"thumbs-up", "thumbs-down", "middle-finger"}
# The one text that two rows share.
SHARED_CODE_POINTS = {0x1F3AF}
MAX_SIGNS = 8

ROW_LIST_RE = re.compile(r"^- `([0-9a-z-]+)` \((\d+) rows\): (.*)$")
ROW_RE = re.compile(r"U\+([0-9A-F]{4,6}) ([0-9a-z-]+)")
SIGN_ROW_RE = re.compile(
    r'^- (\d+): U\+([0-9A-F]{4,6}) ([0-9a-z-]+) \(`([0-9a-z-]+)`\); signs (.*?); '
    r'title "([^"]*)"; HTML name "([^"]*)"\.$')
QUOTED_RE = re.compile(r'"([^"]*)"')


def fail(message):
    sys.exit("make_emoticons: " + message)


def read_table(path):
    rows = []  # (category, code point, name)
    counts = {}
    sign_rows = {}  # name -> dict
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            m = ROW_LIST_RE.match(line)
            if m:
                category, count, body = m.group(1), int(m.group(2)), m.group(3)
                found = ROW_RE.findall(body)
                if len(found) != count:
                    fail(f"{category}: {len(found)} rows listed, {count} announced")
                if category in counts:
                    fail(f"{category} listed twice")
                counts[category] = count
                rows.extend((category, int(cp, 16), name) for cp, name in found)
                continue
            m = SIGN_ROW_RE.match(line)
            if m:
                order, cp, name, category, signs_text, title, html_name = m.groups()
                if name in sign_rows:
                    fail(f"sign row {name} listed twice")
                sign_rows[name] = {
                    "order": int(order),
                    "cp": int(cp, 16),
                    "category": category,
                    "signs": QUOTED_RE.findall(signs_text),
                    "title": title,
                    "html_name": html_name,
                }
    return rows, counts, sign_rows


def check_table(rows, counts, sign_rows):
    if counts != EXPECTED_ROWS or list(counts) != list(EXPECTED_ROWS):
        fail(f"unexpected categories or row counts: {counts}")
    if len(rows) != sum(EXPECTED_ROWS.values()):
        fail(f"{len(rows)} rows")
    names = [name for _, _, name in rows]
    if len(set(names)) != len(names):
        fail("names are not unique")
    seen = {}
    for _, cp, name in rows:
        if cp in seen and cp not in SHARED_CODE_POINTS:
            fail(f"U+{cp:X} used by {seen[cp]} and {name}")
        seen[cp] = name
    by_name = {name: (category, cp) for category, cp, name in rows}
    notes = []
    for name, info in sign_rows.items():
        if name not in by_name:
            fail(f"sign row {name} is not in the row lists")
        category, cp = by_name[name]
        if cp != info["cp"]:
            fail(f"sign row {name}: U+{info['cp']:X} against U+{cp:X} in the row lists")
        if category != info["category"]:
            notes.append(f"sign order {info['order']} ({name}): the sign list says {info['category']}, "
                         f"the row lists say {category}; the row lists hold")
            info["category"] = category
        if not 1 <= len(info["signs"]) <= MAX_SIGNS:
            fail(f"sign row {name}: {len(info['signs'])} signs")
    if len(sign_rows) != 59:
        fail(f"{len(sign_rows)} rows with signs")
    orders = sorted(info["order"] for info in sign_rows.values())
    if orders != [n for n in range(1, 61) if n != 43]:
        fail(f"unexpected sign orders {orders}")
    signs = [s for info in sign_rows.values() for s in info["signs"]]
    if len(signs) != 91 or len(set(signs)) != len(signs):
        fail(f"{len(signs)} signs, {len(set(signs))} distinct")
    for a in signs:
        if not 2 <= len(a) <= 5:
            fail(f"sign {a!r} has {len(a)} characters")
        for b in signs:
            if a != b and b.startswith(a):
                fail(f"sign {a!r} begins {b!r}")
    return notes


def file_of(category, name):
    suffix = "-sign" if category == "08-hand-signs" and name in SIGN_SUFFIXED else ""
    return f"{category}/{name}{suffix}.svg"


def c_string(text):
    if text is None:
        return "nullptr"
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= ord(ch) < 0x7F:
            out.append(ch)
        else:
            out.append("".join(f"\\x{b:02x}" for b in ch.encode("utf-8")) + '""')
    return '"' + "".join(out) + '"'


def write_drafts(path, rows, sign_rows):
    lines = [
        "// Generated by tools/make_emoticons.py from the emoticon table; do not edit.",
        "// clang-format off",
        '#include "impl/emoticondraft.h"',
        "",
        "namespace emoticons_impl {",
        "",
        "namespace {",
        "",
        "const EmoticonDraft drafts[] = {",
    ]
    for category, cp, name in rows:
        info = sign_rows.get(name)
        if info:
            slots = [c_string(s) for s in info["signs"]]
            slots += ["nullptr"] * (MAX_SIGNS - len(slots))
            title, html_name, order, has = c_string(info["title"]), c_string(info["html_name"]), info["order"], "true"
        else:
            slots = ["nullptr"] * MAX_SIGNS
            title, html_name, order, has = "nullptr", "nullptr", -1, "false"
        lines.append(f'    {{U"\\U{cp:08X}", {c_string(category)}, {c_string(name)}, {c_string(file_of(category, name))}, '
                     f'{{{", ".join(slots)}}}, {title}, {html_name}, {order}, {has}}},')
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "std::span<const EmoticonDraft> emoticonDrafts()",
        "{",
        "    return drafts;",
        "}",
        "",
        "} // namespace emoticons_impl",
        "",
    ]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


def resolve_icon(icons, name):
    """Body and view box of an icon or alias; aliases that flip or rotate are refused."""
    seen = set()
    while name in icons["aliases"]:
        alias = icons["aliases"][name]
        if set(alias) - {"parent"}:
            fail(f"alias {name} transforms its parent ({alias}); not handled")
        if name in seen:
            fail(f"alias loop at {name}")
        seen.add(name)
        name = alias["parent"]
    icon = icons["icons"].get(name)
    if icon is None:
        fail(f"icon {name} missing")
    if set(icon) - {"body", "left", "top", "width", "height"}:
        fail(f"icon {name} has unexpected fields {sorted(icon)}")
    box = [icon.get("left", icons.get("left", 0)), icon.get("top", icons.get("top", 0)),
           icon.get("width", icons.get("width", 16)), icon.get("height", icons.get("height", 16))]
    return icon["body"], box


def number(value):
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def write_svgs(out_dir, rows, package_dir):
    with open(os.path.join(package_dir, "chars.json"), encoding="utf-8") as f:
        chars = json.load(f)
    with open(os.path.join(package_dir, "icons.json"), encoding="utf-8") as f:
        icons = json.load(f)
    icons.setdefault("aliases", {})
    uneven = 0
    for category, cp, name in rows:
        key = f"{cp:x}"
        icon_name = chars.get(key) or chars.get(key + "-fe0f")
        if icon_name is None:
            fail(f"no Twemoji art for U+{cp:X} ({name})")
        body, (left, top, width, height) = resolve_icon(icons, icon_name)
        if "<image" in body or "url(" in body:
            fail(f"{icon_name} uses features the image set avoids")
        # Some art is cropped to its drawing; centre it in a square again so
        # every emoticon takes the same room in a line of text.
        side = max(width, height)
        if width != height:
            uneven += 1
        view_box = " ".join(number(v) for v in (left - (side - width) / 2, top - (side - height) / 2, side, side))
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="36" height="36" viewBox="{view_box}">'
               f"{body}</svg>\n")
        target = os.path.join(out_dir, file_of(category, name))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(svg)
    return uneven


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    component = os.path.normpath(os.path.join(here, ".."))
    ap = argparse.ArgumentParser()
    ap.add_argument("--table", required=True, help="Markdown document holding the emoticon table")
    ap.add_argument("--twemoji", required=True, help="folder of the npm package @iconify-json/twemoji")
    ap.add_argument("--out", default=component, help="component folder to write into")
    args = ap.parse_args()

    rows, counts, sign_rows = read_table(args.table)
    for note in check_table(rows, counts, sign_rows):
        print("note:", note)
    write_drafts(os.path.join(args.out, "src", "impl", "emoticondrafts_generated.cpp"), rows, sign_rows)
    uneven = write_svgs(os.path.join(args.out, "resources"), rows, args.twemoji)
    print(f"wrote {len(rows)} records and {len(rows)} images ({uneven} re-centred in a square view box)")


if __name__ == "__main__":
    main()
