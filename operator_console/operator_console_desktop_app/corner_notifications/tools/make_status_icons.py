#!/usr/bin/env python3
"""Writes the coloured status icons of the alerts: the eleven corner
notification icons (a disc with a white glyph) and the five tray icons (a
rounded square with a glyph). Every drawing is ours, on a 16 x 16 view box;
the colours are the console's fixed alert colours.

    make_status_icons.py [repository root]
"""

import pathlib
import sys

HEADER = '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'
FOOTER = '</svg>\n'

NOTIFICATION_GREY = "#B8C2C9"
WHITE = "#FFFFFF"

# White glyphs drawn over a disc of radius 7.5 centred at (8, 8).
PERSON = (
    '<circle cx="8" cy="5.6" r="2.3" fill="{c}"/>'
    '<path d="M3.9 12.6 C4.3 10 5.9 8.9 8 8.9 C10.1 8.9 11.7 10 12.1 12.6 Z" fill="{c}"/>'
)
GLYPHS = {
    "person": PERSON,
    "person-plus": (
        '<circle cx="6.8" cy="5.8" r="2.1" fill="{c}"/>'
        '<path d="M3 12.4 C3.4 10 4.9 9 6.8 9 C8.7 9 10.2 10 10.6 12.4 Z" fill="{c}"/>'
        '<path d="M12 4.6 V8.6 M10 6.6 H14" stroke="{c}" stroke-width="1.3" stroke-linecap="round" fill="none"/>'
    ),
    "headset": PERSON + (
        '<path d="M5 6 C5 3.2 11 3.2 11 6" stroke="{c}" stroke-width="1.1" fill="none"/>'
        '<rect x="4.3" y="5.4" width="1.4" height="2.2" rx="0.6" fill="{c}"/>'
        '<rect x="10.3" y="5.4" width="1.4" height="2.2" rx="0.6" fill="{c}"/>'
    ),
    "message": (
        '<path d="M4 4.5 H12 A1 1 0 0 1 13 5.5 V9.8 A1 1 0 0 1 12 10.8 H7.4 L5 12.8 V10.8 H4 '
        'A1 1 0 0 1 3 9.8 V5.5 A1 1 0 0 1 4 4.5 Z" fill="{c}"/>'
    ),
    "file": (
        '<path d="M5 3.3 H9.2 L11.4 5.5 V12.7 H5 Z" fill="{c}"/>'
        '<path d="M9.2 3.3 V5.5 H11.4" stroke="{bg}" stroke-width="0.7" fill="none"/>'
    ),
    "info": (
        '<circle cx="8" cy="4.7" r="1.1" fill="{c}"/>'
        '<rect x="7.1" y="6.7" width="1.8" height="5.6" rx="0.5" fill="{c}"/>'
    ),
    "check": '<path d="M4.6 8.3 L7 10.7 L11.5 5.6" stroke="{c}" stroke-width="1.7" stroke-linecap="round" stroke-linejoin="round" fill="none"/>',
    "cross": '<path d="M5.3 5.3 L10.7 10.7 M10.7 5.3 L5.3 10.7" stroke="{c}" stroke-width="1.7" stroke-linecap="round" fill="none"/>',
}

# (file, disc colour, glyph), in the order the component loads them.
NOTIFICATION_ICONS = [
    ("new-visitor-icon.svg", NOTIFICATION_GREY, "person-plus"),
    ("message-icon.svg", NOTIFICATION_GREY, "message"),
    ("operator-icon.svg", NOTIFICATION_GREY, "headset"),
    ("operator-online-icon.svg", "#80C808", "headset"),
    ("operator-offline-icon.svg", "#D74426", "headset"),
    ("operator-away-icon.svg", "#FCC000", "headset"),
    ("visitor-icon.svg", NOTIFICATION_GREY, "person"),
    ("file-icon.svg", NOTIFICATION_GREY, "file"),
    ("info-icon.svg", NOTIFICATION_GREY, "info"),
    ("offline-icon.svg", NOTIFICATION_GREY, "cross"),
    ("online-icon.svg", NOTIFICATION_GREY, "check"),
]


def notification_icon(disc, glyph):
    body = '<circle cx="8" cy="8" r="7.5" fill="%s"/>' % disc
    body += GLYPHS[glyph].format(c=WHITE, bg=disc)
    return HEADER + body + "\n" + FOOTER


# The tray glyph: a speech bubble with two lines of text. The connecting frames
# draw the bubble as an outline and swap the colours of the two lines.
BUBBLE = "M4 3.5 H12 A1.5 1.5 0 0 1 13.5 5 V9.5 A1.5 1.5 0 0 1 12 11 H7.5 L5 13 V11 H4 A1.5 1.5 0 0 1 2.5 9.5 V5 A1.5 1.5 0 0 1 4 3.5 Z"
LINE_1 = "M5 6 H11"
LINE_2 = "M5 8.5 H9.5"


def tray_icon(square, glyph, line_1, line_2, outline):
    body = '<rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="%s"/>' % square
    if outline:
        body += '<path d="%s" stroke="%s" stroke-width="1.1" stroke-linejoin="round" fill="none"/>' % (BUBBLE, glyph)
    else:
        body += '<path d="%s" fill="%s"/>' % (BUBBLE, glyph)
    body += '<path d="%s" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % (LINE_1, line_1)
    body += '<path d="%s" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % (LINE_2, line_2)
    return HEADER + body + "\n" + FOOTER


TRAY_ICONS = [
    ("connecting1.svg", tray_icon("#A0A0A0", "#404040", "#404040", "#F0F0F0", True)),
    ("connecting2.svg", tray_icon("#A0A0A0", "#404040", "#F0F0F0", "#404040", True)),
    ("away.svg", tray_icon("#665500", "#FFDA00", "#665500", "#665500", False)),
    ("offline.svg", tray_icon("#C0C0C0", "#404040", "#C0C0C0", "#C0C0C0", False)),
    ("online.svg", tray_icon("#296800", "#58FF00", "#296800", "#296800", False)),
]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[4])
    app = root / "operator_console" / "operator_console_desktop_app"
    notifications = app / "corner_notifications" / "resources"
    tray = app / "system_tray_icon" / "resources"
    for folder in (notifications, tray):
        folder.mkdir(parents=True, exist_ok=True)
    for name, disc, glyph in NOTIFICATION_ICONS:
        (notifications / name).write_text(notification_icon(disc, glyph))
    for name, svg in TRAY_ICONS:
        (tray / name).write_text(svg)


if __name__ == "__main__":
    main()
