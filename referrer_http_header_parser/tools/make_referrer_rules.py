#!/usr/bin/env python3
"""Turns data/referrer_rules.tsv into the C++ body of
ReferrerList::initReferrerInfoList(): one add() per row, in file order.

Run by the build; usage: make_referrer_rules.py RULES_TSV OUTPUT_CPP
"""
import re
import sys

KINDS = {"Advertisement", "MailService", "SearchEngine", "SocialNetwork", "TopSite"}


def cpp_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    return f'QStringLiteral("{escaped}")'


def read_rows(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) != 6:
                sys.exit(f"{path}:{number}: expected 6 columns, got {len(cols)}")
            row, name, display_name, pattern, params, kind = cols
            if int(row) != len(rows) + 1:
                sys.exit(f"{path}:{number}: row {row} out of sequence")
            if kind not in KINDS:
                sys.exit(f"{path}:{number}: unknown kind {kind}")
            if not display_name or not pattern:
                sys.exit(f"{path}:{number}: display name and pattern are required")
            literal = re.sub(r"\\[A-Za-z]", "", pattern)
            if literal != literal.lower():
                sys.exit(f"{path}:{number}: patterns match lower-case keys and must be lower case")
            rows.append((name, display_name, pattern, params, kind))
    return rows


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rows = read_rows(sys.argv[1])
    lines = [
        "// Generated from data/referrer_rules.tsv by tools/make_referrer_rules.py; do not edit.",
        '#include "referrer_http_header_parser/impl/referrerlist.h"',
        "",
        "namespace referrer_http_header_parser_impl {",
        "",
        "void ReferrerList::initReferrerInfoList()",
        "{",
        f"    m_referrerInfoList.reserve({len(rows)});",
    ]
    for name, display_name, pattern, params, kind in rows:
        lines.append(f"    add({cpp_string(name)}, {cpp_string(display_name)}, {cpp_string(pattern)}, "
                     f"{cpp_string(params)}, ReferrerHttpHeader::{kind});")
    lines += ["}", "", "} // namespace referrer_http_header_parser_impl", ""]
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
