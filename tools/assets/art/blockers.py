"""Blockers: marshmallow, gingerbread, chocolate layers, rock candy, waffles, the cage and the
collectible exit box."""

from . import out
from .palette import PIECES
from .pieces import PIECE_DIR, piece_template
from .shapes import SILHOUETTES
from .style import glossy, sparkle_at
from .svg import Svg, about, circle_path, ellipse_path, rrect_path, rounded_poly, f


def union(svg, paths, fill, rim, w):
    """Several paths drawn as one outlined shape: all outlines first, then all fills."""
    for d in paths:
        svg.path(d, fill=rim, stroke=rim, sw=w * 2)
    for d in paths:
        svg.path(d, fill=fill)


def marshmallow():
    svg = Svg(128, 128, (0, 0, 100, 100))
    svg.ellipse(50, 84, 38, 9, fill="#3b1a0c", op=0.22)
    side = rrect_path(13, 24, 74, 60, 22)
    svg.path(side, fill=svg.lin([(0, "#ffffff"), (0.5, "#ffe4ee"), (1, "#f7b3cb")], 0, 0, 100, 0),
             stroke="#d98aa8", sw=4)
    svg.path(side, fill=svg.lin([(0, "#ffffff", 0), (0.75, "#ffffff", 0), (1, "#e98fb0", 0.5)]))
    top = ellipse_path(50, 31, 34, 14)
    svg.path(top, fill=svg.rad([(0, "#ffffff"), (0.7, "#fff3f7"), (1, "#ffd9e6")], cx=40, cy=40, r=60),
             stroke="#e7a6bf", sw=2)
    svg.ellipse(38, 29, 12, 4.5, fill="#ffffff", op=0.9)
    svg.path("M22,44 Q22,70 30,78", stroke="#ffffff", sw=5, op=0.8)
    # Sugar dust.
    for x, y in ((60, 55), (70, 66), (42, 64), (56, 73), (66, 46)):
        svg.circle(x, y, 1.6, fill="#ffffff", op=0.9)
    return svg


def gingerbread(c=None):
    svg = Svg(128, 128, (0, 0, 100, 100))
    body = "#c9793a"
    rim = "#7a3d14"
    parts = [
        circle_path(50, 24, 16),
        rrect_path(33, 36, 34, 34, 12),
        "M36,42 L14,50 Q8,54 12,60 Q15,63 20,61 L38,55 Z",
        "M64,42 L86,50 Q92,54 88,60 Q85,63 80,61 L62,55 Z",
        "M36,64 L26,86 Q24,93 31,94 Q36,95 39,89 L48,70 Z",
        "M64,64 L74,86 Q76,93 69,94 Q64,95 61,89 L52,70 Z",
    ]
    for d in parts:
        svg.path(d, fill="#3b1a0c", op=0.22, transform="translate(0,3)")
    union(svg, parts, svg.rad([(0, "#f0ae6c"), (0.6, body), (1, "#a95a22")], cx=40, cy=30, r=75), rim, 2.4)
    svg.path(circle_path(50, 22, 11), fill="#ffffff", op=0.18)
    icing = "#ffffff"
    for zig in ("M12,53 l3,4 l3,-4 l3,4", "M82,53 l3,4 l3,-4 l3,4",
                "M27,86 l3,3 l3,-3 l3,3", "M62,86 l3,3 l3,-3 l3,3"):
        svg.path(zig, stroke=icing, sw=2.2)
    svg.circle(44, 21, 2.6, fill="#3b1a0c")
    svg.circle(56, 21, 2.6, fill="#3b1a0c")
    svg.circle(43.2, 20.2, 0.9, fill="#ffffff")
    svg.circle(55.2, 20.2, 0.9, fill="#ffffff")
    svg.path("M43,28 Q50,34 57,28", stroke=icing, sw=2.4)
    svg.circle(40, 27, 2.2, fill="#ff8fa8", op=0.7)
    svg.circle(60, 27, 2.2, fill="#ff8fa8", op=0.7)
    if c is None:
        for y in (44, 54, 64):
            svg.circle(50, y, 3.6, fill="#ffffff", stroke="#e0c8b0", sw=1)
    else:
        p = PIECES[c]
        # Icing buttons in the colour, shaped like the colour's own silhouette.
        for y in (45, 57):
            with svg.group(transform=f"translate(50,{y}) scale(0.16) translate(-50,-50)"):
                svg.path(SILHOUETTES[c](), fill=p["base"], stroke=p["rim"], sw=9)
                svg.path(SILHOUETTES[c](0.6), fill="#ffffff", op=0.35, transform="translate(-6,-8)")
        svg.path("M38,38 Q50,44 62,38", stroke=p["base"], sw=3.2)
    return svg


CHOC = [("#c98b5a", "#a0653a", "#6e3e1e"), ("#b27444", "#8a522c", "#5c3016"),
        ("#9c5f36", "#754222", "#4d260f"), ("#864c2a", "#623418", "#401e0b"),
        ("#703c20", "#512a13", "#341708"), ("#5c301a", "#41200e", "#2a1106")]


def chocolate(n):
    """Chocolate of n layers: n slabs stacked, each lower edge visible, darker as it thickens."""
    svg = Svg(128, 128, (0, 0, 100, 100))
    light, base, dark = CHOC[n - 1]
    step = 5
    top_h = 86 - step * (n - 1)
    y0 = 7
    # Lower slabs first (their edges show under the top slab).
    for k in range(n - 1, 0, -1):
        y = y0 + step * k
        svg.path(rrect_path(7, y, 86, top_h, 10), fill=dark, stroke="#2a1106", sw=2)
        # A caramel seam on every slab so the layers can be counted.
        svg.rect(12, y + top_h - 3.6, 76, 1.6, rx=0.8, fill="#e0a070", op=0.8)
    svg.path(rrect_path(7, y0, 86, top_h, 10), fill=svg.lin([(0, light), (0.5, base), (1, dark)]),
             stroke="#2a1106", sw=2.5)
    # The bar's squares, each with a bevel.
    cols = 3 if n >= 4 else 2
    rows = cols
    gx = (86 - 8) / cols
    gy = (top_h - 8) / rows
    for r in range(rows):
        for c in range(cols):
            x, y = 11 + c * gx, y0 + 4 + r * gy
            svg.path(rrect_path(x, y, gx - 4, gy - 4, 4), fill=dark, op=0.9)
            svg.path(rrect_path(x + 1.5, y + 1.5, gx - 7, gy - 7, 3),
                     fill=svg.lin([(0, light), (1, base)]))
            svg.path(rrect_path(x + 3, y + 3, gx - 13, (gy - 7) * 0.35, 2), fill="#ffffff", op=0.18)
    if n >= 3:
        # A white chocolate drizzle marks the thick ones.
        pts = " ".join(f"{f(12 + i * 9)},{f(y0 + top_h * (0.3 if i % 2 else 0.55))}" for i in range(9))
        svg.path("M" + pts.replace(" ", " L"), stroke="#fff3e0", sw=2.6, op=0.85)
    sparkle_at(svg, 20, y0 + 10, 3.5, 0.7)
    return svg


def crystal(svg, x, y, w, h, lean, light, base, dark, rim):
    """One faceted crystal standing at (x, y), `h` tall."""
    top = (x + lean, y - h)
    l, r = (x - w / 2, y - h * 0.25), (x + w / 2, y - h * 0.25)
    bl, br = (x - w / 2 * 0.8, y), (x + w / 2 * 0.8, y)
    mid = (x + lean * 0.4, y - h * 0.3)
    svg.poly([top, l, bl, br, r], fill=base, stroke=rim, sw=2.2)
    svg.poly([top, l, bl, (x, y), mid], fill=light, op=0.85)
    svg.poly([top, mid, (x, y), br, r], fill=dark, op=0.55)
    svg.line(top[0], top[1], mid[0], mid[1], "#ffffff", 1.4, op=0.8)


def rock_candy(c=None):
    svg = Svg(128, 128, (0, 0, 100, 100))
    if c is None:
        light, base, dark, rim = "#ffffff", "#cfe8ff", "#8cb8e6", "#4f7fb3"
    else:
        p = PIECES[c]
        light, base, dark, rim = p["light"], p["base"], p["dark"], p["rim"]
    svg.ellipse(50, 88, 40, 8, fill="#3b1a0c", op=0.22)
    crystal(svg, 26, 86, 26, 48, -6, light, base, dark, rim)
    crystal(svg, 74, 86, 26, 50, 7, light, base, dark, rim)
    crystal(svg, 50, 90, 36, 80, 0, light, base, dark, rim)
    # Sugar grains at the base.
    svg.path(rrect_path(16, 80, 68, 12, 6), fill="#fff8ee", stroke="#d8c2a4", sw=2)
    for x in (22, 31, 44, 57, 68, 77):
        svg.circle(x, 86, 2, fill="#ffffff", stroke="#e6d4bc", sw=0.8)
    if c is not None:
        with svg.group(transform="translate(50,52) scale(0.22) translate(-50,-50)"):
            svg.path(SILHOUETTES[c](), fill="#ffffff", stroke=rim, sw=8, op=0.95)
    sparkle_at(svg, 44, 22, 4.5)
    return svg


WAFFLE = [("#ffe2a3", "#f4be62", "#c98a32"), ("#f7c877", "#e09f3e", "#a8661c"), ("#dba160", "#b8752f", "#7d4715")]


def waffle(n):
    """Waffle layers under the pieces: 1 plain, 2 with honey, 3 with chocolate sauce."""
    svg = Svg(128, 128, (0, 0, 100, 100))
    light, base, dark = WAFFLE[n - 1]
    svg.path(rrect_path(2, 2, 96, 96, 12), fill=svg.lin([(0, light), (1, base)]), stroke=dark, sw=3)
    for r in range(4):
        for c in range(4):
            x, y = 9 + c * 21.5, 9 + r * 21.5
            svg.path(rrect_path(x, y, 17, 17, 4), fill=dark, op=0.75)
            svg.path(rrect_path(x + 2, y + 2, 15, 15, 3), fill=base)
            svg.path(rrect_path(x + 2, y + 2, 13, 4, 2), fill="#3b1a0c", op=0.15)
    if n == 2:
        svg.path("M2,30 Q20,24 32,34 Q40,44 54,30 Q70,18 98,28 L98,14 Q98,2 86,2 L14,2 Q2,2 2,14 Z",
                 fill="#f7a51c", op=0.75)
        for x, l in ((30, 16), (56, 10), (80, 20)):
            svg.path(f"M{x - 3},30 L{x - 3},{30 + l} Q{x},{34 + l} {x + 3},{30 + l} L{x + 3},28 Z", fill="#f7a51c", op=0.75)
        svg.path("M10,14 Q40,8 88,12", stroke="#ffffff", sw=2.5, op=0.6)
    if n == 3:
        svg.path("M2,40 Q22,30 36,42 Q50,54 64,38 Q80,24 98,36 L98,14 Q98,2 86,2 L14,2 Q2,2 2,14 Z",
                 fill="#5a2a12", op=0.85)
        for x, l in ((22, 18), (46, 12), (72, 22)):
            svg.path(f"M{x - 3},38 L{x - 3},{38 + l} Q{x},{42 + l} {x + 3},{38 + l} L{x + 3},36 Z", fill="#5a2a12", op=0.85)
        svg.path("M10,14 Q40,8 88,12", stroke="#c08050", sw=2.5, op=0.6)
        svg.circle(78, 16, 5, fill="#ffffff", stroke="#e8d8c8", sw=1)
        svg.circle(77, 14.5, 1.6, fill="#ffffff")
    return svg


def cage():
    """A candy-cane cage over a piece: a striped frame and bars, open between them."""
    svg = Svg(128, 128, (0, 0, 100, 100))

    def cane(x1, y1, x2, y2, w):
        svg.line(x1, y1 + 2, x2, y2 + 2, "#3b1a0c", w + 2, op=0.25)
        svg.line(x1, y1, x2, y2, "#b3122a", w + 2.4)
        svg.line(x1, y1, x2, y2, "#ffffff", w)
        # Red stripes as a dashed line on top.
        svg.add(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="#ef3547" '
                f'stroke-width="{f(w)}" stroke-dasharray="5 5"/>')
        svg.line(x1, y1 - w * 0.2, x2, y2 - w * 0.2, "#ffffff", w * 0.25, op=0.6)
    for x in (30, 50, 70):
        cane(x, 8, x, 92, 6)
    cane(6, 8, 94, 8, 8)
    cane(6, 92, 94, 92, 8)
    cane(6, 8, 6, 92, 8)
    cane(94, 8, 94, 92, 8)
    for x, y in ((6, 8), (94, 8), (6, 92), (94, 92)):
        svg.circle(x, y, 7, fill="#ffd93a", stroke="#b27b04", sw=2)
        svg.circle(x - 2, y - 2, 2, fill="#ffffff", op=0.8)
    # A little padlock says "locked" at a glance.
    svg.path(rrect_path(41, 53, 18, 15, 3), fill="#ffd93a", stroke="#b27b04", sw=2)
    svg.path("M44,53 L44,48 Q50,40 56,48 L56,53", stroke="#b27b04", sw=3)
    svg.circle(50, 59, 2.2, fill="#8a5a04")
    return svg


def collectible_box():
    """The exit under a collect cell: a woven basket with a bouncing arrow drawn on it."""
    svg = Svg(128, 96, (0, 0, 100, 75))
    svg.ellipse(50, 70, 44, 5, fill="#3b1a0c", op=0.25)
    svg.path("M6,24 L94,24 L86,68 Q85,72 80,72 L20,72 Q15,72 14,68 Z",
             fill=svg.lin([(0, "#e7a862"), (1, "#a8612a")]), stroke="#6e3a14", sw=3)
    for y in (36, 48, 60):
        svg.path(f"M10,{y} L90,{y}", stroke="#7d4519", sw=1.6, op=0.6)
    for x in range(16, 90, 10):
        svg.path(f"M{x},26 L{x + (50 - x) * 0.08},70", stroke="#ffd6a0", sw=1.4, op=0.45)
    svg.path(rrect_path(2, 16, 96, 12, 6), fill=svg.lin([(0, "#f7c98a"), (1, "#c27a3a")]), stroke="#6e3a14", sw=3)
    # Green arrow pointing down: "bring it here".
    svg.path("M40,2 L60,2 L60,30 L72,30 L50,52 L28,30 L40,30 Z", fill="#5cc940", stroke="#1f6a18", sw=3)
    svg.path("M43,5 L48,5 L48,30 L43,30 Z", fill="#ffffff", op=0.5)
    return svg


def make():
    d = f"{PIECE_DIR}/Items"
    out.svg(f"{d}/marshmallow", marshmallow())
    out.template("Prefabs/Items/marshmallow", piece_template("marshmallow", f"{d}/marshmallow", 0.88))
    out.svg(f"{d}/gingerbread_generic", gingerbread())
    out.template("Prefabs/Items/gingerbread_generic", piece_template("gingerbread_generic", f"{d}/gingerbread_generic", 0.9))
    out.svg(f"{d}/rock_candy_generic", rock_candy())
    out.template("Prefabs/Items/rock_candy_generic", piece_template("rock_candy_generic", f"{d}/rock_candy_generic", 0.9))
    for c in range(1, 7):
        out.svg(f"{d}/gingerbread_{c}", gingerbread(c))
        out.template(f"Prefabs/Items/gingerbread_{c}", piece_template(f"gingerbread_{c}", f"{d}/gingerbread_{c}", 0.9))
        out.svg(f"{d}/chocolate_{c}", chocolate(c))
        out.template(f"Prefabs/Items/chocolate_{c}", piece_template(f"chocolate_{c}", f"{d}/chocolate_{c}", 0.92))
        out.svg(f"{d}/rock_candy_{c}", rock_candy(c))
        out.template(f"Prefabs/Items/rock_candy_{c}", piece_template(f"rock_candy_{c}", f"{d}/rock_candy_{c}", 0.9))
    for n in (1, 2, 3):
        out.svg(f"{d}/waffle_{n}", waffle(n))
        out.template(f"Prefabs/Items/waffle_{n}", {"name": f"waffle_{n}", "order": 1,
                                                    "sprite": {"image": f"{d}/waffle_{n}", "size": [0.94, 0.94]}})
    out.svg(f"{d}/cage_1", cage())
    out.template("Prefabs/Items/cage_1", {"name": "cage_1", "order": 20,
                                           "sprite": {"image": f"{d}/cage_1", "size": [0.96, 0.96]}})
    out.svg(f"{d}/collectible_box", collectible_box())
    out.template("Prefabs/Items/collectible_box", {"name": "collectible_box", "order": 20,
                                                    "sprite": {"image": f"{d}/collectible_box", "size": [0.9, 0.675]}})
