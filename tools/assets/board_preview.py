#!/usr/bin/env python3
"""Composes a sample board (floors, frame, waffles, pieces, cages) into one SVG so the look can be
judged as a whole, in colour and in greyscale:
    python3 tools/assets/board_preview.py OUT.svg [--screen]
    tools/assets/preview.sh OUT.png 1 0 0 light OUT.svg@1080x1200     (--screen: @1080x1920)"""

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


def picture(svg, image, x, y, w, h, n):
    """A canvas picture centred at (x, y) in canvas pixels from the top left."""
    n[0] += 1
    embed(svg, Loaded(os.path.join(ASSETS, image + ".svg")), x - w / 2, y - h / 2, w, h, f"c{n[0]}")


def main(dest, screen=False):
    rows, cols = len(GRID), len(GRID[0])
    ppu = 120
    n = [0]
    if screen:
        # The whole play screen: board centre 1.5 units below the canvas centre.
        svg = Svg(1080, 1920, (0, 0, 1080, 1920))
        picture(svg, "Sprites/Play/Background/bg_0", 540, 960, 1080, 1920, n)
        picture(svg, "Sprites/Play/Background/top_0", 540, 180, 1080, 360, n)
        picture(svg, "Sprites/UI/Play/top_bar", 540, 150, 1080, 300, n)
        picture(svg, "Sprites/UI/Play/moves_badge", 540, 140, 220, 220, n)
        picture(svg, "Sprites/UI/Play/target_panel", 250, 360, 420, 142, n)
        for k, img in enumerate(("Sprites/Pieces/Cookies/red", "Sprites/Pieces/Items/chocolate_3", "Sprites/Pieces/Items/collectible_7")):
            picture(svg, img, 140 + k * 110, 355, 90, 90, n)
        picture(svg, "Sprites/UI/Bars/gauge_half_frame", 860, 150, 300, 165, n)
        picture(svg, "Sprites/UI/Bars/gauge_half_fill", 860, 150, 300, 165, n)
        picture(svg, "Cakes/cake_1_2", 860, 170, 150, 150, n)
        picture(svg, "Sprites/UI/Play/booster_bar", 540, 1800, 1080, 240, n)
        for k, icon in enumerate(("booster_hammer", "booster_row", "booster_column", "booster_colour", "booster_oven")):
            x = 140 + k * 200
            picture(svg, "Sprites/UI/Play/booster_slot", x, 1810, 170, 170, n)
            picture(svg, "Sprites/UI/Icons/" + icon, x, 1805, 120, 120, n)
            picture(svg, "Sprites/UI/Badges/badge_red" if k < 3 else "Sprites/UI/Badges/badge_green", x + 55, 1745, 56, 56, n)
            if k == 4:
                picture(svg, "Sprites/UI/Play/booster_lock", x, 1810, 170, 170, n)
        picture(svg, "Sprites/Characters/Coco/whole", 900, 390, 200, 240, n)
        oy = 960 + 1.5 * ppu - 600
    else:
        svg = Svg(1080, 1200, (0, 0, 1080, 1200))
        svg.rect(0, 0, 1080, 1200, fill=svg.lin([(0, "#ffc9dc"), (1, "#ffb26b")]))
        oy = 0

    def put(template, wx, wy, rot=0):
        img, (w, h) = sprite_of(template)
        pic = Loaded(os.path.join(ASSETS, img + ".svg"))
        n[0] += 1
        cx, cy = 540 + wx * ppu, 600 + oy - wy * ppu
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
    main(sys.argv[1], "--screen" in sys.argv)
