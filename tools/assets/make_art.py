#!/usr/bin/env python3
"""Regenerates every picture and template of the game from one palette and one shading style:
    python3 tools/assets/make_art.py
The output is deterministic; commit it together with any change here."""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import blockers, board, cakes, collectibles, effects, icons, map_ui, mascots, out, pieces, readme, scenery, screens, ui, wheel  # noqa: E402

# Folders this script owns entirely; they are emptied first so nothing stale survives.
GENERATED = ["Sprites", "Prefabs", "Effects", "StripeAnim", "Cakes", "Particles"]


def main():
    for d in GENERATED:
        shutil.rmtree(os.path.join(out.ASSETS, d), ignore_errors=True)
    pieces.make_cookies()
    blockers.make()
    collectibles.make()
    board.make()
    effects.make()
    cakes.make()
    icons.make()
    ui.make()
    wheel.make()
    scenery.make()
    map_ui.make()
    mascots.make()
    screens.make()
    readme.make()
    print(f"wrote {len(out.written)} files under {out.ASSETS}")


if __name__ == "__main__":
    main()
