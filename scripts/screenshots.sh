#!/usr/bin/env bash
# Builds the screenshot gallery and photographs every registered state, light and
# dark, on a virtual X server: build/screenshots/<component>/<state>-light.png and
# -dark.png. Options are passed to the program (e.g. --only qtaux_widgets_base).
# The pictures show the fonts of scripts/setup-deps.sh alone, as the tests see
# them (cmake/TalvoraTestFonts.cmake), whatever else the machine has.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVORA_BUILD_DIR:-$here/build}"
source "$here/scripts/build-settings.sh"

[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" "${talvora_configure_flags[@]}"
cmake --build "$build" --target screenshot_gallery --parallel "$(nproc)"
rm -rf "$build/screenshots"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" FONTCONFIG_FILE="$build/test-fonts/fonts.conf" \
    "$here/scripts/with-xvfb.sh" -s "-screen 0 1600x1200x24" "$build/bin/screenshot_gallery" --out "$build/screenshots" "$@"
