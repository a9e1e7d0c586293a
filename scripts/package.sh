#!/usr/bin/env bash
# Builds the console's release packages in build-package/ (override with
# TALVORA_PACKAGE_BUILD_DIR) and puts them into its packages/ folder:
#   talvora-console_<version>_<architecture>.deb  the Debian package
#   TalvoraConsole-<major.minor.patch>.tar.gz     the release archive that the
#       update server offers and live update installs beside the installed console
# Then checks that the Debian package depends on the package of every library
# the program links, and checks it with lintian at every level, failing on a
# hardening tag.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVORA_PACKAGE_BUILD_DIR:-$here/build-package}"
source "$here/scripts/build-settings.sh"

# dpkg-buildflags and dpkg-shlibdeps come with dpkg-dev.
"$here/scripts/setup-deps.sh" dpkg-dev lintian
# Debian's hardening flags: stack protector, _FORTIFY_SOURCE=2, format
# checks, relocations read-only and bound at start. The build's own
# -ffile-prefix-map (CMakeLists.txt) stands for Debian's path maps, which
# would name the folder this script runs in. Line tables only: the packages
# carry the program stripped.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath,-fixdebugpath"
cppflags="$(dpkg-buildflags --get CPPFLAGS)"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$cppflags $(dpkg-buildflags --get CFLAGS)" \
    -DCMAKE_CXX_FLAGS="$cppflags $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DTALVORA_BUILD_BENCHMARKS=OFF
cmake --build "$build" --parallel "$(nproc)" --target TalvoraConsole talvora_packaging_files
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB && cpack -G TGZ)
deb="$(ls "$build"/packages/talvora-console_*.deb)"
dpkg-deb --info "$deb"

# The written dependencies name the package of every library the program links.
shlibs="$(mktemp -d)"
trap 'rm -rf "$shlibs"' EXIT
mkdir "$shlibs/debian"
printf 'Source: talvora-console\n\nPackage: talvora-console\nArchitecture: any\n' > "$shlibs/debian/control"
needed="$(cd "$shlibs" && dpkg-shlibdeps -O "$build/bin/TalvoraConsole" 2> /dev/null | sed 's/^shlibs:Depends=//')"
depends=", $(dpkg-deb -f "$deb" Depends), "
missing=""
while read -r package; do
    [[ "$depends" == *", $package "* || "$depends" == *", $package,"* ]] || missing+=" $package"
done < <(tr ',' '\n' <<< "$needed" | sed 's/^ *//; s/ .*//')
[ -z "$missing" ] || { echo "The Debian package does not depend on:$missing (packaging/CMakeLists.txt)" >&2; exit 1; }

# Every level lintian knows (the hardening tags are errors, warnings and,
# for fortified calls, information); a tag the package overrides is shown as
# such ("O:"), with its reason (packaging/lintian-overrides), and passes; an
# override that no longer meets its tag fails, so that no stale reason stays.
lintian --display-info --display-experimental --pedantic --show-overrides "$deb" | tee "$shlibs/lintian.log" || true
if grep -Eq "^[EWIPX]: .*(hardening-|unused-override|mismatched-override)" "$shlibs/lintian.log"; then
    echo "lintian reports a hardening tag or an override that meets no tag" >&2
    exit 1
fi
ls -l "$build/packages/"*.deb "$build/packages/"*.tar.gz
