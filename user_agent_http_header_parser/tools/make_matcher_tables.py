#!/usr/bin/env python3
"""Writes impl/matchertables_generated.cpp: the robot, browser and operating-system
rows, the device tables and the release-name tables of the user-agent matchers.

Usage: make_matcher_tables.py MATCHER_TABLES_TEXT [OUTPUT]

MATCHER_TABLES_TEXT is the Markdown text that lists the matcher tables. The
script checks every count it knows and fails loudly on a mismatch, so a table
that was read wrongly never reaches the source.
"""
import re
import sys
from pathlib import Path

# Seven robot entries are described rather than named; these are our own neutral
# names of the described form (entries 32 and 142 keep their blank).
DESCRIBED_BOT_NAMES = {
    4: "crawler.example.net",
    18: "searchengine.example-dc",
    19: "searchengine.example-robot",
    31: "linkchecker.example",
    32: "webindex.example WebBot",
    142: "sitesearch.example robot",
    155: "webarchive.example",
}


def fail(message):
    sys.exit("make_matcher_tables: " + message)


def section(text, title):
    """The text under the first-level heading that ends in ": TITLE", up to the next one."""
    heading = re.search(r"^# [^\n]*: " + re.escape(title) + r"$", text, re.M)
    if not heading:
        fail("section not found: " + title)
    start = heading.start()
    end = text.find("\n# ", start + 1)
    return text[start:end if end > 0 else len(text)]


def quoted(s):
    return re.findall(r'"((?:[^"\\]|\\.)*?)"', s)


def line_after(block, prefix):
    for line in block.splitlines():
        if line.startswith(prefix):
            return line
    fail("line not found: " + prefix)


def numbered_names(line):
    """'1 "a", 2 (described), 3 "b"' -> {1: 'a', 2: None, 3: 'b'}"""
    result = {}
    for m in re.finditer(r'(\d+) (?:"([^"]*)"|\(([^)]*)\))', line):
        result[int(m.group(1))] = m.group(2)
    return result


def own_columns(block, marker):
    """Bullets '- 15 "Name": positive "p"; negative "n"; fixed version empty|"v".'"""
    rows = {}
    start = block.find(marker)
    for line in block[start:].splitlines()[1:]:
        if not line.startswith("- "):
            if rows:
                break
            continue
        m = re.match(r'- (\d+) "([^"]+)": positive "(.*?)"(?=[;.( ]|$)(.*)$', line)
        if not m:
            fail("cannot read row: " + line)
        pos, name, positive, rest = int(m.group(1)), m.group(2), m.group(3), m.group(4)
        negative = None
        fixed = None
        n = re.search(r'; negative "(.*?)"(?:;|\.$)', rest)
        if n:
            negative = n.group(1)
        if "fixed version empty" in rest:
            fixed = ""
        f = re.search(r'fixed version "([^"]*)"', rest)
        if f:
            fixed = f.group(1)
        rows[pos] = (name, positive, negative, fixed)
    return rows


def key_value_groups(lines):
    """'- "v": "k1", "k2".' or '| "v" | "k1", "k2" |' -> [(k, v), ...] in order."""
    pairs = []
    for line in lines:
        if line.startswith("- "):
            head, _, tail = line[2:].partition(":")
        elif line.startswith("| "):
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            head, tail = cells[0], cells[1]
        else:
            continue
        value = "" if head == "the empty text" else quoted(head)[0]
        for key in quoted(tail):
            pairs.append((key, value))
    return pairs


def lines_between(block, start_marker, stop_predicate=lambda l: l.strip() == ""):
    start = block.find(start_marker)
    if start < 0:
        fail("marker not found: " + start_marker)
    out = []
    started = False
    for line in block[start:].splitlines()[1:]:
        if stop_predicate(line) and started:
            break
        if line.strip():
            started = True
            out.append(line)
    return out


def table_rows(block, start_marker):
    rows = lines_between(block, start_marker)
    return [r for r in rows if r.startswith("| ") and not r.startswith("| ---") and "---" not in r][1:]


def two_column_table(block, start_marker):
    pairs = []
    for r in table_rows(block, start_marker):
        cells = [c.strip() for c in r.strip().strip("|").split("|")]
        pairs.append((quoted(cells[0])[0], quoted(cells[1])[0]))
    return pairs


def expect(what, actual, wanted):
    if actual != wanted:
        fail(f"{what}: {actual} instead of {wanted}")


def derived_pattern(name):
    return name.lower().replace(" ", "")


def bots(text):
    block = section(text, "Bot list")
    names = numbered_names(line_after(block, '1 "googlebot"'))
    expect("robots", sorted(names), list(range(1, 185)))
    out = []
    for pos in range(1, 185):
        name = names[pos]
        if name is None:
            name = DESCRIBED_BOT_NAMES[pos]
        out.append(name)
    expect("described robots", [p for p in names if names[p] is None], sorted(DESCRIBED_BOT_NAMES))
    return out


def browsers(text):
    block = section(text, "Browser list")
    names = numbered_names(line_after(block, '15 "Mobile DuckDuckGo"'))
    expect("browser rows", sorted(names), list(range(15, 114)))
    own = own_columns(block, "The 43 rows with their own columns")
    expect("browser rows with own columns", len(own), 43)
    rows = []
    for pos in range(15, 114):
        if pos in own:
            expect("browser name at %d" % pos, own[pos][0], names[pos])
            name, positive, negative, fixed = own[pos]
            expect("browser fixed version at %d" % pos, fixed, None)
        else:
            name, positive, negative = names[pos], derived_pattern(names[pos]), None
        rows.append((name, positive, negative, None))
    expect("browser rows with a negative pattern", sum(1 for r in rows if r[2] is not None), 4)
    return rows


def operating_systems(text):
    block = section(text, "Operating-system list")
    names = numbered_names(line_after(block, '25 "Apple TV"'))
    expect("OS rows", sorted(names), list(range(25, 81)) + [82])
    own = own_columns(block, "The 40 rows with their own columns")
    expect("OS rows with own columns", len(own), 40)
    rows = []
    for pos in list(range(25, 81)) + [82]:
        if pos in own:
            expect("OS name at %d" % pos, own[pos][0], names[pos])
            name, positive, negative, fixed = own[pos]
        else:
            name, positive, negative, fixed = names[pos], derived_pattern(names[pos]), None, None
        rows.append((name, positive, negative, fixed))
    expect("OS rows with a negative pattern", sum(1 for r in rows if r[2] is not None), 9)
    expect("OS rows with a fixed version", sum(1 for r in rows if r[3] is not None), 19)
    return rows[:-1], rows[-1]


def android_tables(text):
    block = section(text, "Android and mobile-device OS matchers")
    android = key_value_groups(lines_between(block, "Android device table (110 keys"))
    expect("Android devices", len(android), 110)
    expect("Android distinct devices", len({k for k, _ in android}), 110)
    brew_line = line_after(block, "Brew device table")
    brew_keys = quoted(brew_line.split(":", 1)[1])
    # The ten models before "with an empty version" carry none; "U960" carries "3.1".
    brew = [(k, "") for k in brew_keys[:10]] + [(brew_keys[10], brew_keys[11])]
    expect("Brew devices", [k for k, _ in brew][-1], "U960")
    limo_line = line_after(block, "LiMo device table")
    lq = quoted(limo_line)
    limo = [(lq[0], lq[1])]
    smart = [tuple(quoted(l)) for l in lines_between(block, "Smart TV device table (9 entries")]
    expect("Smart TV vendors", len(smart), 9)
    mobile = quoted(line_after(block, "Mobile Device list").split(":", 1)[1])
    expect("Mobile Device patterns", len(mobile), 54)
    releases = []
    for r in table_rows(block, "Android release names."):
        cells = [c.strip() for c in r.strip().strip("|").split("|")]
        name = quoted(cells[1])[0]
        for prefix in quoted(cells[0]):
            releases.append((prefix, name))
    expect("Android release prefixes", len(releases), 18)
    return android, brew, limo, smart, mobile, releases


def windows_mobile_tables(text):
    block = section(text, "Windows mobile-family and Symbian OS matchers")
    symbian = []
    for r in table_rows(block, "Device table of `SymbianMatcher`"):
        cells = [c.strip() for c in r.strip().strip("|").split("|")]
        value = "" if cells[1] == "the empty text" else quoted(cells[1])[0]
        symbian.append((quoted(cells[0])[0], value))
        if "inserted a second time at the end" in cells[1]:
            repeated = symbian[-1]
    symbian.append(repeated)
    expect("Symbian rows", len(symbian), 6)
    ce_line = line_after(block, "Device table of `WindowsCEMatcher`")
    cq = quoted(ce_line)
    ce = [(cq[0], cq[2]), (cq[1], cq[2])]
    mobile = key_value_groups(table_rows(block, "Device table of `WindowsMobileMatcher`"))
    # Three keys are inserted twice with the same value: once more each, after their group.
    expect("Windows Mobile rows (first insertions)", len(mobile), 76)
    phone = key_value_groups(table_rows(block, "Device table of `WindowsPhoneMatcher`"))
    expect("Windows Phone rows", len(phone), 31)
    return symbian, ce, mobile, phone


def release_tables(text):
    block = section(text, "OS matchers with release-name tables")
    out = {}
    for cls, count in (("DebianMatcher", 18), ("FedoraMatcher", 20), ("MacOSXMatcher", 18),
                       ("MintMatcher", 33), ("UbuntuMatcher", 35)):
        pairs = two_column_table(block, "`%s`, `releaseNames`" % cls)
        expect(cls + " release names", len(pairs), count)
        out[cls] = pairs
    bb = key_value_groups(table_rows(block, "`BlackBerryMatcher`, `modelVersions`"))
    bb = [(k, v) for k, v in bb]
    expect("BlackBerry models", len(bb), 44)
    # Six further keys of four digits and a letter (never reached by a four-digit number).
    extra = re.findall(r'"(\d{4}[a-z])" to "([\d.]+)"', block)
    expect("BlackBerry lettered models", len(extra), 6)
    out["BlackBerryMatcher"] = bb + extra
    return out


def safari_builds(text):
    block = section(text, "Special browser matchers")
    line = line_after(block, "- `buildVersions` of `SafariMatcher`")
    pairs = re.findall(r'"([\d.]+)" to "([\d.]+)"', line)
    expect("Safari builds", len(pairs), 6)
    return pairs


def cxx(s):
    if s is None:
        return "nullptr"
    return 'u"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    if len(sys.argv) < 2:
        fail("usage: make_matcher_tables.py MATCHER_TABLES_TEXT [OUTPUT]")
    text = Path(sys.argv[1]).read_text(encoding="utf-8")
    output = Path(sys.argv[2]) if len(sys.argv) > 2 else \
        Path(__file__).resolve().parent.parent / "impl" / "matchertables_generated.cpp"

    bot_names = bots(text)
    browser_rows = browsers(text)
    os_rows, linux_row = operating_systems(text)
    android, brew, limo, smart, mobile, android_releases = android_tables(text)
    symbian, ce, wm, wp = windows_mobile_tables(text)
    releases = release_tables(text)
    safari = safari_builds(text)

    # Windows Mobile inserts "T727", "P3051" and "P3702" a second time, with the same value.
    wm_rows = list(wm) + [(k, v) for k, v in wm if k in ("T727", "P3051", "P3702")]
    expect("Windows Mobile rows", len(wm_rows), 79)

    lines = [
        "// Generated by tools/make_matcher_tables.py from the matcher tables. Do not edit.",
        "// clang-format off",
        '#include "user_agent_http_header_parser/impl/matchertables.h"',
        "",
        "namespace user_agent_http_header_parser::tables {",
        "",
    ]

    def strings(symbol, values):
        lines.append("char16_t const* const %sData[] = {" % symbol)
        for v in values:
            lines.append("    %s," % cxx(v))
        lines.append("};")
        lines.append("std::span<char16_t const* const> const %s(%sData);" % (symbol, symbol))
        lines.append("")

    def rows(symbol, values):
        lines.append("MatcherRow const %sData[] = {" % symbol)
        for name, positive, negative, fixed in values:
            lines.append("    {%s, %s, %s, %s}," % (cxx(name), cxx(positive), cxx(negative), cxx(fixed)))
        lines.append("};")
        lines.append("std::span<MatcherRow const> const %s(%sData);" % (symbol, symbol))
        lines.append("")

    def pairs(symbol, values):
        lines.append("KeyValueRow const %sData[] = {" % symbol)
        for k, v in values:
            lines.append("    {%s, %s}," % (cxx(k), cxx(v)))
        lines.append("};")
        lines.append("std::span<KeyValueRow const> const %s(%sData);" % (symbol, symbol))
        lines.append("")

    strings("botNames", bot_names)
    rows("browserRows", browser_rows)
    rows("osRows", os_rows)
    rows("linuxRow", [linux_row])
    pairs("androidDevices", android)
    pairs("androidReleaseNames", android_releases)
    pairs("brewDevices", brew)
    pairs("limoDevices", limo)
    pairs("smartTvVendors", smart)
    strings("mobileDevicePatterns", mobile)
    pairs("symbianDevices", symbian)
    pairs("windowsCeDevices", ce)
    pairs("windowsMobileDevices", wm_rows)
    pairs("windowsPhoneDevices", wp)
    pairs("debianReleaseNames", releases["DebianMatcher"])
    pairs("fedoraReleaseNames", releases["FedoraMatcher"])
    pairs("macOsReleaseNames", releases["MacOSXMatcher"])
    pairs("mintReleaseNames", releases["MintMatcher"])
    pairs("ubuntuReleaseNames", releases["UbuntuMatcher"])
    pairs("blackBerryModelVersions", releases["BlackBerryMatcher"])
    pairs("safariBuildVersions", safari)
    lines.append("} // namespace user_agent_http_header_parser::tables")
    output.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print("wrote", output)


if __name__ == "__main__":
    main()
