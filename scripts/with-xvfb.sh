#!/usr/bin/env bash
# Runs a command on a virtual X server of its own and ends the server with it.
# Usage: with-xvfb.sh [-s "server arguments"] command [arguments...]
#
# The server picks a free display number itself (-displayfd) and reports it
# once it accepts connections, so any number of these can start side by side
# without two of them taking the same display. Only clients that hold the
# cookie written into a throw-away authority file get in.
set -uo pipefail

server_args="-screen 0 1280x1024x24"
if [ "${1:-}" = "-s" ]; then
    server_args="$2"
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s \"server arguments\"] command [arguments...]" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX")" || exit 1
server="" command=""
cleanup() {
    local pid
    for pid in $command $server; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server loads every cookie of the file whatever display it names; the
# clients' entry for the real display is added once the number is known.
cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
export XAUTHORITY="$work/Xauthority"
: > "$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie" || exit 1

mkfifo "$work/display"
# shellcheck disable=SC2086 # the server arguments are a list split on blanks, as xvfb-run's -s
Xvfb -displayfd 3 -nolisten tcp -auth "$XAUTHORITY" $server_args 3> "$work/display" 2> "$work/server.log" &
server=$!
number=""
IFS= read -r -t 30 number < "$work/display"
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "with-xvfb.sh: the X server did not start" >&2
    cat "$work/server.log" >&2
    exit 1
fi
export DISPLAY=":$number"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" || exit 1

# In the background, so that a signal to this script ends the command (through
# cleanup) at once instead of after it.
"$@" <&0 &
command=$!
wait "$command"
status=$?
command=""
# A failed command may have failed for the server's sake: say what it said.
if [ "$status" -ne 0 ] && [ -s "$work/server.log" ]; then
    echo "--- the X server's log (display $DISPLAY)" >&2
    cat "$work/server.log" >&2
fi
exit "$status"
