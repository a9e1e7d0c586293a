#!/usr/bin/env bash
# The console as a process on a real X server: its command line, the first
# window, quitting with Ctrl+Q, and a second start while the first runs.
# Usage: process_test.sh <TalvoraConsole>
set -uo pipefail
console="$1"
# Waits are margins, stretched on a slow machine by the suite's time factor.
factor="${TALVORA_TEST_TIME_FACTOR:-1}"
work="$(mktemp -d)"
first=""
cleanup() {
    [ -n "$first" ] && kill "$first" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A store, a temporary folder (the single-instance channel) and a runtime
# folder of its own, so no other console and no developer's settings meet it.
export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
# No session bus to start: without an address libdbus would fork the console
# to run dbus-launch, and in the sanitizers' build that copy can hang first.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-bus"
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Nothing leaves the machine: every address the console may ask at start refuses at once.
refused="127.0.0.1:9"
export TALVORA_DISPATCH_HOSTS="$refused,$refused,127.0.0.1,$refused,$refused"
export TALVORA_WEB_API_URL="https://$refused" TALVORA_UPDATE_URL="https://$refused"

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do [ -f "$log" ] && { echo "--- $log"; tail -20 "$log"; }; done
    exit 1
}

# The exit code and output of the console run with the given arguments, as on
# a machine without any display.
expect_exit() {
    local expected="$1"
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$console" "$@" > "$work/cmdline.log" 2>&1
    local code=$?
    [ "$code" -eq "$expected" ] || fail "'$*' exited with $code, expected $expected: $(cat "$work/cmdline.log")"
}

window_named() {
    local pattern="$1" id
    for _ in $(seq 1 $((200 * factor))); do
        id="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

window_gone() {
    for _ in $(seq 1 $((200 * factor))); do
        xdotool search --onlyvisible --name "$1" > /dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

wait_for_end() {
    for _ in $(seq 1 $((150 * factor))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

expect_exit 0 --version
grep -Eq '^TalvoraConsole [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$' "$work/cmdline.log" || fail "--version printed: $(cat "$work/cmdline.log")"
for option in --help -h --bogus; do
    expect_exit 1 "$option"
    grep -q "Unknown option" "$work/cmdline.log" || fail "$option printed: $(cat "$work/cmdline.log")"
done
# The command line is answered before the settings or the keyring are touched.
[ -z "$(find "$HOME" -mindepth 1)" ] || fail "the command line left files in HOME: $(find "$HOME" -mindepth 1)"

"$console" > "$work/first.log" 2>&1 &
first=$!
window="$(window_named '^Offline')" || fail "no window titled Offline"
# A first start: 1024 x 600 device-independent pixels, at Qt's 96 logical dpi.
xdotool getwindowgeometry "$window" | grep -q "Geometry: 1365x800" \
    || fail "the first window is not 1024 x 600 dip: $(xdotool getwindowgeometry "$window")"

# A second start hands over to the first and ends; the first says so.
timeout $((30 * factor)) "$console" > "$work/second.log" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "the second start exited with $code"
grep -q "qt\\.core\\." "$work/second.log" && fail "the second start warned"
box="$(window_named 'Operator Console Already Running')" || fail "the first start showed no already-running box"
xdotool windowfocus --sync "$box"
xdotool key --window "$box" Return
window_gone 'Operator Console Already Running' || fail "the already-running box did not close"
# Its default button opens the profile manager.
window_named '^Profiles' > /dev/null || fail "the already-running box did not open the profile manager"

# As a click would, give the window the keyboard again: no window manager does it here.
xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+q
wait_for_end "$first" || fail "Ctrl+Q did not end the console"
wait "$first"
code=$?
first=""
[ "$code" -eq 0 ] || fail "the console ended with $code after Ctrl+Q"
# The fresh store's "default" profile opened, and opens at every start from now on.
grep -qx 'default\\general\\m_bAutostart=TRUE' "$XDG_CONFIG_HOME/Talvora/TalvoraConsole.conf" \
    || fail "the default profile is not marked to open at start"

# Full diagnostics show in the title; "autostart" starts as usual.
"$console" --autostart --diagnostics > "$work/diagnostics.log" 2>&1 &
first=$!
window="$(window_named '^FULL DIAGNOSTICS - Offline')" || fail "no window titled FULL DIAGNOSTICS - Offline"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+p
window_named '^Profiles' > /dev/null || fail "Ctrl+P did not open the profile manager"
# Quitting with the profile manager open closes it too.
xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+q
wait_for_end "$first" || fail "Ctrl+Q did not end the console started with --diagnostics"
wait "$first"
code=$?
first=""
[ "$code" -eq 0 ] || fail "the console started with --diagnostics ended with $code"
echo "PASS"
