#!/usr/bin/env python3
"""Composes a sample board (floors, frame, waffles, pieces, cages) into one SVG so the look can be
judged as a whole, in colour and in greyscale:
    python3 tools/assets/board_preview.py OUT.svg
    tools/assets/preview.sh OUT.png 1 0 0 light OUT.svg@1080x1200"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art.out import ASSETS  # noqa: E402
from art.svg import Svg, embed  # noqa: E402

GRID = [
    "..RGBY..",
    ".PYRGBO.",
    "RGwBYPOR",
    "BY#PRGcB",
    "ObG.mRYP",
    "GRY.1PBG",
    ".BPGx7O.",
    "..RYBG..",
]
CODES = {"R": "Cookies/red", "G": "Cookies/green", "B": "Cookies/blue", "Y": "Cookies/yellow",
         "P": "Cookies/purple", "O": "Cookies/orange", "w": "Cookies/rainbow", "#": "Items/chocolate_3",
         "c": "Cookies/blue_column_breaker", "b": "Cookies/orange_bomb_breaker", "m": "Items/marshmallow",
         "1": "Items/gingerbread_2", "x": "Cookies/yellow_x_breaker", "7": "Items/collectible_7"}
WAFFLES = {(2, 1): 1, (2, 2): 2, (3, 1): 3}
CAGES = {(5, 5), (1, 3)}


class Loaded:
    def __init__(self, path):
        text = open(path).read()
        m = re.match(r'<svg[^>]*viewBox="([^"]+)"[^>]*>(?:<defs>(.*?)</defs>)?(.*)</svg>', text, re.S)
        self.view = tuple(float(v) for v in m.group(1).split())
        self.defs = re.findall(r"<(?:linear|radial)Gradient.*?</(?:linear|radial)Gradient>", m.group(2) or "", re.S)
        self.body = [m.group(3)]


def sprite_of(template):
    node = json.load(open(os.path.join(ASSETS, template + ".json")))
    return node["sprite"]["image"], node["sprite"]["size"]


def main(dest):
    rows, cols = len(GRID), len(GRID[0])
    ppu = 120
    svg = Svg(1080, 1200, (0, 0, 1080, 1200))
    svg.rect(0, 0, 1080, 1200, fill=svg.lin([(0, "#ffc9dc"), (1, "#ffb26b")]))
    n = [0]

    def put(template, wx, wy, rot=0):
        img, (w, h) = sprite_of(template)
        pic = Loaded(os.path.join(ASSETS, img + ".svg"))
        n[0] += 1
        cx, cy = 540 + wx * ppu, 600 - wy * ppu
        embed(svg, pic, cx - w * ppu / 2, cy - h * ppu / 2, w * ppu, h * ppu, f"p{n[0]}", rotate=rot)

    def sq(i, j):
        return 0 <= i < rows and 0 <= j < cols and GRID[i][j] != "."

    x0, y0 = -0.48 * (cols - 1), 0.48 * (rows - 1)
    pos = lambda i, j: (x0 + 0.96 * j, y0 - 0.96 * i)
    for i in range(rows):
        for j in range(cols):
            if sq(i, j):
                put("Prefabs/PlayScene/TileLayer/" + ("LightTile" if (i + j) % 2 == 0 else "DarkTile"), *pos(i, j))
    base = "Prefabs/PlayScene/TileLayer/"
    for i in range(rows):
        for j in range(cols):
            if not sq(i, j):
                continue
            x, y = pos(i, j)
            b = 0.55
            if not sq(i - 1, j):
                name = "top_" + ("left_bevel_" if sq(i - 1, j - 1) else "top_" if sq(i, j - 1) else "left_corner_") + \
                       ("right_bevel" if sq(i - 1, j + 1) else "top" if sq(i, j + 1) else "right_corner")
                put(base + "Top/" + name, x, y + b)
            if not sq(i + 1, j):
                name = "bottom_" + ("left_bevel_" if sq(i + 1, j - 1) else "bottom_" if sq(i, j - 1) else "left_corner_") + \
                       ("right_bevel" if sq(i + 1, j + 1) else "bottom" if sq(i, j + 1) else "right_corner")
                put(base + "Bottom/" + name, x, y - b)
            if not sq(i, j - 1):
                name = "left_" + ("top_bevel_" if sq(i - 1, j - 1) else "left_" if sq(i - 1, j) else "top_corner_") + \
                       ("bottom_bevel" if sq(i + 1, j - 1) else "left" if sq(i + 1, j) else "bottom_corner")
                put(base + "Left/" + name, x - b, y)
            if not sq(i, j + 1):
                name = "right_" + ("top_bevel_" if sq(i - 1, j + 1) else "right_" if sq(i - 1, j) else "top_corner_") + \
                       ("bottom_bevel" if sq(i + 1, j + 1) else "right" if sq(i + 1, j) else "bottom_corner")
                put(base + "Right/" + name, x + b, y)
    for (i, j), k in WAFFLES.items():
        put(f"Prefabs/Items/waffle_{k}", *pos(i, j))
    for i in range(rows):
        for j in range(cols):
            c = GRID[i][j]
            if c in CODES:
                put("Prefabs/" + CODES[c], *pos(i, j))
    for i, j in CAGES:
        put("Prefabs/Items/cage_1", *pos(i, j))
    open(dest, "w").write(str(svg))


if __name__ == "__main__":
    main(sys.argv[1])
