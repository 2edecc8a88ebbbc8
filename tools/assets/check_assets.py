#!/usr/bin/env python3
"""Checks the generated assets: every catalogue path and border piece has its template, every
picture a template names exists, cakes and clips are all there, and no SVG uses what nanosvg
cannot draw (filters, text, clip paths, <use>, gradient coordinates given as bare fractions).
    python3 tools/assets/check_assets.py      (exit 1 and a list on any problem)"""

import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
A = os.path.join(ROOT, "assets")
COLORS = ["blue", "green", "orange", "purple", "red", "yellow"]
problems = []


def catalogue():
    t = ["Prefabs/PlayScene/Node", "Prefabs/PlayScene/Mask", "Prefabs/PlayScene/UI/StarGold",
         "Prefabs/MapScene/Loading Image", "Prefabs/Cookies/rainbow", "Prefabs/Items/marshmallow",
         "Prefabs/Items/gingerbread_generic", "Prefabs/Items/rock_candy_generic", "Prefabs/Items/collectible_box",
         "Prefabs/Items/column_row_breaker", "Prefabs/Items/generic_bomb_breaker", "Prefabs/Items/generic_x_breaker",
         "Prefabs/Items/cage_1", "Effects/Rainbow", "Effects/Moves Ring", "Effects/Marshmallow Explosion",
         "Effects/Chocolate Explosion", "Effects/Booster Active", "Effects/StarExplode", "Effects/2D_Firework_01"]
    t += [f"Prefabs/PlayScene/TileLayer/{n}" for n in ("LightTile", "DarkTile", "NoneTile")]
    for c in COLORS:
        t.append(f"Prefabs/Cookies/{c}")
        t += [f"Prefabs/Cookies/{c}_{k}_breaker" for k in ("bomb", "column", "row", "x")]
        cap = c.capitalize()
        t += [f"Effects/Cookie Explosion ({cap})", f"Effects/Explosion ({cap})", f"Effects/Striped ({cap})"]
    for n in range(1, 7):
        t += [f"Prefabs/Items/gingerbread_{n}", f"Prefabs/Items/chocolate_{n}", f"Prefabs/Items/rock_candy_{n}",
              f"StripeAnim/StripeAnim{n}", f"StripeAnim/BigStripeAnim{n}"]
    t += [f"Prefabs/Items/collectible_{n}" for n in range(1, 21)]
    t += [f"Prefabs/Items/waffle_{n}" for n in range(1, 4)]
    sides = {"Top": ("top", "left", "right", "top"), "Bottom": ("bottom", "left", "right", "bottom"),
             "Left": ("left", "top", "bottom", "left"), "Right": ("right", "top", "bottom", "right")}
    for folder, (first, a, b, straight) in sides.items():
        for s2 in (f"{a}_bevel_", f"{straight}_", f"{a}_corner_"):
            for s3 in (f"{b}_bevel", straight, f"{b}_corner"):
                t.append(f"Prefabs/PlayScene/TileLayer/{folder}/{first}_{s2}{s3}")
    return t


def images_of(node, out):
    for key in ("sprite", "image", "particles"):
        # An empty picture is filled in by the code at run time (a target slot, a touch area).
        if key in node and node[key].get("image"):
            out.append(node[key]["image"])
    for c in node.get("children", []):
        images_of(c, out)
    if "include" in node:
        out.append(("template", node["include"]))


def main():
    for path in catalogue():
        if not os.path.isfile(os.path.join(A, path + ".json")):
            problems.append(f"missing template {path}")
    for n in range(1, 11):
        for k in range(1, 5):
            if not os.path.isfile(os.path.join(A, f"Cakes/cake_{n}_{k}.svg")):
                problems.append(f"missing cake cake_{n}_{k}")
    templates = 0
    for dirpath, _, files in os.walk(A):
        for fn in files:
            full = os.path.join(dirpath, fn)
            rel = os.path.relpath(full, A)
            if fn.endswith(".json") and not rel.startswith(("config", "Sprites")):
                templates += 1
                node = json.load(open(full))
                if "name" not in node:
                    problems.append(f"{rel}: no name")
                refs = []
                images_of(node, refs)
                for r in refs:
                    if isinstance(r, tuple):
                        if not os.path.isfile(os.path.join(A, r[1] + ".json")):
                            problems.append(f"{rel}: includes missing {r[1]}")
                    elif not any(os.path.isfile(os.path.join(A, r + e)) for e in (".svg", ".png")):
                        problems.append(f"{rel}: missing picture {r}")
            if fn.endswith(".svg"):
                text = open(full).read()
                for bad in ("<filter", "<text", "<clipPath", "<use", "<mask", "<image"):
                    if bad in text:
                        problems.append(f"{rel}: uses {bad}")
                for g in re.findall(r"<(?:linear|radial)Gradient[^>]*>", text):
                    if "userSpaceOnUse" in g:
                        continue
                    for v in re.findall(r'(?:x1|x2|y1|y2|cx|cy|r|fx|fy)="([^"]+)"', g):
                        if not v.endswith("%"):
                            problems.append(f"{rel}: gradient coordinate {v} is not a percentage")
    print(f"checked {templates} templates")
    if problems:
        print("\n".join(sorted(set(problems))))
        return 1
    print("all assets present and drawable")
    return 0


if __name__ == "__main__":
    sys.exit(main())
