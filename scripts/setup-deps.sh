#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running the console needs,
# and the packages named as arguments.
set -euo pipefail
packages=(
    clang-16 lld-16 libclang-rt-16-dev llvm-16 cmake ninja-build ccache python3 openssl git
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-5compat-dev qt6-multimedia-dev
    libgl-dev libhunspell-dev libsecret-1-dev libavutil-dev libswresample-dev libxss-dev libarchive-dev libcurl4-openssl-dev
    xvfb xauth clang-format-14
    libpulse-dev pulseaudio
    fonts-noto-color-emoji fonts-dejavu-core fonts-noto-cjk dbus-daemon
    hunspell-en-us hunspell-de-de
    qt6-translations-l10n librsvg2-bin icoutils xdotool gnome-keyring
    desktop-file-utils appstream x11-utils
    "$@"
)
# One query for all of them: run before every build and demo, it must cost
# next to nothing when everything is installed. (A package the system does not
# know at all is missing too; dpkg-query then names it and fails.)
declare -A installed=()
while IFS=$'\t' read -r name status; do
    [ "$status" = installed ] && installed["$name"]=1
done < <(dpkg-query -W -f='${Package}\t${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
