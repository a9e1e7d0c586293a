#!/usr/bin/env bash
# Draws the console's own product art and builds the application icon:
#   main_window/resources/main-window-icon.svg      the window icon (16 x 16)
#   main_window/resources/about-dialog-header.svg   the About dialog's wordmark
#   operator_console_app/resources/operator_console_app.ico
# The dark-mode code recolours the icon's "#FFFFFF" and "#010101" and the
# wordmark's "#202020" by their literal text: keep those strings as they are.
# Needs rsvg-convert (Debian librsvg2-bin) and icotool (Debian icoutils).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app="$here/../operator_console_app"

cat > "$here/resources/main-window-icon.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <rect x="0.5" y="0.5" width="15" height="15" rx="3.6" ry="3.6" fill="#FFFFFF"/>
  <path d="M2.6 4.4 C2.6 3.4 3.4 2.6 4.4 2.6 H11.6 C12.6 2.6 13.4 3.4 13.4 4.4 V9.2 C13.4 10.2 12.6 11 11.6 11 H7.4 L4.4 13.5 V11 C3.4 11 2.6 10.2 2.6 9.2 Z" fill="#F37221"/>
  <circle cx="5.4" cy="6.8" r="0.95" fill="#010101"/>
  <circle cx="8" cy="6.8" r="0.95" fill="#010101"/>
  <circle cx="10.6" cy="6.8" r="0.95" fill="#010101"/>
</svg>
SVG

cat > "$here/resources/about-dialog-header.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="301.9" height="61.1" viewBox="0 0 301.9 61.1">
  <path d="M4 12 C4 7.6 7.6 4 12 4 H44 C48.4 4 52 7.6 52 12 V34 C52 38.4 48.4 42 44 42 H24 L12 53 V42 C7.6 42 4 38.4 4 34 Z" fill="#F37221"/>
  <circle cx="17" cy="23" r="3.6" fill="#202020"/>
  <circle cx="28" cy="23" r="3.6" fill="#202020"/>
  <circle cx="39" cy="23" r="3.6" fill="#202020"/>
  <text x="64" y="36" font-family="DejaVu Sans" font-weight="bold" font-size="33" fill="#202020">Talvora</text>
  <rect x="199" y="28" width="8" height="8" rx="1.5" fill="#F37221"/>
  <text x="65" y="56" font-family="DejaVu Sans" font-size="11.5" letter-spacing="2.4" fill="#202020">OPERATOR CONSOLE</text>
</svg>
SVG

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for size in 16 32 48 256; do
    rsvg-convert -w "$size" -h "$size" "$here/resources/main-window-icon.svg" -o "$work/icon-$size.png"
done
mkdir -p "$app/resources"
icotool -c -o "$app/resources/operator_console_app.ico" "$work"/icon-16.png "$work"/icon-32.png "$work"/icon-48.png -r "$work"/icon-256.png
