#!/usr/bin/env python3
"""Writes <pch>.sum, which ccache hashes in place of a precompiled header.

The binary of a precompiled header holds the paths of the build folder it was
made in, so the same headers compiled in two checkouts would never share a
cached object. The checksum covers what decides the binary's meaning instead:
the compiler, flags and header list (the inputs file the build writes) and the
contents of every header it read (from its dependency file, or from Ninja's
record of it once Ninja has taken the file in), by path outside the build
folder and by content alone inside it.

    pch_checksum.py <pch> <inputs> [<ninja>]
"""

import hashlib
import os
import re
import subprocess
import sys


def dependencies(depfile):
    """The prerequisites of a make-style dependency file, in order."""
    with open(depfile, encoding="utf-8") as f:
        text = f.read().replace("\\\n", " ")
    _, _, prerequisites = text.partition(": ")
    paths = []
    current = ""
    tokens = prerequisites.split(" ")
    for token in tokens:
        if not token.strip():
            continue
        if token.endswith("\\"):  # an escaped blank inside a path
            current += token[:-1] + " "
            continue
        paths.append((current + token).strip())
        current = ""
    return paths


def recorded_dependencies(ninja, pch):
    """The dependencies Ninja recorded for `pch` (it deletes the file)."""
    output = subprocess.run([ninja, "-t", "deps", os.path.relpath(pch)], check=True, capture_output=True, text=True).stdout
    lines = output.splitlines()
    if not lines or "(VALID)" not in lines[0]:
        sys.exit("pch_checksum.py: Ninja holds no dependencies of " + pch)
    return [line.strip() for line in lines[1:] if line.strip()]


def main():
    pch, inputs = sys.argv[1], sys.argv[2]
    build = os.path.dirname(os.path.dirname(os.path.abspath(inputs)))  # above the talvora_pch folder
    if os.path.exists(pch + ".d"):
        paths = dependencies(pch + ".d")
    else:
        paths = recorded_dependencies(sys.argv[3], pch)
    digest = hashlib.sha256()
    with open(inputs, "rb") as f:
        # A prefix map names the checkout's folder; what it maps to is what
        # reaches the binary, as ccache hashes it too.
        digest.update(re.sub(rb"(-f(?:file|debug|macro)-prefix-map=)[^=;\s]*=", rb"\1=", f.read()))
    for path in paths:
        absolute = os.path.abspath(path)
        inside = absolute.startswith(build + os.sep)
        digest.update(b"\0" + (b"build" if inside else absolute.encode()) + b"\0")
        with open(absolute, "rb") as f:
            digest.update(f.read())
    temporary = pch + ".sum.tmp"
    with open(temporary, "w", encoding="ascii") as f:
        f.write(digest.hexdigest() + "\n")
    os.replace(temporary, pch + ".sum")


if __name__ == "__main__":
    main()
