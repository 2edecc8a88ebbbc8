"""Writes assets/README.md: what exists, where, and at what size, so screen builders find it."""

import json
import os
import re

from . import out

INTRO = """# Cookie Cascade assets

The pictures and the piece, tile, effect and character templates are generated; the screens'
templates are made by hand and survive a regeneration (the generator removes only the files it
wrote last time, listed in `tools/assets/generated-files.txt`): `Prefabs/Popups`, `Prefabs/Ads`,
`Prefabs/Store`, `Prefabs/Dialogs`, `Prefabs/MapScene`, `Prefabs/PlayScene/Help`, `Prefabs/Scenes`,
and `Fonts/`, `Demo/`, `config/`.

    python3 tools/assets/make_art.py      # pictures (SVG) and templates (JSON), deterministic
    bash tools/assets/make_sounds.sh      # sound clips (OGG, sox)
    python3 tools/assets/check_assets.py  # quick look: catalogue paths, border pieces, SVGs nanosvg can draw
    python3 tools/assets/board_preview.py /tmp/b.svg && tools/assets/preview.sh /tmp/b.png 1 0 0 light /tmp/b.svg@1080x1200
                                           # a sample board, drawn by the game's own SVG rasteriser
    cookie-cascade --screenshot-all DIR   # a PNG of every screen, popup, tutorial step and effect

The asset test (`tests/assets/`, part of `make test`) fails on any resource the game names that is
missing (catalogue, border pieces, level cakes, popups of both scenes, clips of the sound
controller), any template that does not parse, and any picture, font, clip or template a
template names that is not here. It also runs the screenshot tour into the build folder
(`build/<preset>/tests/assets/screenshots/all`) and checks every picture is drawn.

Change the art in `tools/assets/art/` (one palette in `palette.py`, one shading style in `style.py`),
never by hand in the generated folders: the next run overwrites them.

## Conventions

- A resource path has no extension: "Sprites/UI/Icons/coin" is `Sprites/UI/Icons/coin.svg`,
  "Prefabs/Cookies/blue" is the template `Prefabs/Cookies/blue.json`.
- Piece, tile, border and effect templates are in **world units** (1 unit = 120 px; a cell is 0.96,
  a cookie 0.86). Draw orders: floors 0, waffles 1, frame 2, pieces 10, cages and exit boxes 20,
  effects 30, flying star 40, booster props 45. Pieces carry `"collider": [0.96, 0.96]` and no
  components. To show a world-unit effect on the canvas, scale it by 120.
- Canvas templates and UI pictures are in **logical pixels** (canvas 1080 x 1920). The sizes below are
  the pictures' own sizes; SVGs are rasterised at the size drawn, so any size stays sharp.
- Nine-slice: panels and buttons are drawn for `"sliced"`: panels 64 (`panel_main`, `panel_blue`),
  40 (`panel_inner`), 48 (`panel_dark`, `panel_pill`); wide buttons 60, small buttons 44; bars 28.
- Template sprite sizes: cookies 0.86, line and X breakers 0.9, bomb breakers 0.92, rainbow 0.9,
  blockers and collectibles 0.86-0.92, waffles 0.94, floors and cage 0.96, exit box 0.9 x 0.675
  (centred on the cell below the collect cell), frame pieces 1.24 x 0.14 (top, bottom) or
  0.14 x 1.24 (left, right), placed at the floor's position plus `borderPosition` 0.55.
- Effects remove themselves with `{"type": "DestroyAfter"}`: explosions 1-1.2 s, beams 0.7 s,
  `Effects/2D_Firework_01` 12 s (it is replayed and removed by the board's firework sequence, which
  lasts about 10.5 s), `Effects/Booster Active` never (the code removes it). Every effect plays its
  clip "Play" (or "Pulse") on start. Glows are soft and coloured; nothing flashes more than twice a
  second.
- The row beam is the column beam (`StripeAnim/StripeAnimN`, 0.9 x 20 units; `BigStripeAnimN`
  2.9 x 20) turned 90 degrees by the code.
- Colour-blind symbols: `Sprites/Pieces/Symbols/symbol_N` (N = colour 1..6), a white disc with
  the colour's silhouette, shown as the child "ColourSymbol" (0.34 units, lower right) of every
  coloured piece while the setting "colorblind_on" is 1; the switch pictures of the settings popups
  are `Sprites/UI/Icons/colorblind_on` and `colorblind_off`.

## Map layout

`Sprites/Map/Grounds/ground_1` ... `ground_25` are 1080 x 1920 screens laid side by side (ground n
at x = (n - 1) x 1080 px); the hills, colours and the road run on across the edges. Five lands of
five grounds: strawberry meadow (1-5), caramel dunes (6-10), chocolate forest (11-15), ice-cream
mountains (16-20), cotton-candy sky (21-25, a castle at the end); colours blend from land to land.
`Sprites/Map/Grounds/layout.json` gives, per ground, the pixel position of each of its 20 level
buttons on the road (from the top left of that ground) and of its flag.

## Play scene bands

`Sprites/Play/Background/bg_J`, `top_J` and `sky_J` (J = 0..4) are the five bands of the board
background (levels 1-20, 21-40, ... of each hundred): full background, top strip, sky.

## Characters

`Prefabs/PlayScene/Characters/Coco` (chef bear) and `.../Pip` (baker bunny): canvas templates
300 x 360 px made of parts (Body, ArmLeft, ArmRight, Head with EyeLeft, EyeRight, MouthHappy,
MouthSad, Hat), each turning about its joint. Clips: "Idle" (default, loops), "Cheer", "Sad",
"Success". `Sprites/Characters/<Name>/whole` is the character in one picture.
"""

AUDIO = """
## Sounds

Clips are mono OGG at one loudness (RMS -20 dBFS, quieter for clicks and drops, peaks under -1 dBFS).
The clip slot of the sound controller is the file name:

| Path | Clip slot | Length |
|---|---|---|
"""


def svg_size(path):
    head = open(path).read(400)
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', head)
    return f"{m.group(1)} x {m.group(2)}" if m else "?"


def listing(folder, title):
    base = os.path.join(out.ASSETS, folder)
    rows = []
    for dirpath, _, files in sorted(os.walk(base)):
        for fn in sorted(files):
            if not fn.endswith(".svg"):
                continue
            rel = os.path.relpath(os.path.join(dirpath, fn), out.ASSETS)[:-4]
            rows.append((rel, svg_size(os.path.join(dirpath, fn))))
    groups = {}
    for rel, size in rows:
        groups.setdefault(os.path.dirname(rel), []).append((os.path.basename(rel), size))
    text = [f"\n## {title}\n"]
    for g in sorted(groups):
        items = sorted(groups[g], key=lambda it: [int(p) if p.isdigit() else p for p in re.split(r"(\d+)", it[0])])
        sizes = [s for _, s in items]
        common = max(sorted(set(sizes)), key=sizes.count)
        text.append(f"- `{g}/` ({common} px unless noted): " +
                    ", ".join(n if sz == common else f"{n} ({sz})" for n, sz in items))
    return "\n".join(text) + "\n"


def templates():
    rows = []
    for top in ("Prefabs", "Effects", "StripeAnim"):
        for dirpath, _, files in sorted(os.walk(os.path.join(out.ASSETS, top))):
            jsons = sorted((f[:-5] for f in files if f.endswith(".json")),
                           key=lambda n: [int(p) if p.isdigit() else p for p in re.split(r"(\d+)", n)])
            if jsons:
                rel = os.path.relpath(dirpath, out.ASSETS)
                rows.append(f"- `{rel}/`: " + ", ".join(jsons))
    return "\n## Templates\n\n" + "\n".join(rows) + "\n"


def audio():
    base = os.path.join(out.ASSETS, "Audio")
    if not os.path.isdir(base):
        return ""
    lines = []
    import subprocess
    for dirpath, _, files in sorted(os.walk(base)):
        for fn in sorted(files):
            if fn.endswith(".ogg"):
                rel = os.path.relpath(os.path.join(dirpath, fn), out.ASSETS)[:-4]
                try:
                    secs = float(subprocess.run(["soxi", "-D", os.path.join(dirpath, fn)], capture_output=True,
                                                text=True).stdout or 0)
                    length = f"{secs:.2f} s"
                except OSError:
                    length = ""
                slot = fn[:-4]
                if slot.startswith("fun_vocal_"):
                    slot = f"`fun_vocal` entry {slot[-1]}"
                elif slot == "spin":
                    slot = "the spin player's own clip (`spinSound`)"
                elif slot == "chestBox":
                    slot = "the top bar's chest-box effect sound"
                elif slot.startswith("music_"):
                    slot = "background music loop of the " + ("map" if "map" in slot else "board") + " (8 bars, made to loop)"
                else:
                    slot = f"`{slot}`"
                lines.append(f"| `{rel}` | {slot} | {length} |")
    return AUDIO + "\n".join(lines) + "\n"


def make():
    text = INTRO + templates()
    text += listing("Sprites/Pieces", "Piece pictures")
    text += listing("Sprites/Board", "Board pictures")
    text += listing("Sprites/Effects", "Effect pictures") + listing("Sprites/Particles", "Particle pictures")
    text += listing("Cakes", "Cakes (cake_N_k: cake N = 1..10, stage k = 1 plain .. 4 finished)")
    text += listing("Sprites/UI", "UI kit")
    text += listing("Sprites/Map", "Map")
    text += listing("Sprites/Play", "Play scene")
    text += listing("Sprites/Characters", "Character parts")
    text += audio()
    out.write("README.md", text)
