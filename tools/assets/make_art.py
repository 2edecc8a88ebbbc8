#!/usr/bin/env python3
"""Regenerates every picture and template of the game from one palette and one shading style:
    python3 tools/assets/make_art.py
The output is deterministic; commit it together with any change here."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import blockers, board, cakes, collectibles, effects, icons, map_ui, mascots, out, pieces, readme, scenery, screens, ui, wheel  # noqa: E402

# The files the last run wrote. Only those are removed before a new run, so nothing stale of the
# generator survives while hand-made templates beside them (popups, ads, overlays) stay untouched.
MANIFEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "generated-files.txt")


def remove_previous():
    if not os.path.exists(MANIFEST):
        return
    with open(MANIFEST, encoding="utf-8") as fh:
        for rel in fh.read().split("\n"):
            if rel:
                path = os.path.join(out.ASSETS, rel)
                if os.path.isfile(path):
                    os.remove(path)
    for top, dirs, files in os.walk(out.ASSETS, topdown=False):
        if top != out.ASSETS and not dirs and not files:
            os.rmdir(top)


def main():
    remove_previous()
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
    with open(MANIFEST, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(sorted(out.written)) + "\n")
    print(f"wrote {len(out.written)} files under {out.ASSETS}")


if __name__ == "__main__":
    main()
