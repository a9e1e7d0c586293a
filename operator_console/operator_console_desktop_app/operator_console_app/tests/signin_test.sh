#!/usr/bin/env bash
# Signing in and out from the window, as an operator does, against the local test
# service on a real X server: Ctrl+Shift+L opens the login dialog, the password is
# typed, Return signs in over HTTPS; Ctrl+Shift+L signs out; Ctrl+Q ends the console.
# Usage: signin_test.sh <repository root> <TalvoraConsole> <talvora_seed_profile>
set -uo pipefail
root="$1" console="$2" seed="$3"
# Waits are margins, stretched on a slow machine by the suite's time factor.
factor="${TALVORA_TEST_TIME_FACTOR:-1}"
# The interpreter the build found (the test service and the checks of its answers).
python="${TALVORA_PYTHON3:-python3}"
work="$(mktemp -d)"
service="" app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    if [ -n "$service" ]; then
        kill "$service" 2>/dev/null
        wait "$service" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
# No session bus to start: without an address libdbus would fork the console
# to run dbus-launch, and in the sanitizers' build that copy can hang first.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-bus"
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
password="Pw-$RANDOM-sEcReT-$RANDOM"

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do [ -f "$log" ] && { echo "--- $log"; tail -30 "$log"; }; done
    exit 1
}

window_named() {
    local id
    for _ in $(seq 1 $((300 * factor))); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

control() { # method path [json]
    "$python" - "$control_url" "$@" <<'PY'
import json, os, sys, urllib.request
base, method, path = sys.argv[1:4]
data = sys.argv[4].encode() if len(sys.argv) > 4 else None
request = urllib.request.Request(base + path, data=data, method=method, headers={"Content-Type": "application/json"})
print(urllib.request.urlopen(request, timeout=10 * int(os.environ.get("TALVORA_TEST_TIME_FACTOR", "1"))).read().decode())
PY
}

mkfifo "$work/service-in" "$work/service-out"
(cd "$root" && exec "$python" -m test_service --json --exit-with-stdin < "$work/service-in" > "$work/service-out" 2> "$work/service.log") &
service=$!
exec 3> "$work/service-in"
exec 4< "$work/service-out"
IFS= read -r -t $((60 * factor)) info <&4 || fail "the test service did not start"
control_url="$("$python" -c 'import json, sys; print(json.loads(sys.argv[1])["control_url"])' "$info")"
while IFS= read -r assignment; do
    export "${assignment?}"
done < <("$python" -c 'import json, sys; [print("%s=%s" % kv) for kv in json.loads(sys.argv[1])["env"].items()]' "$info")
control POST /control/accounts \
    "{\"company\": \"acme\", \"operators\": [{\"login\": \"op\", \"password\": \"$password\", \"nickname\": \"Op\"}]}" > /dev/null \
    || fail "the account was not made"

# The profile knows the logins but not the password, and waits for the operator.
"$seed" --without-password --log-to-console=debug acme acme op > "$work/seed.log" 2>&1 || fail "the profile was not stored"

"$console" > "$work/console.log" 2>&1 &
app=$!
window="$(window_named '^op - acme - Offline')" || fail "no window titled 'op - acme - Offline'"

# No window manager here: give the window the keyboard as a click would.
xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+shift+l
# Time for the login dialog to open and take the keyboard.
sleep "$factor"
# The dialog opens on the account field; the password comes two fields later.
xdotool key --window "$window" Tab Tab
xdotool type --window "$window" --delay 20 "$password"
xdotool key --window "$window" Return
window_named '^op - acme - Online' > /dev/null || fail "the console did not sign in"

sent="$(control GET /control/sent)"
"$python" - "$sent" <<'PY' || fail "no OPLOGIN over HTTPS: $sent"
import json, sys
commands = [c for c in json.loads(sys.argv[1])["items"] if c.get("kind") == "command" and c.get("name") == "OPLOGIN"]
sys.exit(0 if commands and all(c.get("scheme") == "https" for c in commands) else 1)
PY

xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+shift+l
window_named '^op - acme - Offline' > /dev/null || fail "the console did not sign out"
sent="$(control GET /control/sent)"
"$python" -c 'import json, sys; sys.exit(0 if any(c.get("name") == "OPLOGOUT" for c in json.loads(sys.argv[1])["items"]) else 1)' "$sent" \
    || fail "no OPLOGOUT: $sent"

xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+q
for _ in $(seq 1 $((150 * factor))); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not end the console"
wait "$app"
code=$?
app=""
[ "$code" -eq 0 ] || fail "the console ended with $code after Ctrl+Q"

violations="$(control GET /control/violations)"
[ "$("$python" -c 'import json, sys; print(len(json.loads(sys.argv[1])["items"]))' "$violations")" = 0 ] || fail "violations: $violations"
# The whole log was written (to standard error, debug lines included, as the profile asks), so its silence on
# the password means something.
grep -q "Network state transition from" "$work/console.log" || fail "the console logged nothing"
grep -qF "$password" "$work/console.log" "$work/seed.log" && fail "the password reached the log"
echo "PASS"
