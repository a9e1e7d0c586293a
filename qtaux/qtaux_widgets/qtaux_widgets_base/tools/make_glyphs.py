#!/usr/bin/env python3
"""Generates the toolkit's glyphs: 156 black line-art SVGs on a 16 x 16 view box,
the resource list of the bundle "qtaux_glyphs_impl" and the NOTICE.

The drawings come from two icon sets on npm, fetched with `npm pack` into a
scratch folder (nothing of them is kept but the converted shapes):
  lucide-static 1.87.0 (ISC), @tabler/icons 3.57.0 (MIT).

Usage: tools/make_glyphs.py [--packages DIR]
  DIR holds the unpacked packages (lucide-static-1.87.0/package, tabler-icons-3.57.0/package);
  without it they are fetched into a temporary folder.
The output is written to ../glyphs/ beside this script; CI does not run it.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import tarfile
import tempfile
import xml.etree.ElementTree as ET

LUCIDE = ("lucide-static", "1.87.0")
TABLER = ("@tabler/icons", "3.57.0")

# Every glyph the toolkit ships, in alphabetical order.
NAMES = """
accountSettings addUser admin applicationProfiles arrowDown arrowLeft arrowRight arrowUp asterisk blockUser
broadcast broom browseFiles bug calendar cancelLogin chat circleCheckMark circleCross circleExclamation
circleMinus circlePause circlePlus circleStart circleThreeVerticalDots circleThreeVerticalDotsFilled clearDisk
clearRam copyHyperlink copyImage copySelection copyText crashReport crescent cursorArrowFilled cut
developerOptions diagnostics diamond directoryService doubleArrowDown doubleArrowLeft doubleArrowRight
doubleArrowUp download edit editPicture editText exit eye eyeFilled file filter firebase flame folder headphones
headphonesFilled headsetAndCamera health history i18n information key language laptopAndSmartphone license
lightSwitch log login logout mailServer manageUsers microphone microphoneFilled minus move notification nudge
openHyperlink osIconAndroid osIconIOS osIconLinux osIconMacOS osIconUnknown osIconWindows paperClip password
passwordHide passwordShow paste permission phoneBusy phoneCallEnd phoneCallStart phoneOffHook phoneOffHookFilled
phoneOnHook phoneOnHookFilled photoCamera plus power pushNotification questionCircle quit redo reject
remoteAccess removeUser reply resetHash resetPassword saveFile screenShare scrum search selectAll sendFile
settings signal snippingTool soundWave speaker speakerFilled squareMinus squarePlus ssl stopwatch streaming sun
synchronize taskBoard testCase threeBarMenu threeDotMenu timeout trashCan trashCanCrossed udp unblockUser undo
update userName userProfile videoCamera videoCameraFilled volume0 volume1 volume2 volume3 webApiAccessToken
webApp windowClose windowMaximize windowRestore windowUndock
""".split()

# Source of each glyph: L = lucide-static, T = tabler outline, TF = tabler filled.
SOURCES = {
    "accountSettings": "L:user-cog", "addUser": "L:user-plus", "admin": "L:shield-user",
    "applicationProfiles": "L:id-card", "arrowDown": "L:chevron-down", "arrowLeft": "L:chevron-left",
    "arrowRight": "L:chevron-right", "arrowUp": "L:chevron-up", "asterisk": "L:asterisk",
    "blockUser": "L:user-x", "broadcast": "L:radio-tower", "broom": "L:brush-cleaning",
    "browseFiles": "L:folder-open", "bug": "L:bug", "calendar": "L:calendar", "cancelLogin": "TF:circle-x",
    "chat": "L:message-square", "circleCheckMark": "L:circle-check", "circleCross": "L:circle-x",
    "circleExclamation": "L:circle-alert", "circleMinus": "L:circle-minus", "circlePause": "L:circle-pause",
    "circlePlus": "L:circle-plus", "circleStart": "L:circle-play",
    "circleThreeVerticalDots": "T:dots-circle-horizontal", "circleThreeVerticalDotsFilled": "TF:dots-circle-horizontal",
    "clearDisk": "L:hard-drive", "clearRam": "L:memory-stick", "copyHyperlink": "L:link", "copyImage": "L:images",
    "copySelection": "L:text-select", "copyText": "L:copy", "crashReport": "L:file-warning", "crescent": "L:moon",
    "cursorArrowFilled": "TF:pointer", "cut": "L:scissors", "developerOptions": "L:code",
    "diagnostics": "L:stethoscope", "diamond": "L:diamond", "directoryService": "L:folder-tree",
    "doubleArrowDown": "L:chevrons-down", "doubleArrowLeft": "L:chevrons-left",
    "doubleArrowRight": "L:chevrons-right", "doubleArrowUp": "L:chevrons-up", "download": "L:download",
    "edit": "L:pencil", "editPicture": "T:photo-edit", "editText": "L:pencil-line", "exit": "L:log-out",
    "eye": "L:eye", "eyeFilled": "TF:eye", "file": "L:file", "filter": "L:funnel", "firebase": "T:brand-firebase",
    "flame": "L:flame", "folder": "L:folder", "headphones": "L:headphones", "headphonesFilled": "TF:headphones",
    "headsetAndCamera": "L:headset", "health": "L:heart-pulse", "history": "L:history", "i18n": "L:languages",
    "information": "L:info", "key": "L:key", "language": "L:globe", "laptopAndSmartphone": "L:monitor-smartphone",
    "license": "L:scroll-text", "lightSwitch": "L:toggle-left", "log": "L:logs", "login": "L:log-in",
    "logout": "L:log-out", "mailServer": "L:mail", "manageUsers": "L:users", "microphone": "L:mic",
    "microphoneFilled": "TF:microphone", "minus": "L:minus", "move": "L:move", "notification": "L:bell",
    "nudge": "L:vibrate", "openHyperlink": "L:external-link", "osIconAndroid": "T:brand-android",
    "osIconIOS": "T:brand-apple", "osIconLinux": "T:brand-debian", "osIconMacOS": "T:brand-finder",
    "osIconUnknown": "L:circle-help", "osIconWindows": "T:brand-windows", "paperClip": "L:paperclip",
    "password": "L:rectangle-ellipsis", "passwordHide": "L:eye-off", "passwordShow": "L:eye",
    "paste": "L:clipboard-paste", "permission": "L:shield-check", "phoneBusy": "L:phone-off",
    "phoneCallEnd": "T:phone-x", "phoneCallStart": "L:phone-call", "phoneOffHook": "L:phone-outgoing",
    "phoneOffHookFilled": "TF:phone-call", "phoneOnHook": "L:phone", "phoneOnHookFilled": "TF:phone",
    "photoCamera": "L:camera", "plus": "L:plus", "power": "L:power", "pushNotification": "L:bell-ring",
    "questionCircle": "L:circle-help", "quit": "L:x", "redo": "L:redo-2", "reject": "L:ban",
    "remoteAccess": "L:monitor-cog", "removeUser": "L:user-minus", "reply": "L:reply", "resetHash": "L:hash",
    "resetPassword": "L:key-round", "saveFile": "L:save", "screenShare": "L:screen-share", "scrum": "L:kanban",
    "search": "L:search", "selectAll": "L:square-dashed-mouse-pointer", "sendFile": "L:file-up",
    "settings": "L:settings", "signal": "L:signal", "snippingTool": "L:scissors-line-dashed",
    "soundWave": "L:audio-waveform", "speaker": "L:speaker", "speakerFilled": "TF:volume-4",
    "squareMinus": "L:square-minus", "squarePlus": "L:square-plus", "ssl": "L:lock", "stopwatch": "L:timer",
    "streaming": "L:cast", "sun": "L:sun", "synchronize": "L:refresh-cw", "taskBoard": "L:clipboard-list",
    "testCase": "L:flask-conical", "threeBarMenu": "L:menu", "threeDotMenu": "L:ellipsis", "timeout": "L:hourglass",
    "trashCan": "L:trash-2", "trashCanCrossed": "T:trash-x", "udp": "L:network", "unblockUser": "L:user-check",
    "undo": "L:undo-2", "update": "L:refresh-ccw", "userName": "L:user", "userProfile": "L:circle-user",
    "videoCamera": "L:video", "videoCameraFilled": "TF:video", "volume0": "L:volume-x", "volume1": "L:volume",
    "volume2": "L:volume-1", "volume3": "L:volume-2", "webApiAccessToken": "L:key-square", "webApp": "L:app-window",
    "windowClose": "L:x", "windowMaximize": "L:square", "windowRestore": "L:copy",
    "windowUndock": "L:picture-in-picture-2",
}

# Drawn rotated by a quarter turn: the source has its dots in a row.
ROTATED = {"circleThreeVerticalDots", "circleThreeVerticalDotsFilled"}
# Line drawings whose small closed shapes are filled as well (dots that must stay visible).
FILLED_DOTS = {"threeDotMenu"}
# Drawn in red, so the icon renderers never tint it.
RED = {"snippingTool"}
# Marks drawn at the height of a capital letter: strokes as wide as a filled
# shape's bars, since a line of the usual width would cover no pixel whole.
BOLD = {"asterisk"}

SVG_NS = "http://www.w3.org/2000/svg"


def fetch_packages(folder):
    for name, version in (LUCIDE, TABLER):
        subprocess.run(["npm", "pack", f"{name}@{version}", "--silent"], cwd=folder, check=True, stdout=subprocess.DEVNULL)
    for archive in folder.glob("*.tgz"):
        target = folder / archive.name[: -len(".tgz")]
        target.mkdir(exist_ok=True)
        with tarfile.open(archive) as tar:
            tar.extractall(target, filter="data")


def source_file(packages, source):
    kind, icon = source.split(":")
    if kind == "L":
        return packages / f"lucide-static-{LUCIDE[1]}" / "package" / "icons" / f"{icon}.svg"
    style = "filled" if kind == "TF" else "outline"
    return packages / f"tabler-icons-{TABLER[1]}" / "package" / "icons" / style / f"{icon}.svg"


def inner_elements(text):
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    start = re.search(r"<svg\b[^>]*>", text, flags=re.S)
    end = text.rfind("</svg>")
    if not start or end < 0:
        raise ValueError("not an svg document")
    inner = text[start.end() : end]
    # Tabler's invisible bounding box.
    inner = re.sub(r'<path stroke="none" d="M0 0h24v24H0z" fill="none"\s*/>', "", inner)
    inner = inner.replace("currentColor", "#000000")
    lines = [" ".join(line.split()) for line in inner.splitlines()]
    return [line for line in lines if line]


def glyph_svg(name, source, elements):
    filled = source.startswith("TF:")
    if filled:
        style = 'fill="#000000" stroke="none"'
    else:
        colour = "#FF0000" if name in RED else "#000000"
        fill = colour if name in FILLED_DOTS else "none"
        width = "4" if name in BOLD else "1.5"
        style = (f'fill="{fill}" stroke="{colour}" stroke-width="{width}" '
                 'stroke-linecap="round" stroke-linejoin="round"')
    body = "\n".join("    " + e for e in elements)
    if name in ROTATED:
        body = '    <g transform="rotate(90 12 12)">\n' + "\n".join("  " + l for l in body.splitlines()) + "\n    </g>"
    return (f'<svg xmlns="{SVG_NS}" viewBox="0 0 16 16">\n'
            f'  <g transform="scale(0.666667)" {style}>\n{body}\n  </g>\n</svg>\n')


def check(out_dir):
    files = sorted(p.stem for p in out_dir.glob("*.svg"))
    if files != sorted(NAMES) or len(files) != 156:
        sys.exit(f"glyph files do not match the list: {sorted(set(files) ^ set(NAMES))}")
    for path in out_dir.glob("*.svg"):
        root = ET.parse(path).getroot()
        if root.get("viewBox") != "0 0 16 16" or root.get("width") or root.get("height"):
            sys.exit(f"{path.name}: wrong view box or a size of its own")
    if "#FF0000" not in (out_dir / "snippingTool.svg").read_text():
        sys.exit("snippingTool must be drawn in #FF0000")


NOTICE = f"""Glyphs of the bundle "qtaux_glyphs_impl"

Generated by tools/make_glyphs.py from these icon sets (shapes converted to a
16 x 16 view box, strokes and fills set to black; see the script for the
mapping of each glyph to its source icon):

- Lucide, npm package lucide-static {LUCIDE[1]}, ISC License,
  Copyright (c) Lucide Icons and Contributors.
- Tabler Icons, npm package @tabler/icons {TABLER[1]}, MIT License,
  Copyright (c) 2020-2026 Pawel Kuna.

The full licence texts:

"""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--packages", type=pathlib.Path)
    args = parser.parse_args()

    if set(NAMES) != set(SOURCES) or len(NAMES) != 156:
        sys.exit(f"the source table does not cover the names: {sorted(set(NAMES) ^ set(SOURCES))}")

    out_dir = pathlib.Path(__file__).resolve().parent.parent / "glyphs"
    out_dir.mkdir(exist_ok=True)
    for old in out_dir.glob("*.svg"):
        old.unlink()

    with tempfile.TemporaryDirectory() as scratch:
        packages = args.packages
        if packages is None:
            packages = pathlib.Path(scratch)
            fetch_packages(packages)
        for name in NAMES:
            source = SOURCES[name]
            elements = inner_elements(source_file(packages, source).read_text(encoding="utf-8"))
            (out_dir / f"{name}.svg").write_text(glyph_svg(name, source, elements), encoding="utf-8")
        licences = ""
        for label, folder in (("Lucide", f"lucide-static-{LUCIDE[1]}"), ("Tabler Icons", f"tabler-icons-{TABLER[1]}")):
            licences += f"--- {label} ---\n" + (packages / folder / "package" / "LICENSE").read_text(encoding="utf-8").strip() + "\n\n"

    qrc = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/qtaux_glyphs_impl">']
    qrc += [f"    <file>{name}.svg</file>" for name in NAMES]
    qrc += ["</qresource>", "</RCC>", ""]
    (out_dir / "qtaux_glyphs_impl.qrc").write_text("\n".join(qrc), encoding="utf-8")
    (out_dir / "NOTICE").write_text(NOTICE + licences.rstrip() + "\n", encoding="utf-8")
    check(out_dir)
    print(f"{len(NAMES)} glyphs written to {out_dir}")


if __name__ == "__main__":
    main()
