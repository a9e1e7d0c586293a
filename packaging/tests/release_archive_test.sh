#!/usr/bin/env bash
# The release archive: CPack makes it as scripts/package.sh does; live update's
# installer unpacks it beside a console installed in a home folder, and the
# console it installed starts with the archive's version.
# Usage: release_archive_test.sh <build folder> <version> <talvora_install_release_archive>
set -uo pipefail
build="$1"
version="$2"
install_release_archive="$3"
source "$(dirname "$0")/common.sh"
release="${version%.*}"
name="TalvoraConsole-$release"

"${CPACK_COMMAND:-cpack}" -G TGZ --config "$build/CPackConfig.cmake" -B "$work/packages" > "$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(tail -20 "$work/cpack.log")"
archive="$work/packages/$name.tar.gz"
[ -f "$archive" ] || fail "no $archive: $(ls "$work/packages")"
outside="$(tar -tzf "$archive" | grep -v "^$name/" | head -3)"
[ -z "$outside" ] || fail "entries outside $name/: $outside"

prefix="$work/home/.local"
install_tree "$prefix"
installed="$prefix/lib/talvora-console/bin/TalvoraConsole"
program="$("$install_release_archive" "$archive" "$installed" 2>&1)" || fail "the archive was not installed: $program"
[ "$program" = "$prefix/lib/$name/bin/TalvoraConsole" ] || fail "installed $program, expected $prefix/lib/$name/bin/TalvoraConsole"
expect_version "$program" "$version"
# The dictionaries came as files: a link out of the tree would have been refused.
dictionary="$prefix/lib/$name/Resources/lex/English (USA)/en_US.dic"
[ -f "$dictionary" ] && [ ! -L "$dictionary" ] || fail "no dictionary file $dictionary"
cmp -s "$dictionary" /usr/share/hunspell/en_US.dic || fail "$dictionary is not the system's dictionary"
echo "PASS"
