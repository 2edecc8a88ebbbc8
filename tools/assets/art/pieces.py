"""Pieces: cookies and their breakers, rainbow, blockers, collectibles, waffles and the cage."""

from . import out
from .palette import PIECES, COLOR_NAMES
from .shapes import SILHOUETTES
from .style import glossy, sparkle_at, soft_shadow
from .svg import Svg, about, circle_path, rounded_poly, f

PIECE_DIR = "Sprites/Pieces"


def cookie_svg(c, s=1.0):
    p = PIECES[c]
    svg = Svg(128, 128, (0, 0, 100, 100))
    d = SILHOUETTES[c](s)
    glossy(svg, d, p["light"], p["base"], p["dark"], p["rim"], cx=50, cy=50, box=100)
    return svg, d


def stripes(svg, n, horizontal, light, op=0.95, transform=None):
    """A gradient of hard stops: white candy stripes that stay inside the shape filled with it."""
    stops = []
    for i in range(n):
        a, b = i / n, (i + 0.5) / n
        stops += [(a, "#ffffff", 0), (a + 0.08 / n, "#ffffff", op), (b - 0.08 / n, "#ffffff", op), (b, "#ffffff", 0)]
    stops.append((1, "#ffffff", 0))
    if horizontal:
        return svg.lin(stops, 0, 8, 0, 92, user=True, transform=transform)
    return svg.lin(stops, 8, 0, 92, 0, user=True, transform=transform)


def arrow(svg, x, y, angle, fill, rim):
    # Tip at (x, y) pointing along `angle`: a chunky candy arrowhead readable at a glance.
    d = "M0,0 L-13,-10 Q-10,0 -13,10 Z"
    t = f"translate({f(x)},{f(y)}) rotate({f(angle)})"
    svg.path(d, fill="#ffffff", stroke="#ffffff", sw=5, transform=t)
    svg.path(d, fill=rim, transform=t)
    svg.path("M-3,-1.5 L-10,-6.5 Q-9,-3 -9.5,-1 Z", fill="#ffffff", op=0.6, transform=t)


def line_breaker(c, kind):
    p = PIECES[c]
    svg = Svg(128, 128, (0, 0, 100, 100))
    d = SILHOUETTES[c](0.86)
    glossy(svg, d, p["light"], p["base"], p["dark"], p["rim"], sparkle=False, cx=50, cy=50, box=100)
    if kind == "row":
        svg.path(d, fill=stripes(svg, 4, True, p["light"], 0.8), transform=about(50, 50, 0.93))
        arrow(svg, 98, 50, 0, "#ffffff", p["rim"])
        arrow(svg, 2, 50, 180, "#ffffff", p["rim"])
    elif kind == "column":
        svg.path(d, fill=stripes(svg, 4, False, p["light"], 0.8), transform=about(50, 50, 0.93))
        arrow(svg, 50, 2, -90, "#ffffff", p["rim"])
        arrow(svg, 50, 98, 90, "#ffffff", p["rim"])
    else:  # x breaker: crossing diagonal stripes and four diagonal arrows
        svg.path(d, fill=stripes(svg, 4, True, p["light"], 0.6, "rotate(45 50 50)"), transform=about(50, 50, 0.93))
        svg.path(d, fill=stripes(svg, 4, True, p["light"], 0.6, "rotate(-45 50 50)"), transform=about(50, 50, 0.93))
        for ang, (x, y) in ((-45, (95, 5)), (45, (95, 95)), (135, (5, 95)), (-135, (5, 5))):
            arrow(svg, x, y, ang, "#ffffff", p["rim"])
    sparkle_at(svg, 31, 28, 5)
    return svg


def bomb_breaker(c):
    """A wrapped candy in the colour, with the colour's silhouette printed on it."""
    p = PIECES[c]
    svg = Svg(128, 128, (0, 0, 100, 100))
    # Twisted wrapper ends, behind the body.
    for side in (-1, 1):
        x0 = 50 + side * 26
        x1 = 50 + side * 49
        d = (f"M{f(x0)},44 L{f(x1)},24 Q{f(x1 - side * 5)},50 {f(x1)},76 L{f(x0)},56 Z")
        svg.path(d, fill="#3b1a0c", op=0.22, transform="translate(0,3)")
        svg.path(d, fill=svg.lin([(0, p["light"]), (0.5, p["base"]), (1, p["dark"])]), stroke=p["rim"], sw=3.5)
        for k in (0.35, 0.65):
            y0 = 24 + 52 * k
            svg.line(x0 + side * 4, 50 + (y0 - 50) * 0.3, x1 - side * 4, y0, p["rim"], 1.6, op=0.5)
    body = circle_path(50, 50, 31)
    glossy(svg, body, p["light"], p["base"], p["dark"], p["rim"], sparkle=False)
    # The colour's own silhouette, small and white, keeps the bomb readable without colour.
    emblem = SILHOUETTES[c](0.42)
    svg.path(emblem, fill="#ffffff", op=0.92, stroke=p["rim"], sw=3)
    # Dotted candy wrapper print.
    for x, y in ((35, 36), (66, 38), (38, 66), (64, 65)):
        svg.circle(x, y, 3, fill="#ffffff", op=0.6)
    sparkle_at(svg, 36, 29, 5)
    return svg


def symbol_svg(c):
    """The small symbol the colour-blind setting adds to a coloured piece."""
    p = PIECES[c]
    svg = Svg(48, 48, (0, 0, 100, 100))
    svg.circle(50, 50, 46, fill="#ffffff", stroke=p["rim"], sw=6)
    svg.path(SILHOUETTES[c](0.62), fill=p["rim"])
    return svg


def rainbow_svg():
    """A chocolate truffle covered in sprinkles of all six colours."""
    svg = Svg(128, 128, (0, 0, 100, 100))
    d = circle_path(50, 50, 42)
    glossy(svg, d, "#b27246", "#6e3a1c", "#3f1c0a", "#2b1206", sparkle=False, gloss=0.55)
    import math
    cols = [PIECES[i]["base"] for i in range(1, 7)]
    k = 0
    for ring, (rr, n) in enumerate(((0, 1), (15, 6), (29, 11))):
        for i in range(n):
            a = (i / n) * 2 * math.pi + ring * 0.5
            x, y = 50 + rr * math.cos(a), 52 + rr * math.sin(a) * 0.92
            ang = (i * 67 + ring * 40) % 180
            col = cols[k % 6]
            k += 1
            svg.rect(x - 6, y - 2.2, 12, 4.4, rx=2.2, fill=col, stroke="#2b1206", sw=0.8,
                     transform=f"rotate({ang} {f(x)} {f(y)})")
            svg.rect(x - 4.5, y - 1.6, 6, 1.4, rx=0.7, fill="#ffffff", op=0.55,
                     transform=f"rotate({ang} {f(x)} {f(y)})")
    svg.path(d, fill=svg.lin([(0, "#ffffff", 0.45), (0.45, "#ffffff", 0.05), (1, "#ffffff", 0)]),
             transform=about(50, 38, 0.7))
    sparkle_at(svg, 32, 27, 6)
    return svg


def generic_breaker(kind):
    """Breakers without a colour, for the target panel: a golden candy."""
    g = dict(light="#fff6c2", base="#ffc83a", dark="#d98a0a", rim="#9c5c05")
    svg = Svg(128, 128, (0, 0, 100, 100))
    body = circle_path(50, 50, 36)
    if kind == "column_row":
        glossy(svg, rounded_poly([(14, 14), (86, 14), (86, 86), (14, 86)], 18), g["light"], g["base"], g["dark"], g["rim"], sparkle=False)
        svg.path(rounded_poly([(16, 16), (84, 16), (84, 84), (16, 84)], 17), fill=stripes(svg, 4, True, g["light"], 0.75))
        arrow(svg, 98, 50, 0, "#ffffff", g["rim"])
        arrow(svg, 2, 50, 180, "#ffffff", g["rim"])
        arrow(svg, 50, 2, -90, "#ffffff", g["rim"])
        arrow(svg, 50, 98, 90, "#ffffff", g["rim"])
    elif kind == "bomb":
        for side in (-1, 1):
            x0, x1 = 50 + side * 26, 50 + side * 49
            dd = f"M{f(x0)},44 L{f(x1)},24 Q{f(x1 - side * 5)},50 {f(x1)},76 L{f(x0)},56 Z"
            svg.path(dd, fill=svg.lin([(0, g["light"]), (0.5, g["base"]), (1, g["dark"])]), stroke=g["rim"], sw=3.5)
        glossy(svg, circle_path(50, 50, 31), g["light"], g["base"], g["dark"], g["rim"], sparkle=False)
        for x, y in ((35, 36), (66, 38), (38, 66), (64, 65), (50, 50)):
            svg.circle(x, y, 3.4, fill="#ffffff", op=0.7)
    else:
        glossy(svg, body, g["light"], g["base"], g["dark"], g["rim"], sparkle=False)
        svg.path(circle_path(50, 50, 34), fill=stripes(svg, 4, True, g["light"], 0.6, "rotate(45 50 50)"))
        svg.path(circle_path(50, 50, 34), fill=stripes(svg, 4, True, g["light"], 0.6, "rotate(-45 50 50)"))
        for ang, (x, y) in ((-45, (95, 5)), (45, (95, 95)), (135, (5, 95)), (-135, (5, 5))):
            arrow(svg, x, y, ang, "#ffffff", g["rim"])
    sparkle_at(svg, 33, 28, 5)
    return svg


def piece_template(name, image, size=0.86, order=10, collider=True, children=None):
    node = {"name": name, "order": order, "sprite": {"image": image, "size": [size, size]}}
    if collider:
        node["collider"] = {"size": [0.96, 0.96]}
    if children:
        node["children"] = children
    return node


def make_cookies():
    for c, p in PIECES.items():
        name = p["name"]
        svg, _ = cookie_svg(c)
        out.svg(f"{PIECE_DIR}/Cookies/{name}", svg)
        out.template(f"Prefabs/Cookies/{name}", piece_template(name, f"{PIECE_DIR}/Cookies/{name}"))
        for kind in ("row", "column", "x"):
            img = f"{PIECE_DIR}/Cookies/{name}_{kind}_breaker"
            out.svg(img, line_breaker(c, kind))
            out.template(f"Prefabs/Cookies/{name}_{kind}_breaker",
                         piece_template(f"{name}_{kind}_breaker", img, 0.9))
        img = f"{PIECE_DIR}/Cookies/{name}_bomb_breaker"
        out.svg(img, bomb_breaker(c))
        out.template(f"Prefabs/Cookies/{name}_bomb_breaker", piece_template(f"{name}_bomb_breaker", img, 0.92))
        out.svg(f"{PIECE_DIR}/Symbols/symbol_{c}", symbol_svg(c))
    out.svg(f"{PIECE_DIR}/Cookies/rainbow", rainbow_svg())
    out.template("Prefabs/Cookies/rainbow", piece_template("rainbow", f"{PIECE_DIR}/Cookies/rainbow", 0.9))
    for kind, name in (("column_row", "column_row_breaker"), ("bomb", "generic_bomb_breaker"), ("x", "generic_x_breaker")):
        img = f"{PIECE_DIR}/Items/{name}"
        out.svg(img, generic_breaker(kind))
        out.template(f"Prefabs/Items/{name}", piece_template(name, img, 0.86))
