#!/usr/bin/env python3
"""Writes tests/data/user_agents.tsv: the User-Agent headers of the benchmark and of
the test that checks that the analysis gives the same results as before.

Usage: make_ua_corpus.py USER_AGENTS_JSON CRAWLERS_JSON OUTPUT

USER_AGENTS_JSON is dist/user-agents.json of the npm package user-agents: a sample
of real browser headers, one record per visit. Each distinct header becomes one row
whose count is how often it occurs there; the benchmark parses each row that many
times, so its mix is the sample's.
CRAWLERS_JSON is crawler-user-agents.json of the npm package crawler-user-agents:
the first example header of each robot entry becomes a row with the count 0 (checked
by the test, not part of the timed mix).

The result columns stay empty; fill them with
  bench_user_agent_http_header_parser --write-results OUTPUT
after checking that the rules give what they should.
"""
import json
import sys
from collections import Counter

HEADER = """\
# User-Agent headers and what the analysis makes of them.
# Columns: count in the benchmark mix (0: checked only), header, browser name,
# browser version, OS name, OS version.
# Written by tools/make_ua_corpus.py; result columns by the benchmark's --write-results.
"""


def usable(header):
    return header and header == header.strip() and not any(c in header for c in "\t\r\n")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        visits = [record["userAgent"] for record in json.load(f)]
    with open(sys.argv[2], encoding="utf-8") as f:
        crawlers = json.load(f)

    counts = Counter(visits)
    rows = []
    seen = set()
    for header in visits:
        if header in seen or not usable(header):
            continue
        seen.add(header)
        rows.append((counts[header], header))
    for entry in crawlers:
        instances = [h for h in entry.get("instances", []) if usable(h)]
        if instances and instances[0] not in seen:
            seen.add(instances[0])
            rows.append((0, instances[0]))

    with open(sys.argv[3], "w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER)
        for count, header in rows:
            out.write(f"{count}\t{header}\t\t\t\t\n")


if __name__ == "__main__":
    main()
