"""The level cakes: ten cakes, each in four stages from plain sponge to finished (candles, fruit).
Pictures for canvas images, 256 x 256."""

import random

from . import out
from .style import sparkle_at, soft_shadow
from .svg import Svg, circle_path, ellipse_path, f, rounded_poly, star_points

# name: (frosting light, frosting, frosting dark, drip, accent, tiers, square)
CAKES = {
    1: ("#ffe3ee", "#ff9ec4", "#e0628f", "#ffffff", "#ef3547", [(150, 62), (104, 52)], False),
    2: ("#c98b5a", "#7a4325", "#4b2512", "#4b2512", "#ffd93a", [(160, 90)], False),
    3: ("#fffbd0", "#ffe46a", "#e6b20c", "#ffffff", "#47c53c", [(170, 50), (128, 44), (86, 38)], False),
    4: ("#dcecff", "#8fbaf7", "#4f7fd0", "#3f5fb0", "#9147dc", [(150, 70), (100, 56)], True),
    5: ("#e0fff2", "#8fe8c8", "#3fb892", "#ffffff", "#7a4325", [(156, 64), (108, 50)], False),
    6: ("#ffe4b8", "#f0b060", "#c07a2a", "#8a4a12", "#ef3547", [(176, 76)], False),
    7: ("#ffffff", "#fff0f6", "#e8c8d8", "#ff9ec4", "rainbow", [(170, 50), (128, 44), (86, 38)], False),
    8: ("#ffb0b4", "#d0304a", "#8a1424", "#ffffff", "#ffffff", [(150, 64), (104, 52)], False),
    9: ("#e8f5c8", "#a8cf6a", "#6e9a30", "#ffffff", "#ff9ec4", [(150, 68), (100, 52)], True),
    10: ("#eed8ff", "#b880ee", "#7a40c0", "#ffffff", "#ffd93a", [(170, 50), (128, 44), (86, 38)], False),
}
SPONGE = ("#fff0d0", "#f2cf8f", "#c9934f")
RAINBOW = ["#ef3547", "#ff9b24", "#ffd93a", "#47c53c", "#3f8ef7", "#9147dc"]


def tier_round(s, cx, yb, w, h, light, base, dark, layers=None):
    rx, ry = w / 2, w * 0.14
    side = (f"M{f(cx - rx)},{f(yb - h)} L{f(cx - rx)},{f(yb)} A{f(rx)},{f(ry)} 0 0 0 {f(cx + rx)},{f(yb)} "
            f"L{f(cx + rx)},{f(yb - h)} Z")
    s.path(side, fill=s.lin([(0, light), (0.35, base), (1, dark)], 0, 0, 100, 0), stroke=dark, sw=3)
    if layers:
        for k in range(1, layers):
            y = yb - h * k / layers
            s.path(f"M{f(cx - rx + 2)},{f(y)} A{f(rx - 2)},{f(ry)} 0 0 0 {f(cx + rx - 2)},{f(y)}", stroke="#ffffff", sw=5, op=0.95)
            s.path(f"M{f(cx - rx + 2)},{f(y + 3)} A{f(rx - 2)},{f(ry)} 0 0 0 {f(cx + rx - 2)},{f(y + 3)}", stroke="#e06080", sw=2, op=0.6)
    s.ellipse(cx, yb - h, rx, ry, fill=s.rad([(0, "#ffffff"), (0.5, light), (1, base)], cx=40, cy=40, r=70), stroke=dark, sw=3)
    s.ellipse(cx - rx * 0.3, yb - h - ry * 0.2, rx * 0.35, ry * 0.35, fill="#ffffff", op=0.5)
    return rx, ry


def tier_square(s, cx, yb, w, h, light, base, dark, layers=None):
    d = w * 0.16
    x0, x1 = cx - w / 2, cx + w / 2
    s.poly([(x0, yb - h), (x0, yb), (x1, yb), (x1, yb - h)], fill=s.lin([(0, light), (0.35, base), (1, dark)], 0, 0, 100, 0),
           stroke=dark, sw=3)
    s.poly([(x1, yb), (x1 + d * 0.6, yb - d), (x1 + d * 0.6, yb - h - d), (x1, yb - h)], fill=dark, stroke=dark, sw=3)
    if layers:
        for k in range(1, layers):
            y = yb - h * k / layers
            s.line(x0 + 2, y, x1 - 2, y, "#ffffff", 5)
    s.poly([(x0, yb - h), (x1, yb - h), (x1 + d * 0.6, yb - h - d), (x0 + d * 0.6, yb - h - d)],
           fill=s.lin([(0, "#ffffff"), (1, light)]), stroke=dark, sw=3)
    return w / 2, d / 2


def drips(s, cx, ytop, rx, ry, color, rnd, square=False):
    n = max(5, int(rx / 10))
    for i in range(n):
        t = (i + 0.5) / n
        x = cx - rx + 2 * rx * t
        import math
        ybase = ytop + (0 if square else ry * math.sin(math.pi * t) * 0.95)
        ln = 8 + rnd.random() * 16
        s.path(f"M{f(x - 6)},{f(ybase - 2)} L{f(x - 4)},{f(ybase + ln)} Q{f(x)},{f(ybase + ln + 7)} {f(x + 4)},{f(ybase + ln)} "
               f"L{f(x + 6)},{f(ybase - 2)} Z", fill=color)
    s.path(f"M{f(cx - rx)},{f(ytop)} A{f(rx)},{f(ry)} 0 0 0 {f(cx + rx)},{f(ytop)}", stroke=color, sw=7)


def sprinkles(s, cx, ytop, rx, ry, accent, rnd):
    for i in range(14):
        x = cx + (rnd.random() * 2 - 1) * rx * 0.8
        y = ytop + (rnd.random() * 2 - 1) * ry * 0.6
        col = RAINBOW[i % 6] if accent == "rainbow" else (accent if i % 2 else "#ffffff")
        s.rect(x - 4, y - 1.5, 8, 3, rx=1.5, fill=col, transform=f"rotate({rnd.randint(0, 179)} {f(x)} {f(y)})")


def cherry(s, x, y, r=9):
    s.path(f"M{f(x)},{f(y - r)} Q{f(x + 2)},{f(y - r * 2.4)} {f(x + r)},{f(y - r * 2.8)}", stroke="#5a3a12", sw=2.5)
    s.circle(x, y, r, fill=s.rad([(0, "#ffb0b4"), (0.5, "#e5283a"), (1, "#8a0c1a")], cx=35, cy=30, r=75), stroke="#6e0a16", sw=2)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", op=0.8)


def candle(s, x, yb, col):
    s.rect(x - 4, yb - 30, 8, 30, rx=2, fill=col, stroke="#00000030", sw=1)
    for k in range(3):
        s.line(x - 4, yb - 6 - k * 9, x + 4, yb - 10 - k * 9, "#ffffff", 2.2, op=0.8)
    s.path(f"M{f(x)},{f(yb - 48)} Q{f(x + 7)},{f(yb - 38)} {f(x)},{f(yb - 32)} Q{f(x - 7)},{f(yb - 38)} {f(x)},{f(yb - 48)} Z",
           fill=s.rad([(0, "#ffffff"), (0.4, "#fff2a8"), (1, "#ff9b24")], cx=50, cy=70, r=60))
    s.circle(x, yb - 39, 12, fill=s.rad([(0, "#fff2a8", 0.6), (1, "#fff2a8", 0)]))


def cake(n, stage):
    light, base, dark, drip, accent, tiers, square = CAKES[n]
    rnd = random.Random(n * 10 + stage)
    s = Svg(256, 256, (0, 0, 256, 256))
    # Plate.
    s.ellipse(128, 226, 110, 22, fill="#3b1a0c", op=0.18)
    s.ellipse(128, 220, 104, 20, fill=s.lin([(0, "#ffffff"), (1, "#d8e4f0")]), stroke="#a8b8cc", sw=3)
    s.ellipse(128, 216, 80, 12, fill="#eef4fa")
    yb = 214
    tops = []
    for k, (w, h) in enumerate(tiers):
        if stage == 1:
            cols = SPONGE
        elif accent == "rainbow" and stage >= 2:
            cols = (light, RAINBOW[(k * 2) % 6] if False else base, dark)
        else:
            cols = (light, base, dark)
        draw = tier_square if square else tier_round
        rx, ry = draw(s, 128, yb, w, h, *cols, layers=2 if stage == 1 else None)
        top = yb - h
        if stage >= 3:
            if square:
                s.rect(128 - rx, top - 1, 2 * rx, 6, fill=drip)
                for i in range(int(rx / 9)):
                    x = 128 - rx + 6 + i * 18
                    ln = 8 + rnd.random() * 14
                    s.path(f"M{f(x - 5)},{f(top)} L{f(x - 4)},{f(top + ln)} Q{f(x)},{f(top + ln + 6)} {f(x + 4)},{f(top + ln)} L{f(x + 5)},{f(top)} Z", fill=drip)
            else:
                drips(s, 128, top, rx, ry, drip, rnd)
            # Piped pearls along the bottom of the tier.
            for i in range(int(w / 14)):
                x = 128 - w / 2 + 7 + i * (w - 14) / max(1, int(w / 14) - 1)
                s.circle(x, yb - 2, 5.5, fill="#ffffff", stroke="#e0d0c0", sw=1)
            sprinkles(s, 128, top, rx, ry, accent, rnd)
        if accent == "rainbow" and stage >= 2:
            for i, c in enumerate(RAINBOW):
                y = yb - h + 8 + i * (h - 14) / 6
                s.line(128 - w / 2 + 3, y, 128 + w / 2 - 3, y, c, 3, op=0.55)
        tops.append((top, rx, ry))
        yb = top + (6 if not square else 0)
    top, rx, ry = tops[-1]
    if stage == 2:
        s.path(f"M{f(128 - rx * 0.6)},{f(top)} Q128,{f(top - 14)} {f(128 + rx * 0.6)},{f(top)}", stroke="#ffffff", sw=6, op=0.7)
    if stage == 4:
        if n in (1, 5, 8):
            for dx in (-rx * 0.5, 0, rx * 0.5):
                cherry(s, 128 + dx, top - 6 + abs(dx) * 0.1)
        elif n in (2, 6, 9):
            for dx, c in ((-22, "#ff9ec4"), (0, "#8fd3ff"), (22, "#ffd93a")):
                candle(s, 128 + dx, top + 2, c)
        elif n in (3, 7, 10):
            s.path(rounded_poly(star_points(128, top - 28, 26, 12), 3), fill=s.lin([(0, "#fff2a8"), (1, "#ffb020")]),
                   stroke="#b27b04", sw=3)
            s.line(128, top - 4, 128, top + 6, "#b27b04", 3)
            cherry(s, 128 - rx * 0.55, top - 2, 8)
            cherry(s, 128 + rx * 0.55, top - 2, 8)
        else:
            for dx in (-24, 0, 24):
                s.circle(128 + dx, top - 8, 11, fill=s.rad([(0, "#e0ecff"), (0.5, "#5f7fe0"), (1, "#2a3f9a")], cx=35, cy=30, r=75), stroke="#1a2a70", sw=2)
                s.circle(128 + dx - 4, top - 12, 3, fill="#ffffff", op=0.8)
            s.path(f"M{f(128 - 30)},{f(top - 18)} Q128,{f(top - 40)} {f(128 + 30)},{f(top - 18)}", stroke="#47c53c", sw=5)
        sparkle_at(s, 60, 90, 8)
        sparkle_at(s, 200, 120, 6)
    return s


def make():
    for n in CAKES:
        for stage in (1, 2, 3, 4):
            out.svg(f"Cakes/cake_{n}_{stage}", cake(n, stage))
