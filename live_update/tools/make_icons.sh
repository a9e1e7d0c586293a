#!/usr/bin/env bash
# Draws the two dialog icons of the live update from Lucide parts:
#   resources/live-update-dialog-icon.png                  153x129, a globe between two circular arrows
#   resources/update-is-ready-to-install-dialog-icon.png   157x158, an open carton with a disc
# Usage: tools/make_icons.sh <folder of the npm package lucide-static 1.87.0>
#   (npm pack lucide-static@1.87.0 && tar xzf lucide-static-1.87.0.tgz gives ./package)
# Needs rsvg-convert (Debian librsvg2-bin). The PNGs are committed; the build only packs them.
set -euo pipefail
lucide="${1:?usage: $0 <lucide-static package folder>}"
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/resources"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The drawing elements of one Lucide icon (everything inside its <svg> element).
parts() {
    local file="$lucide/icons/$1.svg"
    [ -f "$file" ] || { echo "missing $file" >&2; exit 1; }
    sed -n '/^>$/,/^<\/svg>/p' "$file" | sed '1d;$d'
}

cat > "$work/live-update-dialog-icon.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="153" height="129" viewBox="0 0 153 129">
  <g transform="translate(16.5 4.5) scale(5)" fill="none" stroke="#F37221" stroke-width="1.6"
     stroke-linecap="round" stroke-linejoin="round">
$(parts refresh-cw)
  </g>
  <circle cx="76.5" cy="64.5" r="25" fill="#DCEEFB"/>
  <g transform="translate(46.5 34.5) scale(2.5)" fill="none" stroke="#168ACD" stroke-width="1.6"
     stroke-linecap="round" stroke-linejoin="round">
$(parts globe)
  </g>
</svg>
SVG

cat > "$work/update-is-ready-to-install-dialog-icon.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="157" height="158" viewBox="0 0 157 158">
  <g transform="translate(6 20) scale(5.5)" fill="#F2D7AE" stroke="#8B5A2B" stroke-width="1.3"
     stroke-linecap="round" stroke-linejoin="round">
$(parts package-open)
  </g>
  <g transform="translate(92 2) scale(2.6)" stroke="#4F5D6B" stroke-width="1.2"
     stroke-linecap="round" stroke-linejoin="round">
    <circle cx="12" cy="12" r="10" fill="#E4E9EE"/>
    <g fill="none">
$(parts disc-3 | grep -v 'r="10"')
    </g>
  </g>
</svg>
SVG

rsvg-convert -w 153 -h 129 -o "$out/live-update-dialog-icon.png" "$work/live-update-dialog-icon.svg"
rsvg-convert -w 157 -h 158 -o "$out/update-is-ready-to-install-dialog-icon.png" "$work/update-is-ready-to-install-dialog-icon.svg"
