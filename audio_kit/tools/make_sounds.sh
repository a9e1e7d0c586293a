#!/usr/bin/env bash
# Synthesises the ten notification cues into audio_kit/sound/ with sox and
# checks their format. Run by hand when a cue changes; the WAV files are kept
# in the tree, so building needs no sox.
#
#   audio_kit/tools/make_sounds.sh [output folder]
#
# Every cue is 16-bit stereo PCM at 44100 Hz with a 16-byte "fmt " chunk, so
# that its "data" chunk starts on a 4-byte boundary.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../sound}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fmt=(-r 44100 -c 2 -b 16 -e signed-integer)

# tone <file> <seconds> <frequency> [<overtone frequency> [<effects...>]]: one
# sine note, with its overtone mixed in, in both channels, with a short attack
# and a decaying tail.
tone() {
    local file="$1" length="$2" frequency="$3"
    local overtone=()
    [ $# -ge 4 ] && overtone=(synth "$length" sine mix "$4")
    shift $(($# < 4 ? $# : 4))
    sox -n "${fmt[@]}" "$work/$file" synth "$length" sine "$frequency" "${overtone[@]}" "$@" \
        fade q 0.005 "$length" "$(awk "BEGIN { print $length * 0.6 }")" gain -n -8
}

silence() {
    sox -n "${fmt[@]}" "$work/$1" trim 0 "$2"
}

# cue <name> <parts...>: the parts played one after the other.
cue() {
    local name="$1"
    shift
    local parts=()
    for p in "$@"; do parts+=("$work/$p"); done
    sox "${parts[@]}" "${fmt[@]}" "$out/$name.wav"
}

# Message: a two-tone chime.
tone m1.wav 0.12 880 1760
tone m2.wav 0.28 1320 2640
cue message m1.wav m2.wav

# New visitor: a bright rising fifth.
tone v1.wav 0.14 784
tone v2.wav 0.34 1175
cue new-visitor-alert v1.wav v2.wav

# Calls: a ring pattern of a warbling pair of tones.
tone ring.wav 0.4 480 620 tremolo 20 90
silence gap.wav 0.2
silence pause.wav 0.6
cue operator-call ring.wav gap.wav ring.wav
cue visitor-call ring.wav gap.wav ring.wav pause.wav ring.wav gap.wav ring.wav

# System message: one soft bell.
tone system-message.wav 0.4 740 1110
cp "$work/system-message.wav" "$out/system-message.wav"

# Colleagues' presence: a rising triad online, falling offline, two falling
# notes for away.
tone c.wav 0.12 523
tone e.wav 0.12 659
tone g.wav 0.12 784
tone gl.wav 0.26 784
tone cl.wav 0.26 523
cue operator-online c.wav e.wav gl.wav
cue operator-offline g.wav e.wav cl.wav
tone a1.wav 0.14 659
tone a2.wav 0.3 494
cue operator-away a1.wav a2.wav

# Alarms: short buzzes, under a second each.
sox -n "${fmt[@]}" "$work/buzz.wav" synth 0.18 square 220 fade q 0.005 0.18 0.02 gain -n -10
silence short.wav 0.08
cue not-online-alarm buzz.wav short.wav buzz.wav short.wav buzz.wav
sox -n "${fmt[@]}" "$work/warble.wav" synth 0.6 sawtooth 330 tremolo 12 100 fade q 0.01 0.6 0.1 gain -n -10
cp "$work/warble.wav" "$out/unstable-channel-alarm.wav"

python3 "$here/check_sounds.py" "$out"
