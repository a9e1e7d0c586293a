#!/usr/bin/env bash
# Runs the console against the local test service's demo account: installs the
# packages, builds, starts the service with a lively account, stores a profile
# "demo" that signs in by itself (its password in a private Secret Service) and
# starts the console in a throw-away home folder. Everything it starts ends, and
# everything it writes is removed, when the console ends.
# The console's warnings and errors show in the terminal.
# --check: on a virtual X server, waits until the window reads "Online", then ends.
# --debug-log: the terminal shows the console's whole log, debug lines included.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVORA_BUILD_DIR:-$here/build}"
check=0
log_option=--log-to-console
for argument in "$@"; do
    case "$argument" in
        --check) check=1 ;;
        --debug-log) log_option=--log-to-console=debug ;;
        *) echo "usage: $0 [--check] [--debug-log]" >&2; exit 2 ;;
    esac
done

"$here/scripts/setup-deps.sh"
source "$here/scripts/build-settings.sh"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" "${talvora_configure_flags[@]}"
cmake --build "$build" --target TalvoraConsole talvora_seed_profile --parallel "$(nproc)"

# Debian's interpreter, which setup-deps installs, where it is: a version
# manager's wrapper in front of it on the PATH can take seconds to start.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

work="$(mktemp -d)" # mode 0700
service=""
cleanup() {
    if [ -n "$service" ]; then
        kill "$service" 2>/dev/null || true
        wait "$service" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The service prints one JSON line (its addresses and the demo account), then runs
# until its standard input ends. It starts while the X server, the session bus
# and the keyring start; the session reads its line from descriptor 4.
mkfifo "$work/service-in" "$work/service-out"
(cd "$here" && exec "$python" -m test_service --demo --json --exit-with-stdin < "$work/service-in" > "$work/service-out" 2> "$work/service.log") &
service=$!
exec 3> "$work/service-in"
exec 4< "$work/service-out"

# Inside a private session bus: a keyring of its own, the profile, then the console.
cat > "$work/session.sh" <<'INNER'
set -euo pipefail
exec 3>&- # the service's input stays with the script that ends it
printf '\n' | gnome-keyring-daemon --foreground --unlock --components=secrets > "$WORK/keyring.log" 2>&1 4<&- &
keyring=$!
trap 'kill "$keyring" 2>/dev/null || true' EXIT
if ! IFS= read -r -t 60 info <&4; then
    echo "The test service did not start:" >&2
    cat "$WORK/service.log" >&2
    exit 1
fi
exec 4<&-
# One interpreter reads the line: the service's variables (NAME=value), then
# the demo account's company, operator login and password, one a line.
{
    while IFS= read -r assignment && [ -n "$assignment" ]; do
        export "${assignment?}"
    done
    IFS= read -r company
    IFS= read -r login
    IFS= read -r password
} < <("$PYTHON" -c '
import json, sys
d = json.loads(sys.argv[1])
for name, value in d["env"].items():
    print("%s=%s" % (name, value))
print()
print(d["demo"]["company"])
print(d["demo"]["operator_login"])
print(d["demo"]["password"])
' "$info")
unset info
echo "Demo account: $company, operator $login (password kept in a private Secret Service)"
for _ in $(seq 1 500); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
        string:org.freedesktop.secrets 2>/dev/null | grep -q "true" && break
    sleep 0.02
done
printf '%s\n' "$password" | "$BUILD/bin/talvora_seed_profile" "$LOG_OPTION" demo "$company" "$login"
unset password
if [ "$CHECK" = 1 ]; then
    "$BUILD/bin/TalvoraConsole" > "$WORK/console.log" 2>&1 &
    console=$!
    for _ in $(seq 1 600); do
        if xdotool search --onlyvisible --name " - Online\$" > /dev/null 2>&1; then
            echo "The console is signed in: $(xdotool search --onlyvisible --name ' - Online$' getwindowname | head -1)"
            kill "$console"
            wait "$console" || true
            exit 0
        fi
        kill -0 "$console" 2>/dev/null || break
        sleep 0.1
    done
    echo "The console did not come online:" >&2
    tail -30 "$WORK/console.log" >&2
    kill "$console" 2>/dev/null || true
    exit 1
fi
exec "$BUILD/bin/TalvoraConsole"
INNER
export WORK="$work" BUILD="$build" CHECK="$check" LOG_OPTION="$log_option" PYTHON="$python"
run=(dbus-run-session -- bash "$work/session.sh")
# The console draws nothing with OpenGL: without the server's GLX neither the
# server nor the console loads the software renderer at start (half a second).
[ "$check" = 1 ] && run=("$here/scripts/with-xvfb.sh" -s "-screen 0 1280x1024x24 -extension GLX" "${run[@]}")
status=0
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-xcb}" "${run[@]}" || status=$?
exit "$status"
