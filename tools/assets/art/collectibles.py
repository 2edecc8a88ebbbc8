"""Twenty collectibles, all bakery ingredients and treats, each with its own outline."""

import math

from . import out
from .pieces import PIECE_DIR, piece_template
from .style import glossy, sparkle_at
from .svg import Svg, circle_path, ellipse_path, rrect_path, rounded_poly, star_points, f


def leaf(svg, x, y, ang, size=1.0, col="#47c53c", rim="#16651c"):
    d = "M0,0 Q8,-9 18,-2 Q9,7 0,0 Z"
    svg.path(d, fill=col, stroke=rim, sw=1.8, transform=f"translate({f(x)},{f(y)}) rotate({f(ang)}) scale({f(size)})")
    svg.path("M2,0 L14,-2", stroke="#c8f7a0", sw=1, op=0.8, transform=f"translate({f(x)},{f(y)}) rotate({f(ang)}) scale({f(size)})")


def cherry(s):
    s.path("M36,60 Q40,30 58,12 M66,62 Q62,34 58,12", stroke="#5a3a12", sw=3.5)
    leaf(s, 58, 13, -20, 1.2)
    glossy(s, circle_path(34, 66, 20), "#ffb0b4", "#e5283a", "#9a1020", "#6e0a16", sparkle=False)
    glossy(s, circle_path(68, 66, 20), "#ffb0b4", "#e5283a", "#9a1020", "#6e0a16", sparkle=False)
    sparkle_at(s, 27, 58, 4)
    sparkle_at(s, 61, 58, 4)


def strawberry(s):
    d = "M50,92 C30,80 14,58 16,40 C18,26 34,22 50,26 C66,22 82,26 84,40 C86,58 70,80 50,92 Z"
    glossy(s, d, "#ffb3a8", "#f0303c", "#a8121f", "#7a0c18", sparkle=False)
    for x, y in ((34, 42), (50, 40), (66, 42), (28, 56), (42, 54), (58, 54), (72, 56), (38, 68), (52, 68), (64, 68), (46, 80), (56, 80)):
        s.ellipse(x, y, 1.6, 2.6, fill="#ffe98a", stroke="#b27b04", sw=0.6)
    for a in (-60, -25, 10, 45, 80):
        leaf(s, 50, 26, a - 180 + 90, 1.0)
    s.path("M50,26 L50,10", stroke="#2f7a24", sw=3.5)
    sparkle_at(s, 30, 34, 4)


def hazelnut(s):
    glossy(s, "M50,92 C28,90 18,70 20,52 C22,40 34,34 50,34 C66,34 78,40 80,52 C82,70 72,90 50,92 Z",
           "#f0b878", "#b86a2e", "#7a3d14", "#5a2a0c", sparkle=False)
    s.path(rrect_path(16, 22, 68, 22, 11), fill=s.lin([(0, "#a8663b"), (1, "#6e3a14")]), stroke="#4b2512", sw=3)
    for x in range(22, 80, 8):
        s.path(f"M{x},25 L{x + 4},41", stroke="#4b2512", sw=1.4, op=0.6)
    s.path("M50,22 Q50,12 58,8", stroke="#4b2512", sw=4)
    sparkle_at(s, 34, 54, 4)


def lemon(s):
    d = "M10,52 Q14,30 40,24 Q50,20 60,24 Q86,30 90,52 Q86,74 60,80 Q50,84 40,80 Q14,74 10,52 Z"
    glossy(s, d, "#fffbd0", "#ffe03a", "#e0a80a", "#a87a04", sparkle=False)
    s.ellipse(8, 52, 4, 5, fill="#e0a80a", stroke="#a87a04", sw=1.5)
    s.ellipse(92, 52, 4, 5, fill="#e0a80a", stroke="#a87a04", sw=1.5)
    leaf(s, 58, 24, -40, 1.1)
    sparkle_at(s, 32, 38, 4)


def apple(s):
    d = "M50,30 C62,20 88,22 88,50 C88,74 70,92 58,90 C54,89 52,86 50,86 C48,86 46,89 42,90 C30,92 12,74 12,50 C12,22 38,20 50,30 Z"
    glossy(s, d, "#d8ff9c", "#7ccf2e", "#3f8a14", "#2a600c", sparkle=False)
    s.path("M50,32 Q48,18 56,8", stroke="#5a3a12", sw=4)
    leaf(s, 53, 17, -15, 1.2)
    sparkle_at(s, 30, 42, 4.5)


def pear(s):
    d = "M50,20 C60,20 62,34 64,42 C68,52 84,58 82,74 C80,88 66,94 50,94 C34,94 20,88 18,74 C16,58 32,52 36,42 C38,34 40,20 50,20 Z"
    glossy(s, d, "#fff3a0", "#e8c83a", "#a88a14", "#7a620a", sparkle=False)
    s.path("M50,22 Q50,12 54,6", stroke="#5a3a12", sw=3.5)
    leaf(s, 52, 12, 10, 1.0)
    s.circle(36, 72, 2, fill="#a88a14", op=0.5)
    s.circle(62, 80, 1.6, fill="#a88a14", op=0.5)
    sparkle_at(s, 36, 56, 4)


def grapes(s):
    for x, y in ((32, 32), (50, 30), (68, 32), (40, 48), (60, 48), (30, 52), (70, 52), (50, 64), (40, 78), (60, 78), (50, 90)):
        glossy(s, circle_path(x, y, 11), "#e6bfff", "#9147dc", "#5f23a6", "#441680", sparkle=False, rim_w=2.5, gloss=0.7)
        s.circle(x - 4, y - 4, 2.2, fill="#ffffff", op=0.85)
    s.path("M50,24 Q48,12 56,6", stroke="#5a3a12", sw=3.5)
    leaf(s, 52, 14, -30, 1.2)


def banana(s):
    d = "M14,26 Q12,64 46,80 Q72,90 90,74 Q92,70 86,70 Q66,78 44,64 Q24,50 24,24 Q20,18 14,26 Z"
    glossy(s, d, "#fffbc0", "#ffd93a", "#e0a20a", "#a87a04", sparkle=False, gloss_scale=0.8)
    s.path("M18,24 L20,14 L26,16 L24,24 Z", fill="#6e4a12", stroke="#4b3008", sw=1.5)
    s.path("M22,34 Q26,60 50,72", stroke="#ffffff", sw=2.5, op=0.55)
    s.circle(88, 72, 2.5, fill="#4b3008")


def watermelon(s):
    s.path("M8,36 A42,42 0 0 0 92,36 Z", fill="#3b1a0c", op=0.22, transform="translate(0,3)")
    s.path("M8,36 A42,42 0 0 0 92,36 Z", fill="#2f9024", stroke="#16651c", sw=3)
    s.path("M14,36 A36,36 0 0 0 86,36 Z", fill="#e8ffd0")
    s.path("M18,36 A32,32 0 0 0 82,36 Z", fill=s.rad([(0, "#ff8f98"), (1, "#ef3547")], cx=50, cy=0, r=100))
    for x, y in ((34, 46), (50, 54), (66, 46), (42, 60), (58, 60)):
        s.ellipse(x, y, 2.2, 3.4, fill="#3b1a0c")
        s.circle(x - 0.6, y - 1.2, 0.8, fill="#ffffff", op=0.7)
    s.path("M18,40 Q30,50 40,52", stroke="#ffffff", sw=2.5, op=0.5)


def orange_slice(s):
    glossy(s, circle_path(50, 50, 40), "#ffe0a0", "#ff9b24", "#dc620c", "#a34507", sparkle=False, gloss=0.5)
    s.circle(50, 50, 33, fill="#fff4d8")
    for i in range(8):
        a0, a1 = math.radians(i * 45 + 4), math.radians(i * 45 + 41)
        p0 = (50 + 5 * math.cos((a0 + a1) / 2), 50 + 5 * math.sin((a0 + a1) / 2))
        s.path(f"M{f(p0[0])},{f(p0[1])} L{f(50 + 30 * math.cos(a0))},{f(50 + 30 * math.sin(a0))} "
               f"A30,30 0 0 1 {f(50 + 30 * math.cos(a1))},{f(50 + 30 * math.sin(a1))} Z",
               fill=s.rad([(0, "#ffd27a"), (1, "#ffa530")]), stroke="#ffe9b8", sw=1)
    s.circle(50, 50, 4, fill="#fff4d8")
    sparkle_at(s, 34, 32, 4)


def carrot(s):
    d = "M36,30 Q50,22 64,30 Q66,40 56,70 Q52,86 48,90 Q44,84 40,68 Q32,40 36,30 Z"
    glossy(s, d, "#ffd08a", "#ff8a1f", "#d45a0a", "#9a3f06", sparkle=False)
    for y in (44, 56, 68):
        s.path(f"M{40 + (y - 44) * 0.1},{y} L{48 + (y - 44) * 0.05},{y + 1}", stroke="#a34507", sw=1.6, op=0.6)
    for a in (-110, -90, -70):
        leaf(s, 50, 28, a, 1.3)


def egg(s):
    d = "M50,8 C70,8 84,40 84,60 C84,80 68,92 50,92 C32,92 16,80 16,60 C16,40 30,8 50,8 Z"
    glossy(s, d, "#ffffff", "#fbeedd", "#d9bb96", "#9a7a56", sparkle=False)
    for x, y in ((60, 40), (36, 66), (64, 72)):
        s.circle(x, y, 2, fill="#c8a47a", op=0.5)
    sparkle_at(s, 36, 30, 5)


def milk(s):
    s.path("M34,8 L66,8 L66,18 Q80,30 80,44 L80,86 Q80,92 74,92 L26,92 Q20,92 20,86 L20,44 Q20,30 34,18 Z",
           fill=s.lin([(0, "#ffffff"), (0.6, "#eef6ff"), (1, "#c5daf0")], 0, 0, 100, 0), stroke="#5a82ad", sw=3)
    s.rect(32, 4, 36, 9, rx=3, fill="#42a0f5", stroke="#15468f", sw=2)
    s.path(rrect_path(24, 48, 52, 30, 6), fill="#42a0f5", stroke="#15468f", sw=2)
    s.path("M38,64 Q44,54 50,64 Q56,54 62,64 Q56,72 50,66 Q44,72 38,64 Z", fill="#ffffff")
    s.path("M28,40 L28,84", stroke="#ffffff", sw=4, op=0.8)


def honey(s):
    s.path(rrect_path(20, 30, 60, 60, 16), fill=s.rad([(0, "#ffe08a"), (0.6, "#f5a623"), (1, "#c0700a")], cx=40, cy=40, r=70),
           stroke="#8a4a04", sw=3)
    s.rect(22, 18, 56, 14, rx=5, fill="#c98a32", stroke="#6e3a14", sw=2.5)
    s.rect(26, 20, 48, 4, rx=2, fill="#ffffff", op=0.35)
    s.path(rrect_path(30, 46, 40, 26, 6), fill="#fff4d8", stroke="#c0700a", sw=2)
    s.poly([(50, 50), (56, 54), (56, 62), (50, 66), (44, 62), (44, 54)], fill="#f5a623", stroke="#c0700a", sw=1.5)
    s.path("M26,40 L26,78", stroke="#ffffff", sw=4, op=0.6)
    s.path("M60,32 L60,40 Q62,44 64,40 L64,32 Z", fill="#f5a623")


def candy_cane(s):
    path = "M62,92 L62,30 A16,16 0 0 0 30,30 L30,36"
    s.path(path, stroke="#3b1a0c", sw=17, op=0.22, transform="translate(0,3)")
    s.path(path, stroke="#9a1020", sw=17)
    s.path(path, stroke="#ffffff", sw=12)
    s.add('<path d="M62,92 L62,30 A16,16 0 0 0 30,30 L30,36" fill="none" stroke="#ef3547" stroke-width="12" '
          'stroke-dasharray="7 7"/>')
    s.path("M58,88 L58,32", stroke="#ffffff", sw=3, op=0.6)


def cupcake(s):
    s.path("M22,52 L78,52 L70,92 L30,92 Z", fill=s.lin([(0, "#ff8fb8"), (1, "#d9487f")]), stroke="#a32c5c", sw=3)
    for x in range(30, 74, 8):
        s.path(f"M{x},54 L{x + (50 - x) * 0.15},90", stroke="#ffd3e4", sw=2, op=0.7)
    glossy(s, "M16,54 Q12,40 26,36 Q26,20 42,22 Q50,8 62,20 Q80,20 76,36 Q90,40 84,54 Z",
           "#ffffff", "#fff0e0", "#e8c8a8", "#b88a62", sparkle=False)
    glossy(s, circle_path(54, 16, 8), "#ffb0b4", "#e5283a", "#9a1020", "#6e0a16", sparkle=False, rim_w=2)
    for x, y, c in ((30, 42, "#42a0f5"), (44, 34, "#5cc940"), (62, 40, "#ffd93a"), (70, 48, "#9147dc"), (40, 48, "#ff9b24")):
        s.rect(x - 3, y - 1.2, 6, 2.4, rx=1.2, fill=c, transform=f"rotate({x * 7 % 90} {x} {y})")


def donut(s):
    glossy(s, circle_path(50, 52, 40), "#ffd9a0", "#e0a060", "#a8662a", "#6e3a14", sparkle=False)
    s.path("M14,48 Q14,18 50,14 Q86,18 86,48 Q88,60 80,60 Q74,70 66,62 Q56,72 48,64 Q38,72 32,62 Q22,68 18,58 Q12,58 14,48 Z",
           fill=s.rad([(0, "#ffd3e4"), (0.7, "#ff8fb8"), (1, "#d9487f")], cx=40, cy=30, r=80), stroke="#a32c5c", sw=2)
    s.circle(50, 48, 11, fill="#fbeedd", stroke="#a8662a", sw=3)
    for x, y, c in ((28, 34, "#42a0f5"), (40, 24, "#ffd93a"), (62, 26, "#5cc940"), (72, 40, "#ffffff"), (30, 52, "#ffffff"), (66, 54, "#9147dc")):
        s.rect(x - 3.5, y - 1.3, 7, 2.6, rx=1.3, fill=c, transform=f"rotate({x * 13 % 180} {x} {y})")
    sparkle_at(s, 30, 26, 4)


def ice_cream(s):
    s.path("M28,50 L72,50 L50,96 Z", fill=s.lin([(0, "#f0b878"), (1, "#c98a32")]), stroke="#7a4515", sw=3)
    for i in range(4):
        s.path(f"M{30 + i * 11},52 L{52 + i * 5},84", stroke="#a8661c", sw=1.4, op=0.7)
        s.path(f"M{70 - i * 11},52 L{48 - i * 5},84", stroke="#a8661c", sw=1.4, op=0.7)
    glossy(s, circle_path(50, 36, 24), "#fff3f7", "#ffb3cf", "#e07ca4", "#b04f78", sparkle=False)
    s.path("M26,44 Q32,54 38,46 Q44,56 50,48 Q56,56 62,46 Q68,54 74,44", stroke="#b04f78", sw=2, fill="#ffb3cf")
    glossy(s, circle_path(56, 12, 6), "#ffb0b4", "#e5283a", "#9a1020", "#6e0a16", sparkle=False, rim_w=2)
    sparkle_at(s, 40, 26, 4)


def lollipop(s):
    s.path("M50,52 L50,96", stroke="#b88a62", sw=7)
    s.path("M50,52 L50,96", stroke="#ffffff", sw=4)
    glossy(s, circle_path(50, 38, 32), "#e0f4ff", "#5bd3d0", "#1e9a9a", "#0f6a6a", sparkle=False)
    d = ""
    for i in range(60):
        a = i * 0.35
        r = 3 + i * 0.45
        d += ("M" if i == 0 else "L") + f"{f(50 + r * math.cos(a))},{f(38 + r * math.sin(a))} "
    s.path(d, stroke="#ffffff", sw=4, op=0.85)
    sparkle_at(s, 34, 24, 4.5)


def pumpkin(s):
    for x, w in ((30, 20), (70, 20), (50, 22)):
        glossy(s, ellipse_path(x, 58, w, 32), "#ffd08a", "#ff8a1f", "#d45a0a", "#9a3f06", sparkle=False, rim_w=3)
    s.path("M50,28 Q48,14 58,8 L62,12 Q54,18 56,28 Z", fill="#5a7a24", stroke="#2f4a10", sw=2)
    leaf(s, 58, 18, -10, 1.1)
    sparkle_at(s, 42, 40, 4)


ITEMS = [cherry, strawberry, hazelnut, lemon, apple, pear, grapes, banana, watermelon, orange_slice,
         carrot, egg, milk, honey, candy_cane, cupcake, donut, ice_cream, lollipop, pumpkin]


def make():
    for n, draw in enumerate(ITEMS, start=1):
        svg = Svg(128, 128, (0, 0, 100, 100))
        draw(svg)
        img = f"{PIECE_DIR}/Items/collectible_{n}"
        out.svg(img, svg)
        out.template(f"Prefabs/Items/collectible_{n}", piece_template(f"collectible_{n}", img, 0.86))
