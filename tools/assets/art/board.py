"""The board: floors, the frame around them (every border piece the three-segment naming can
produce), the cell object, the mask and the five background bands of the play scene."""

from . import out
from .svg import Svg, f, rrect_path

TILE_DIR = "Sprites/Board"
T = 14      # frame thickness, hundredths of a unit (a cell is 96)
H = 48      # half a cell
# The frame's colour by distance from the floor's edge: a chocolate seam, white icing, caramel rim.
RAMP = [(0, "#6e3a14"), (0.16, "#9a5a2a"), (0.24, "#fff9f0"), (0.62, "#ffe6c8"), (0.8, "#eaa868"), (1, "#a8612a")]

SIDES = {
    # side: (first, second choices, third choices)
    "top": ("top_", ("left_bevel_", "top_", "left_corner_"), ("right_bevel", "top", "right_corner")),
    "bottom": ("bottom_", ("left_bevel_", "bottom_", "left_corner_"), ("right_bevel", "bottom", "right_corner")),
    "left": ("left_", ("top_bevel_", "left_", "top_corner_"), ("bottom_bevel", "left", "bottom_corner")),
    "right": ("right_", ("top_bevel_", "right_", "top_corner_"), ("bottom_bevel", "right", "bottom_corner")),
}


def border_names():
    for side, (first, seconds, thirds) in SIDES.items():
        for a in seconds:
            for b in thirds:
                yield side, first + a + b, a.rstrip("_").split("_")[-1], b.split("_")[-1]


def end_kind(seg):
    # "left_bevel_" -> bevel, "top_" -> straight, "left_corner_" -> corner
    return "bevel" if "bevel" in seg else "corner" if "corner" in seg else "straight"


def border_svg(side, start, end):
    """One border piece in tile coordinates (svg y down, tile from -48 to 48), cut to its box."""
    horizontal = side in ("top", "bottom")
    sgn = -1 if side in ("top", "left") else 1      # which way "outside" is
    inner, outer = sgn * H, sgn * (H + T)
    if horizontal:
        view = (-(H + T), min(inner, outer), 2 * (H + T), T)
    else:
        view = (min(inner, outer), -(H + T), T, 2 * (H + T))
    svg = Svg(round(view[2] * 1.2), round(view[3] * 1.2), view)
    if horizontal:
        paint = svg.lin(RAMP, 0, inner, 0, outer, user=True)
    else:
        paint = svg.lin(RAMP, inner, 0, outer, 0, user=True)

    def P(a, d):
        """a along the side, d outward distance from the floor edge -> svg point."""
        return (a, sgn * (H + d)) if horizontal else (sgn * (H + d), a)

    pts = []
    kinds = (end_kind(start), end_kind(end))
    # Start end (left for top/bottom, top for left/right), then the far end.
    for idx, (kind, along) in enumerate(zip(kinds, (-1, 1))):
        if kind == "bevel":
            e = [P(along * H, 0), P(along * (H - T), T)]
        else:
            e = [P(along * H, 0), P(along * H, T)]
        pts.append(e)
    poly = [pts[0][0], pts[1][0], pts[1][1], pts[0][1]]
    svg.poly(poly, fill=paint)
    # Corners belong to the top and bottom pieces: a quarter ring around the floor's corner.
    if horizontal:
        for kind, along in zip(kinds, (-1, 1)):
            if kind != "corner":
                continue
            cx, cy = along * H, sgn * H
            ring = svg.rad(RAMP, cx, cy, T, user=True)
            x1, y1 = cx + along * T, cy
            x2, y2 = cx, cy + sgn * T
            sweep = 1 if (along * sgn) > 0 else 0
            svg.path(f"M{f(cx)},{f(cy)} L{f(x1)},{f(y1)} A{T},{T} 0 0 {sweep} {f(x2)},{f(y2)} Z", fill=ring)
    return svg


def tile_svg(light):
    svg = Svg(116, 116, (0, 0, 96, 96))
    top, bottom = ("#fff8ee", "#fbead6") if light else ("#f6dfc6", "#eed0b0")
    svg.rect(0, 0, 96, 96, fill=svg.lin([(0, top), (1, bottom)]))
    # A soft inner glow keeps neighbouring floors apart without hard lines.
    svg.rect(0, 0, 96, 96, fill=svg.rad([(0, "#ffffff", 0.35), (0.7, "#ffffff", 0.05), (1, "#c08050", 0.08)]))
    return svg


def make():
    out.svg(f"{TILE_DIR}/tile_light", tile_svg(True))
    out.svg(f"{TILE_DIR}/tile_dark", tile_svg(False))
    base = "Prefabs/PlayScene/TileLayer"
    out.template(f"{base}/LightTile", {"name": "LightTile", "order": 0,
                                       "sprite": {"image": f"{TILE_DIR}/tile_light", "size": [0.96, 0.96], "color": "#ffffffee"}})
    out.template(f"{base}/DarkTile", {"name": "DarkTile", "order": 0,
                                      "sprite": {"image": f"{TILE_DIR}/tile_dark", "size": [0.96, 0.96], "color": "#ffffffee"}})
    # A hole or pass-through cell shows the background: the floor object exists but draws nothing.
    out.template(f"{base}/NoneTile", {"name": "NoneTile", "order": 0})
    for side, name, start, end in border_names():
        folder = side.capitalize()
        img = f"{TILE_DIR}/Border/{folder}/{name}"
        svg = border_svg(side, start, end)
        vx, vy, vw, vh = svg.view
        out.svg(img, svg)
        out.template(f"{base}/{folder}/{name}", {"name": name, "order": 2,
                                                 "sprite": {"image": img, "size": [vw / 100, vh / 100]}})
    out.template("Prefabs/PlayScene/Node", {"name": "Node"})
    out.template("Prefabs/PlayScene/Mask", {"name": "Mask", "order": 0, "mask": {"size": [0.96, 0.96]}})
