#!/usr/bin/env python3
"""Checks the notification cues: each is RIFF/WAVE integer PCM, 16-bit stereo
at 44100 Hz, with a 16-byte "fmt " chunk and its "data" chunk on a 4-byte
boundary; the alarms last at most 1 s and the visitor call at most 4 s.

    check_sounds.py <sound folder>
"""
import struct
import sys
from pathlib import Path

CUES = {
    "message": None,
    "new-visitor-alert": None,
    "operator-call": None,
    "system-message": None,
    "visitor-call": 4.0,
    "operator-online": None,
    "operator-offline": None,
    "operator-away": None,
    "not-online-alarm": 1.0,
    "unstable-channel-alarm": 1.0,
}


def chunks(data):
    pos = 12
    while pos + 8 <= len(data):
        tag, size = struct.unpack_from("<4sI", data, pos)
        yield tag, pos, size
        pos += 8 + size + (size & 1)


def check(path, longest):
    data = path.read_bytes()
    problems = []
    if data[0:4] != b"RIFF" or data[8:12] != b"WAVE":
        return ["not a RIFF/WAVE file"]
    found = {tag: (pos, size) for tag, pos, size in chunks(data)}
    if b"fmt " not in found or b"data" not in found:
        return ["no 'fmt ' or 'data' chunk"]
    fmt_pos, fmt_size = found[b"fmt "]
    data_pos, data_size = found[b"data"]
    if fmt_size != 16:
        problems.append(f"'fmt ' chunk is {fmt_size} bytes, not 16")
    if data_pos % 4 != 0:
        problems.append(f"'data' chunk at offset {data_pos}, not 4-aligned")
    tag, channels, rate, _, _, bits = struct.unpack_from("<HHIIHH", data, fmt_pos + 8)
    if (tag, channels, rate, bits) != (1, 2, 44100, 16):
        problems.append(f"format tag {tag}, {channels} channels, {rate} Hz, {bits} bits")
    seconds = data_size / (channels * bits // 8) / rate if channels and bits and rate else 0
    if longest is not None and seconds > longest:
        problems.append(f"lasts {seconds:.3f} s, more than {longest} s")
    return problems


def main():
    folder = Path(sys.argv[1])
    failed = False
    for name, longest in CUES.items():
        path = folder / f"{name}.wav"
        problems = check(path, longest) if path.exists() else ["missing"]
        for problem in problems:
            print(f"{path}: {problem}", file=sys.stderr)
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
