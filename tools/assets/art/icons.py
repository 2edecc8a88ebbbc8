"""UI icons, 128 x 128, in the same glossy style as the pieces."""

import math

from . import out
from .palette import BUTTONS, PIECES
from .style import glossy, sparkle_at
from .svg import Svg, circle_path, ellipse_path, rrect_path, rounded_poly, star_points, f

ICON_DIR = "Sprites/UI/Icons"
GOLD = ("#fff6c2", "#ffc83a", "#d98a0a", "#9c5c05")
RED = ("#ffb0b4", "#ef3547", "#b2162b", "#820d1d")
GREY = ("#ffffff", "#d8d0c8", "#a89a8c", "#7a6a5c")
WOOD = ("#f0b878", "#b86a2e", "#7a3d14", "#5a2a0c")


def new():
    return Svg(128, 128, (0, 0, 100, 100))


def heart_path(cx=50, cy=50, s=1.0):
    def p(x, y):
        return f"{f(cx + (x - 50) * s)},{f(cy + (y - 50) * s)}"
    return (f"M{p(50, 90)} C{p(30, 76)} {p(6, 58)} {p(6, 36)} C{p(6, 20)} {p(18, 10)} {p(31, 10)} "
            f"C{p(40, 10)} {p(46, 15)} {p(50, 23)} C{p(54, 15)} {p(60, 10)} {p(69, 10)} "
            f"C{p(82, 10)} {p(94, 20)} {p(94, 36)} C{p(94, 58)} {p(70, 76)} {p(50, 90)} Z")


def star_path(cx=50, cy=53, r=46):
    return rounded_poly(star_points(cx, cy, r, r * 0.5), r * 0.14)


def coin():
    s = new()
    glossy(s, circle_path(50, 50, 42), *GOLD)
    s.circle(50, 50, 31, fill="none", stroke="#d98a0a", sw=3.5, op=0.8)
    s.path(star_path(50, 52, 20), fill="#ffe680", stroke="#b87806", sw=3)
    return s


def heart():
    s = new()
    glossy(s, heart_path(), *RED)
    return s


def star_gold():
    s = new()
    glossy(s, star_path(), *GOLD)
    return s


def star_empty():
    s = new()
    s.path(star_path(), fill="#3b1a0c", op=0.18, transform="translate(0,3)")
    s.path(star_path(), fill=s.lin([(0, "#c8b8a8"), (1, "#a08c7a")]), stroke="#7a6a5c", sw=4)
    s.path(star_path(50, 55, 30), fill="#7a6a5c", op=0.3)
    return s


def lock():
    s = new()
    s.path("M30,46 L30,34 Q30,12 50,12 Q70,12 70,34 L70,46", stroke="#7a6a5c", sw=11)
    s.path("M30,46 L30,34 Q30,12 50,12 Q70,12 70,34 L70,46", stroke="#d8d0c8", sw=6)
    glossy(s, rrect_path(18, 42, 64, 48, 12), *GOLD, sparkle=False)
    s.path("M50,56 m-6,0 a6,6 0 1 1 12,0 q0,4 -3,6 l2,12 l-10,0 l2,-12 q-3,-2 -3,-6 z", fill="#7a4a04")
    return s


def gear_path(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return rounded_poly(pts, 3)


def settings():
    s = new()
    glossy(s, gear_path(50, 50, 44, 34), "#e8f0ff", "#9fb0c8", "#5f7090", "#3f4a60", sparkle=False)
    s.circle(50, 50, 14, fill="#3f4a60")
    s.circle(50, 50, 9, fill="#dfe6f0")
    sparkle_at(s, 32, 28, 5)
    return s


def speaker(s, col):
    s.path(rounded_poly([(12, 38), (30, 38), (52, 18), (52, 82), (30, 62), (12, 62)], 5), fill=col[1], stroke=col[3], sw=4)
    s.path(rounded_poly([(16, 42), (30, 42), (48, 26), (48, 40), (16, 48)], 3), fill="#ffffff", op=0.5)


def sound(on):
    s = new()
    speaker(s, BUTTONS["blue"] if on else GREY)
    if on:
        for r in (16, 28):
            s.path(f"M{60},{50 - r * 0.8} Q{60 + r},{50} {60},{50 + r * 0.8}", stroke="#15468f", sw=7)
            s.path(f"M{60},{50 - r * 0.8} Q{60 + r},{50} {60},{50 + r * 0.8}", stroke="#42a0f5", sw=3.5)
    else:
        cross(s, 76, 50, 14)
    return s


def cross(s, x, y, r):
    for a, b in (((x - r, y - r), (x + r, y + r)), ((x + r, y - r), (x - r, y + r))):
        s.line(a[0], a[1], b[0], b[1], "#820d1d", 12)
        s.line(a[0], a[1], b[0], b[1], "#ef3547", 7)


def music(on):
    s = new()
    col = BUTTONS["pink"] if on else GREY
    s.path("M36,72 L36,22 L80,12 L80,62", stroke=col[3], sw=10)
    s.path("M36,72 L36,22 L80,12 L80,62", stroke=col[1], sw=5)
    s.path("M36,30 L80,20", stroke=col[3], sw=10)
    s.path("M36,30 L80,20", stroke=col[1], sw=5)
    glossy(s, ellipse_path(26, 74, 14, 11), *col, sparkle=False, shadow=False, rim_w=3)
    glossy(s, ellipse_path(70, 64, 14, 11), *col, sparkle=False, shadow=False, rim_w=3)
    if not on:
        cross(s, 74, 80, 12)
    return s


def shapes(on):
    """The colour-blind switch: four of the pieces' shapes, in their colours when the symbols are
    on, grey and crossed out when they are off."""
    s = new()
    parts = [(circle_path(30, 30, 18), 1), (rrect_path(54, 12, 36, 36, 8), 2),
             (rounded_poly([(30, 52), (48, 70), (30, 88), (12, 70)], 4), 3), (heart_path(72, 71, 0.42), 5)]
    for d, c in parts:
        p = PIECES[c]
        col = (p["light"], p["base"], p["dark"], p["rim"]) if on else GREY
        glossy(s, d, *col, sparkle=False, rim_w=3)
    if not on:
        cross(s, 50, 50, 22)
    return s


def close():
    s = new()
    glossy(s, circle_path(50, 50, 42), *BUTTONS["red"], sparkle=False)
    for a, b in (((34, 34), (66, 66)), ((66, 34), (34, 66))):
        s.line(a[0], a[1] + 2, b[0], b[1] + 2, "#820d1d", 13, op=0.5)
        s.line(a[0], a[1], b[0], b[1], "#ffffff", 11)
    return s


def play():
    s = new()
    glossy(s, circle_path(50, 50, 42), *BUTTONS["green"], sparkle=False)
    s.path(rounded_poly([(40, 30), (70, 50), (40, 70)], 5), fill="#ffffff", stroke="#1f6a18", sw=2)
    sparkle_at(s, 30, 28, 5)
    return s


def shop():
    s = new()
    glossy(s, rrect_path(14, 40, 72, 50, 10), *BUTTONS["orange"], sparkle=False)
    # Striped awning.
    for i in range(5):
        col = "#ffffff" if i % 2 else "#ef3547"
        x = 10 + i * 16
        s.path(f"M{x},22 L{x + 16},22 L{x + 16},40 Q{x + 8},50 {x},40 Z", fill=col, stroke="#820d1d", sw=2)
    s.rect(8, 16, 84, 8, rx=4, fill="#ef3547", stroke="#820d1d", sw=2)
    s.path(rrect_path(38, 58, 24, 32, 4), fill="#7a3d14", stroke="#5a2a0c", sw=2)
    glossy(s, circle_path(76, 72, 12), *GOLD, sparkle=False, rim_w=2)
    return s


def gift():
    s = new()
    glossy(s, rrect_path(16, 44, 68, 46, 8), *BUTTONS["purple"], sparkle=False)
    glossy(s, rrect_path(10, 32, 80, 18, 6), *BUTTONS["purple"], sparkle=False, shadow=False)
    s.rect(43, 32, 14, 58, fill="#ffd93a", stroke="#b27b04", sw=2)
    for side in (-1, 1):
        s.path(f"M50,32 Q{50 + side * 30},4 {50 + side * 26},24 Q{50 + side * 20},34 50,32 Z", fill="#ffd93a", stroke="#b27b04", sw=2.5)
    s.circle(50, 31, 6, fill="#ffe680", stroke="#b27b04", sw=2)
    sparkle_at(s, 26, 52, 4)
    return s


def wheel():
    s = new()
    s.circle(50, 53, 44, fill="#3b1a0c", op=0.22)
    s.circle(50, 50, 44, fill="#ffd93a", stroke="#9c5c05", sw=4)
    cols = [PIECES[i]["base"] for i in (5, 3, 6, 2, 1, 4, 5, 2)]
    for i, c in enumerate(cols):
        a0, a1 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
        s.path(f"M50,50 L{f(50 + 37 * math.cos(a0))},{f(50 + 37 * math.sin(a0))} A37,37 0 0 1 "
               f"{f(50 + 37 * math.cos(a1))},{f(50 + 37 * math.sin(a1))} Z", fill=c, stroke="#ffffff", sw=1.5)
    for i in range(8):
        a = math.radians(i * 45 - 67.5)
        s.circle(50 + 41 * math.cos(a), 50 + 41 * math.sin(a), 2.2, fill="#ffffff")
    s.circle(50, 50, 37, fill=s.lin([(0, "#ffffff", 0.45), (0.5, "#ffffff", 0.05), (1, "#ffffff", 0)]))
    s.circle(50, 50, 9, fill="#ffd93a", stroke="#9c5c05", sw=3)
    s.path("M44,2 L56,2 L50,16 Z", fill="#ef3547", stroke="#820d1d", sw=2.5)
    return s


def video():
    s = new()
    glossy(s, rrect_path(8, 22, 62, 56, 12), *BUTTONS["blue"], sparkle=False)
    s.path(rounded_poly([(68, 40), (92, 26), (92, 74), (68, 60)], 5), fill="#42a0f5", stroke="#15468f", sw=4)
    s.path(rounded_poly([(30, 36), (52, 50), (30, 64)], 4), fill="#ffffff")
    sparkle_at(s, 20, 32, 4)
    return s


def no_ads():
    """The no-ads product: the video sign crossed out."""
    s = video()
    cross(s, 50, 50, 30)
    return s


def plus():
    s = new()
    glossy(s, circle_path(50, 50, 42), *BUTTONS["green"], sparkle=False)
    s.path(rounded_poly([(42, 24), (58, 24), (58, 42), (76, 42), (76, 58), (58, 58), (58, 76), (42, 76), (42, 58),
                         (24, 58), (24, 42), (42, 42)], 4), fill="#ffffff", stroke="#1f6a18", sw=2)
    return s


def tick():
    s = new()
    glossy(s, circle_path(50, 50, 42), *BUTTONS["green"], sparkle=False)
    s.path("M28,52 L44,68 L74,34", stroke="#1f6a18", sw=15)
    s.path("M28,52 L44,68 L74,34", stroke="#ffffff", sw=9)
    return s


def hammer():
    s = new()
    with s.group(transform="rotate(-35 50 50)"):
        s.path(rrect_path(44, 36, 12, 60, 6), fill=s.lin([(0, "#f0b878"), (1, "#a0602a")], 0, 0, 100, 0), stroke="#5a2a0c", sw=3)
        glossy(s, rrect_path(18, 10, 64, 32, 10), "#ffd3e4", "#ff7eb0", "#d9437c", "#a32c5c", sparkle=False)
        s.rect(16, 14, 8, 24, rx=3, fill="#ffd93a", stroke="#b27b04", sw=2)
        s.rect(76, 14, 8, 24, rx=3, fill="#ffd93a", stroke="#b27b04", sw=2)
    sparkle_at(s, 30, 22, 4)
    return s


def rocket(angle):
    s = new()
    with s.group(transform=f"rotate({angle} 50 50)"):
        s.path("M50,90 Q42,80 44,70 L56,70 Q58,80 50,90 Z", fill="#ffd93a", stroke="#e6a60c", sw=2)
        s.path("M50,96 Q46,86 47,76 L53,76 Q54,86 50,96 Z", fill="#ff9b24", op=0.9)
        s.path("M36,58 L28,74 L40,70 Z M64,58 L72,74 L60,70 Z", fill="#3f8ef7", stroke="#163f91", sw=2.5)
        glossy(s, "M50,6 Q66,22 64,50 L62,72 L38,72 L36,50 Q34,22 50,6 Z", "#ffffff", "#e8eef8", "#b8c4d8", "#5f7090", sparkle=False)
        s.path("M50,6 Q60,14 62,26 L38,26 Q40,14 50,6 Z", fill="#ef3547", stroke="#820d1d", sw=2)
        s.circle(50, 42, 7, fill="#8fd3ff", stroke="#163f91", sw=2.5)
        s.circle(48, 40, 2, fill="#ffffff")
    return s


def colour_clearer():
    """A rainbow swirl lollipop: clears every piece of one colour."""
    s = new()
    s.path("M50,58 L66,96", stroke="#7a6a5c", sw=9)
    s.path("M50,58 L66,96", stroke="#ffffff", sw=5)
    cols = [PIECES[i]["base"] for i in (5, 3, 6, 2, 1, 4)]
    s.circle(48, 42, 38, fill="#3b1a0c", op=0.22)
    for k, c in enumerate(cols):
        s.circle(48, 40 - k * 0.4, 37 - k * 6, fill=c)
    s.circle(48, 40, 37, fill="none", stroke="#5a2a6a", sw=3.5)
    s.circle(48, 40, 37, fill=s.lin([(0, "#ffffff", 0.5), (0.5, "#ffffff", 0.08), (1, "#ffffff", 0)]))
    sparkle_at(s, 30, 22, 5)
    sparkle_at(s, 82, 70, 4)
    return s


def oven():
    s = new()
    glossy(s, rrect_path(10, 14, 80, 76, 12), "#ffffff", "#e8e0d8", "#b0a090", "#6e5e50", sparkle=False)
    s.path(rrect_path(18, 34, 64, 46, 8), fill=s.lin([(0, "#5a2a12"), (1, "#2a1106")]), stroke="#3b1a0c", sw=2)
    s.path(rrect_path(24, 40, 52, 34, 6), fill=s.rad([(0, "#ffd08a"), (0.7, "#ff8a1f"), (1, "#c0400a")], cx=50, cy=80, r=70))
    s.path("M30,66 Q40,56 50,66 Q60,56 70,66", stroke="#fff2a8", sw=3)
    for x in (26, 40, 54):
        s.circle(x, 24, 4.5, fill="#ef3547", stroke="#820d1d", sw=1.5)
    s.rect(64, 20, 18, 8, rx=4, fill="#8a7a6a")
    # Two swap arrows: the exchanger.
    s.path("M34,50 Q50,40 66,50", stroke="#ffffff", sw=4)
    s.path("M62,44 L68,51 L60,54 Z", fill="#ffffff")
    return s


def five_moves():
    s = new()
    glossy(s, circle_path(50, 50, 42), "#e0f4ff", "#5bd3d0", "#1e9a9a", "#0f6a6a", sparkle=False)
    # "+5" drawn as shapes.
    s.path(rounded_poly([(20, 46), (30, 46), (30, 36), (38, 36), (38, 46), (48, 46), (48, 54), (38, 54), (38, 64),
                         (30, 64), (30, 54), (20, 54)], 2), fill="#ffffff", stroke="#0f6a6a", sw=2)
    s.path("M76,28 L58,28 L56,48 Q62,44 68,46 Q76,50 74,60 Q70,72 56,68", stroke="#0f6a6a", sw=11)
    s.path("M76,28 L58,28 L56,48 Q62,44 68,46 Q76,50 74,60 Q70,72 56,68", stroke="#ffffff", sw=6.5)
    sparkle_at(s, 30, 24, 4)
    return s


def start_rainbow():
    s = new()
    from .pieces import rainbow_svg
    return rainbow_svg()


def start_bomb():
    from .pieces import generic_breaker
    return generic_breaker("bomb")


def clock():
    s = new()
    glossy(s, circle_path(50, 50, 42), *BUTTONS["blue"], sparkle=False)
    s.circle(50, 50, 32, fill="#ffffff", stroke="#15468f", sw=2)
    s.line(50, 50, 50, 28, "#15468f", 5)
    s.line(50, 50, 66, 56, "#ef3547", 4)
    s.circle(50, 50, 4, fill="#15468f")
    return s


def trophy():
    s = new()
    s.path("M30,20 Q10,20 14,38 Q18,50 34,52 M70,20 Q90,20 86,38 Q82,50 66,52", stroke="#9c5c05", sw=7)
    s.path("M30,20 Q10,20 14,38 Q18,50 34,52 M70,20 Q90,20 86,38 Q82,50 66,52", stroke="#ffc83a", sw=3.5)
    glossy(s, "M26,12 L74,12 L72,40 Q68,62 50,64 Q32,62 28,40 Z", *GOLD, sparkle=False)
    s.rect(42, 62, 16, 14, fill="#d98a0a", stroke="#9c5c05", sw=2)
    glossy(s, rrect_path(28, 74, 44, 16, 5), *WOOD, sparkle=False, shadow=False)
    s.path(star_path(50, 36, 12), fill="#fff6c2")
    return s


def home():
    s = new()
    glossy(s, rounded_poly([(50, 10), (90, 46), (80, 46), (80, 88), (20, 88), (20, 46), (10, 46)], 6), *BUTTONS["orange"], sparkle=False)
    s.path(rrect_path(40, 58, 20, 30, 4), fill="#a84507")
    return s


def replay():
    s = new()
    glossy(s, circle_path(50, 50, 42), *BUTTONS["green"], sparkle=False)
    s.path("M70,50 A20,20 0 1 1 60,32", stroke="#1f6a18", sw=12)
    s.path("M70,50 A20,20 0 1 1 60,32", stroke="#ffffff", sw=7)
    s.path("M52,20 L72,26 L60,42 Z", fill="#ffffff", stroke="#1f6a18", sw=2)
    return s


def share():
    s = new()
    glossy(s, circle_path(50, 50, 42), *BUTTONS["blue"], sparkle=False)
    for a, b in (((34, 50), (64, 34)), ((34, 50), (64, 66))):
        s.line(a[0], a[1], b[0], b[1], "#ffffff", 5)
    for x, y in ((34, 50), (64, 34), (64, 66)):
        s.circle(x, y, 8, fill="#ffffff", stroke="#15468f", sw=2)
    return s


def friends():
    s = new()
    for x, col in ((34, BUTTONS["blue"]), (66, BUTTONS["pink"])):
        glossy(s, "M{0},92 Q{0},62 {1},62 Q{2},62 {2},92 Z".format(x - 22, x, x + 22), *col, sparkle=False)
        glossy(s, circle_path(x, 40, 15), "#ffe8d8", "#f8c8a8", "#d89878", "#a86848", sparkle=False)
    return s


def info():
    s = new()
    glossy(s, circle_path(50, 50, 42), *BUTTONS["blue"], sparkle=False)
    s.circle(50, 30, 7, fill="#ffffff")
    s.path(rrect_path(43, 42, 14, 34, 5), fill="#ffffff")
    return s


def arrow_right():
    s = new()
    glossy(s, rounded_poly([(10, 36), (52, 36), (52, 14), (92, 50), (52, 86), (52, 64), (10, 64)], 6), *BUTTONS["green"], sparkle=False)
    return s


def hand():
    """A pointing glove for the tutorials, finger tip at the top left."""
    s = new()
    glove = "M30,10 Q38,6 42,14 L48,40 Q56,34 64,40 Q72,36 78,44 Q86,42 90,52 L92,70 Q92,92 70,94 L52,94 Q40,94 32,82 L18,58 Q14,50 22,48 Q28,48 34,56 L24,18 Q24,12 30,10 Z"
    s.path(glove, fill="#3b1a0c", op=0.25, transform="translate(2,4)")
    s.path(glove, fill=s.lin([(0, "#ffffff"), (1, "#e0e4ec")]), stroke="#5a6478", sw=4)
    s.path("M58,42 L60,58 M72,46 L74,60", stroke="#a0a8b8", sw=3)
    s.rect(40, 86, 46, 10, rx=4, fill="#ef3547", stroke="#820d1d", sw=2.5)
    return s


ICONS = {
    "coin": coin, "heart": heart, "star_gold": star_gold, "star_empty": star_empty, "lock": lock,
    "settings": settings, "sound_on": lambda: sound(True), "sound_off": lambda: sound(False),
    "music_on": lambda: music(True), "music_off": lambda: music(False), "close": close, "play": play,
    "colorblind_on": lambda: shapes(True), "colorblind_off": lambda: shapes(False),
    "shop": shop, "gift": gift, "wheel": wheel, "video": video, "no_ads": no_ads, "plus": plus, "tick": tick,
    "booster_hammer": hammer, "booster_row": lambda: rocket(90), "booster_column": lambda: rocket(0),
    "booster_colour": colour_clearer, "booster_oven": oven, "booster_five_moves": five_moves,
    "booster_start_rainbow": start_rainbow, "booster_start_bomb": start_bomb,
    "clock": clock, "trophy": trophy, "home": home, "replay": replay, "share": share, "friends": friends,
    "info": info, "arrow": arrow_right, "hand": hand,
}


def make():
    for name, fn in ICONS.items():
        out.svg(f"{ICON_DIR}/{name}", fn())
