"""Writes generated files under the repository's assets folder, deterministically."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
written = []


def write(rel, text):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)
    written.append(rel)


def svg(rel, s):
    """rel is the resource path without extension, e.g. "Sprites/Pieces/blue"."""
    write(rel + ".svg", str(s))


def template(rel, node):
    write(rel + ".json", json.dumps(node, indent=1, ensure_ascii=False) + "\n")
