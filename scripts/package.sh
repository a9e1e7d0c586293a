#!/usr/bin/env bash
# Builds the console's release packages in build-package/ (override with
# TALVORA_PACKAGE_BUILD_DIR) and puts them into its packages/ folder:
#   talvora-console_<version>_<architecture>.deb  the Debian package
#   TalvoraConsole-<major.minor.patch>.tar.gz     the release archive that the
#       update server offers and live update installs beside the installed console
# Then checks the Debian package with lintian.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVORA_PACKAGE_BUILD_DIR:-$here/build-package}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/talvora-ccache}"

# dpkg-shlibdeps finds the packages of the libraries the program links.
"$here/scripts/setup-deps.sh" dpkg-dev lintian
# The compiler flags of scripts/test.sh, so that the compiler cache serves
# this build too; the packages carry the program stripped. The program is
# linked with its relocations read-only at start.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro,-z,now" \
    -DTALVORA_BUILD_BENCHMARKS=OFF
cmake --build "$build" --parallel "$(nproc)" --target TalvoraConsole talvora_packaging_files
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB && cpack -G TGZ)
deb="$(ls "$build"/packages/talvora-console_*.deb)"
dpkg-deb --info "$deb"
lintian --info "$deb" || true
ls -l "$build/packages/"*.deb "$build/packages/"*.tar.gz
