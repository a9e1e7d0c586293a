#!/usr/bin/env bash
# The release archive: CPack makes it as scripts/package.sh does, with the
# copyright file and copies of the dictionaries. Live update's installer
# installs it beside an older console installed in a home folder, where an
# earlier attempt left its folder; from then on the installed command and the
# desktop entry start the new console, the older one stays one step back and
# the one before it goes; the new console refuses its own version. Once the
# prefix cannot be written by the operator, the offer of a later version tells
# to install it the way this one was installed instead of downloading it.
# Usage: release_archive_test.sh <build folder> <version> <talvora_install_release_archive>
set -uo pipefail
build="$1"
version="$2"
live_update="$3"
source "$(dirname "$0")/common.sh"
release="${version%.*}"
name="TalvoraConsole-$release"

"${CPACK_COMMAND:-cpack}" -G TGZ --config "$build/CPackConfig.cmake" -B "$work/packages" > "$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(tail -20 "$work/cpack.log")"
archive="$work/packages/$name.tar.gz"
[ -f "$archive" ] || fail "no $archive: $(ls "$work/packages")"
outside="$(tar -tzf "$archive" | grep -v "^$name/" | head -3)"
[ -z "$outside" ] || fail "entries outside $name/: $outside"
tar -xzOf "$archive" "$name/copyright" > "$work/copyright" && grep -q "^Copyright: Talvora" "$work/copyright" \
    || fail "no copyright file in the archive"

# This build stands for the newer release: the installed console is replaced
# by an older one, which reports its version as the program does, and an
# update before it lies beside it.
prefix="$work/home/.local"
install_tree "$prefix"
lib="$prefix/lib"
older_program() {
    mkdir -p "$lib/$1/bin"
    printf '#!/bin/sh\necho "TalvoraConsole %s"\n' "$2" > "$lib/$1/bin/TalvoraConsole"
    chmod 755 "$lib/$1/bin/TalvoraConsole"
}
older_program talvora-console 7.0.1.1
older_program TalvoraConsole-7.0.0 7.0.0.1
command="$prefix/bin/talvora-console"
entry="$prefix/share/applications/com.talvora.TalvoraConsole.desktop"
# The desktop entry's Exec as a desktop runs it.
desktop_exec="$(sed -n 's/^Exec=//p' "$entry")"
eval "set -- $desktop_exec"
desktop_program="$1"
expect_version "$command" 7.0.1.1
expect_version "$desktop_program" 7.0.1.1
# A console stopped before it started the update it had installed is offered it again.
tar -xzf "$archive" -C "$lib" && touch "$lib/$name/earlier-attempt"

program="$("$live_update" "$archive" "$lib/talvora-console/bin/TalvoraConsole" 7.0.1.1 2>&1)" \
    || fail "the archive was not installed: $program"
[ "$program" = "$lib/$name/bin/TalvoraConsole" ] || fail "installed $program, expected $lib/$name/bin/TalvoraConsole"
[ ! -e "$lib/$name/earlier-attempt" ] || fail "the earlier attempt's folder was kept instead of replaced"
expect_version "$command" "$version"
expect_version "$desktop_program" "$version"
consoles="$(LC_ALL=C ls "$lib" | tr '\n' ' ')"
[ "$consoles" = "$name talvora-console " ] || fail "expected the new console and the one before it in $lib, found: $consoles"
# The dictionaries came as files: a link out of the tree would have been refused.
dictionary="$lib/$name/Resources/lex/English (USA)/en_US.dic"
[ -f "$dictionary" ] && [ ! -L "$dictionary" ] || fail "no dictionary file $dictionary"
cmp -s "$dictionary" /usr/share/hunspell/en_US.dic || fail "$dictionary is not the system's dictionary"

# The same version once more, from the console it installed: refused, the
# folder it runs from left as it is.
touch "$lib/$name/running"
again="$("$live_update" "$archive" "$program" "$version" 2>&1)" && fail "the same version was installed again: $again"
expected="Refused: the setup file holds version $release, which is not newer than the running version $release"
[ "$again" = "$expected" ] || fail "the second install of $name said: $again"
[ -e "$lib/$name/running" ] || fail "the running console's folder was replaced"
expect_version "$command" "$version"
consoles="$(LC_ALL=C ls "$lib" | tr '\n' ' ')"
[ "$consoles" = "$name talvora-console " ] || fail "after the second install, expected the same consoles in $lib, found: $consoles"

# A prefix the operator cannot write: root writes anywhere, so the operator
# is another user there.
chmod a-w "$lib" "$prefix/bin"
on_exit+=("chmod u+w '$lib' '$prefix/bin'")
as_operator=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work" "$work/home"
    as_operator=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
offered="$("${as_operator[@]}" env HOME="$work/home" QT_QPA_PLATFORM=offscreen "$live_update" --offer 9.1.0 "$program" 2> "$work/offer.log")" \
    || fail "the offer failed: $(cat "$work/offer.log")"
# A tree installed by hand, not a package: installed again the way it was.
advice="This installation of Operator Console cannot update itself, because its folder cannot be written. Please install version 9.1.0 the way this one was installed."
[ "$(head -2 <<< "$offered")" = "no download
Close" ] || fail "the read-only install was offered: $offered"
grep -qF "$advice" <<< "$offered" || fail "the read-only install was not told how to update: $offered"
echo "PASS"
