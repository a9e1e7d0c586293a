#!/usr/bin/env python3
"""Writes triangle-up.svg and triangle-down.svg into canned_responses_dialog_impl/:
a filled isosceles triangle with a black outline in a 531.74 x 460.5 view box,
pointing up and down (the show/hide button of the editor panel draws them in
its own colours). Drawn here; no outside source.

    python3 tools/make_triangles.py
"""

import pathlib

WIDTH = 531.74
HEIGHT = 460.5
OUTLINE = 20  # keeps the outline inside the view box


def triangle(points):
    path = " L".join(f"{x:g} {y:g}" for x, y in points)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH:g} {HEIGHT:g}">\n'
        f'  <path d="M{path} Z" fill="#000000" stroke="#000000" stroke-width="{OUTLINE}" stroke-linejoin="round"/>\n'
        "</svg>\n"
    )


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "canned_responses_dialog_impl"
    m = OUTLINE / 2
    top, bottom, left, right, middle = m, HEIGHT - m, m, WIDTH - m, WIDTH / 2
    (out / "triangle-up.svg").write_text(triangle([(middle, top), (right, bottom), (left, bottom)]), encoding="utf-8")
    (out / "triangle-down.svg").write_text(triangle([(left, top), (right, top), (middle, bottom)]), encoding="utf-8")


if __name__ == "__main__":
    main()
