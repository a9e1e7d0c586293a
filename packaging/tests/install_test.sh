#!/usr/bin/env bash
# The installed console. `cmake --install` lays it out twice: into a temporary
# DESTDIR with the Debian package's prefix /usr, and into a folder in a home
# folder whose path holds a blank. Each installed program starts from there
# with nothing of the build on any path and reports the build's version; each
# desktop entry and metainfo validates, the entry starting the installed command; the window the installed console opens
# carries the class its desktop entry names in StartupWMClass.
# Usage: install_test.sh <build folder> <version>
set -uo pipefail
build="$1"
version="$2"
source "$(dirname "$0")/common.sh"
app_id=com.talvora.TalvoraConsole

# <tree as written> <tree where it is installed>: bin/ and Resources/, the
# dictionaries linked to the system's.
check_tree() {
    local tree="$1" installed="$2" file link target
    [ -x "$tree/bin/TalvoraConsole" ] || fail "no program $tree/bin/TalvoraConsole"
    [ -f "$tree/Resources/Info.plist" ] || fail "no $tree/Resources/Info.plist"
    [ -d "$tree/Resources/fonts" ] || fail "no $tree/Resources/fonts"
    [ "$(ls "$tree/Resources/sound/"*.wav | wc -l)" -eq 10 ] || fail "not 10 sounds in $tree/Resources/sound"
    for file in en_US.aff en_US.dic; do
        link="Resources/lex/English (USA)/$file"
        [ -L "$tree/$link" ] || fail "$tree/$link is not a link"
        target="$(readlink "$tree/$link")"
        [ "${target:0:1}" = / ] || target="$installed/Resources/lex/English (USA)/$target"
        [ "$(realpath -m "$target")" = "$(realpath /usr/share/hunspell/$file)" ] \
            || fail "$tree/$link leads to $(readlink "$tree/$link"), not to the system's dictionary"
    done
}

# <share folder as written> <the installed command> <the desktop entry's Exec value>
check_desktop_files() {
    local share="$1" command="$2" exec="$3" size png
    local entry="$share/applications/$app_id.desktop"
    desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
    grep -qxF "Exec=$exec" "$entry" || fail "expected Exec=$exec in $entry, found $(grep '^Exec=' "$entry")"
    grep -qxF "TryExec=$command" "$entry" || fail "expected TryExec=$command in $entry, found $(grep '^TryExec=' "$entry")"
    appstreamcli validate --no-net --strict "$share/metainfo/$app_id.metainfo.xml" > "$work/appstream.log" 2>&1 \
        || fail "appstreamcli validate: $(cat "$work/appstream.log")"
    for size in 16 22 24 32 48 64 128 256 512; do
        # A PNG's signature, then its header's width and height.
        png="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        [ "$(od -An -tx1 -N24 "$png" 2>/dev/null | tr -d ' \n')" = "89504e470d0a1a0a0000000d49484452$(printf %08x%08x "$size" "$size")" ] \
            || fail "no ${size}x${size} icon $png"
    done
    [ -f "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
    gzip -t "$share/man/man1/talvora-console.1.gz" || fail "no manual page"
}

# As the Debian package lays it out.
root="$work/root"
DESTDIR="$root" install_tree /usr
check_tree "$root/usr/lib/talvora-console" /usr/lib/talvora-console
expect_version "$root/usr/lib/talvora-console/bin/TalvoraConsole" "$version"
expect_version "$root/usr/bin/talvora-console" "$version"
check_desktop_files "$root/usr/share" /usr/bin/talvora-console /usr/bin/talvora-console
[ -f "$root/usr/share/doc/talvora-console/copyright" ] || fail "no copyright file"

# In a home folder, without DESTDIR.
prefix="$work/home/My Programs"
install_tree "$prefix"
tree="$prefix/lib/talvora-console"
check_tree "$tree" "$tree"
expect_version "$tree/bin/TalvoraConsole" "$version"
check_desktop_files "$prefix/share" "$prefix/bin/talvora-console" "\"$prefix/bin/talvora-console\""

# The installed console's window, as the desktop groups it. Nothing leaves
# the machine: every address the console may ask at start refuses at once.
# Nor is there a session bus: without an address libdbus would fork the
# console to start one, and in the sanitizers' build that copy can hang
# before it runs dbus-launch, and the console with it.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")"
mkdir -p "$work/tmp" "$work/run" && chmod 700 "$work/run"
refused="127.0.0.1:9"
run_installed TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/run/no-bus" \
    TALVORA_DISPATCH_HOSTS="$refused,$refused,127.0.0.1,$refused,$refused" \
    TALVORA_WEB_API_URL="https://$refused" TALVORA_UPDATE_URL="https://$refused" \
    "$tree/bin/TalvoraConsole" > "$work/console.log" 2>&1 &
console=$!
on_exit+=("kill $console 2>/dev/null")
window=""
for _ in $(seq 1 "$(patience_for "$tree/bin/TalvoraConsole" 200)"); do
    window="$(xdotool search --onlyvisible --name '^Offline' 2>/dev/null | head -1)"
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the installed console showed no window: $(tail -20 "$work/console.log")"
class="$(xprop -id "$window" WM_CLASS)"
[[ "$class" == *", \"$wm_class\"" ]] || fail "the window's class is $class, the desktop entry names $wm_class"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+q
for _ in $(seq 1 "$(patience_for "$tree/bin/TalvoraConsole" 150)"); do
    kill -0 "$console" 2>/dev/null || break
    sleep 0.1
done
wait "$console" || fail "the installed console ended with $?: $(tail -20 "$work/console.log")"
echo "PASS"
