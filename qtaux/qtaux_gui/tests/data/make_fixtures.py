#!/usr/bin/env python3
"""Writes the image fixtures of the qtaux_gui tests: sample.png (16x16, opaque
red) and sample-@2x.png (32x32, opaque blue), so a test can tell which
variant was taken by its colour and size."""
import os
import struct
import zlib


def write_png(path, size, rgb):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    row = b"\x00" + bytes(rgb) * size
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(row * size, 9)))
        f.write(chunk(b"IEND", b""))


here = os.path.dirname(os.path.abspath(__file__))
write_png(os.path.join(here, "sample.png"), 16, (255, 0, 0))
write_png(os.path.join(here, "sample-@2x.png"), 32, (0, 0, 255))
