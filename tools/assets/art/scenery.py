"""Landscapes: the 25 map grounds (one screen wide each, laid side by side; hills, colours and
the road run on across the edges) and the five background bands of the play scene.
Five lands of five grounds each: strawberry meadow, caramel dunes, chocolate forest,
ice-cream mountains, cotton-candy sky. Colours blend from one land into the next."""

import json
import math
import random

from . import out
from .palette import PIECES
from .style import sparkle_at
from .svg import Svg, circle_path, rounded_poly, star_points, f

MAP = "Sprites/Map"
W, H = 1080, 1920
GROUNDS = 25

# Per land: sky top, sky bottom, far hills, near hills, ground.
LANDS = [
    ("#ffd6e8", "#fff4e0", "#b8eaa0", "#7fd36a", "#5fbf4f"),
    ("#ffe2b0", "#fff6dc", "#ffd08a", "#f5b15e", "#e8983e"),
    ("#d8f2e0", "#fff0dc", "#8fcf8a", "#5fa85a", "#8a5a34"),
    ("#cfe8ff", "#f2f8ff", "#e8f4ff", "#bfdcf5", "#9fc6ec"),
    ("#d8c2ff", "#ffe0f0", "#f2c8f0", "#d8a0e8", "#b880d8"),
]


def hexrgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


def lerp_col(a, b, t):
    ra, rb = hexrgb(a), hexrgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def land_colour(u, k):
    """Colour k of the land at map position u (in grounds, 0..25); lands blend over one ground."""
    land = min(4, int(u // 5))
    t = u - land * 5
    c = LANDS[land][k]
    if t > 4 and land < 4:
        c = lerp_col(c, LANDS[land + 1][k], (t - 4))
    return c


def hill_y(u, base, amp, seed):
    """Height of a hill line at map position u, continuous across grounds."""
    return base + amp * (0.55 * math.sin(u * 2.1 + seed) + 0.3 * math.sin(u * 5.3 + seed * 2) +
                         0.15 * math.sin(u * 11.7 + seed * 3))


def hgrad(s, g, k, stops=5):
    return s.lin([(i / (stops - 1), land_colour(g + i / (stops - 1), k)) for i in range(stops)], 0, 0, W, 0, user=True)


def hill_layer(s, g, base, amp, seed, k, top_light=True):
    pts = []
    for i in range(0, 41):
        x = i * W / 40
        pts.append((x, hill_y(g + x / W, base, amp, seed)))
    d = f"M0,{H} L" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + f" L{W},{H} Z"
    s.path(d, fill=hgrad(s, g, k))
    if top_light:
        s.path("M" + " L".join(f"{f(x)},{f(y + 6)}" for x, y in pts), stroke="#ffffff", sw=8, op=0.35)


ROWS = (800, 1130, 1460)


def road_points(g):
    """The road of ground g: three rows joined by U-turns. Even grounds climb from the bottom row
    to the top one, odd grounds go back down, so the road runs on from ground to ground."""
    rows = ROWS[::-1] if g % 2 == 0 else ROWS
    r = (rows[1] - rows[0]) / 2
    # The U-turns stay inside the ground: the next ground turns at the same height on its side of
    # the seam, and turns reaching over it would run into each other.
    left, right = 262, 818
    pts = []

    def run(x0, x1, y, n=60):
        for i in range(n + 1):
            pts.append((x0 + (x1 - x0) * i / n, y))

    def turn(cx, y0, y1, side, n=40):
        cy = (y0 + y1) / 2
        rr = abs(y1 - y0) / 2
        for i in range(1, n):
            a = math.pi * i / n
            sgn = 1 if y1 > y0 else -1
            pts.append((cx + side * rr * math.sin(a), cy - sgn * rr * math.cos(a)))

    run(0, right, rows[0])
    turn(right, rows[0], rows[1], 1)
    run(right, left, rows[1])
    turn(left, rows[1], rows[2], -1)
    run(left, W, rows[2])
    return pts


def level_positions(g):
    pts = road_points(g)
    acc = [0]
    for a, b in zip(pts, pts[1:]):
        acc.append(acc[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = acc[-1]
    out_pts = []
    j = 0
    for k in range(20):
        target = total * (0.035 + 0.93 * k / 19)
        while acc[j + 1] < target:
            j += 1
        a, b = pts[j], pts[j + 1]
        t = (target - acc[j]) / (acc[j + 1] - acc[j])
        out_pts.append((round(a[0] + (b[0] - a[0]) * t), round(a[1] + (b[1] - a[1]) * t)))
    return out_pts


FLAG = (540, 610)


def road(s, g):
    pts = road_points(g)
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts[::4] + [pts[-1]])
    s.path(d, stroke="#3b1a0c", sw=96, op=0.15)
    s.path(d, stroke="#c98b5a", sw=86)
    s.path(d, stroke="#fff1dc", sw=70)
    s.add(f'<path d="{d}" fill="none" stroke="#ffc0d8" stroke-width="14" stroke-linecap="round" stroke-dasharray="0.1 44"/>')


# --- decorations ---------------------------------------------------------------------------

def lollipop_tree(s, x, y, sc, col):
    s.rect(x - 6 * sc, y - 120 * sc, 12 * sc, 120 * sc, rx=5 * sc, fill="#ffffff", stroke="#d8c8b8", sw=3 * sc)
    s.circle(x, y - 150 * sc, 52 * sc, fill="#3b1a0c", op=0.12)
    s.circle(x, y - 155 * sc, 50 * sc, fill=col, stroke="#ffffff", sw=6 * sc)
    d = ""
    for i in range(50):
        a = i * 0.36
        r = 4 + i * 0.9
        d += ("M" if i == 0 else "L") + f"{f(x + r * sc * math.cos(a))},{f(y - 155 * sc + r * sc * math.sin(a))} "
    s.path(d, stroke="#ffffff", sw=7 * sc, op=0.8)


def bush(s, x, y, sc, col, berry):
    for dx, dy, r in ((-30, 0, 34), (0, -16, 40), (32, 0, 32)):
        s.circle(x + dx * sc, y + dy * sc, r * sc, fill=col)
    for dx, dy in ((-24, -8), (8, -26), (26, -2), (-4, 2)):
        s.circle(x + dx * sc, y + dy * sc, 7 * sc, fill=berry, stroke="#ffffff", sw=2 * sc)


def candy_cane(s, x, y, sc):
    d = f"M{f(x)},{f(y)} L{f(x)},{f(y - 110 * sc)} A{f(26 * sc)},{f(26 * sc)} 0 0 0 {f(x - 52 * sc)},{f(y - 110 * sc)}"
    s.path(d, stroke="#9a1020", sw=26 * sc)
    s.path(d, stroke="#ffffff", sw=20 * sc)
    s.add(f'<path d="{d}" fill="none" stroke="#ef3547" stroke-width="{f(20 * sc)}" stroke-dasharray="{f(12 * sc)} {f(12 * sc)}"/>')


def cookie_pyramid(s, x, y, sc):
    s.poly([(x - 120 * sc, y), (x, y - 150 * sc), (x + 120 * sc, y)], fill="#e0a060", stroke="#a8612a", sw=5 * sc)
    s.poly([(x, y - 150 * sc), (x + 120 * sc, y), (x + 30 * sc, y)], fill="#c98545")
    for k in range(1, 4):
        yy = y - 150 * sc * k / 4
        hw = 120 * sc * (1 - k / 4)
        s.line(x - hw, yy, x + hw, yy, "#a8612a", 3 * sc, op=0.6)


def mushroom(s, x, y, sc):
    s.rect(x - 16 * sc, y - 60 * sc, 32 * sc, 60 * sc, rx=12 * sc, fill="#fff4e3", stroke="#c8a888", sw=3 * sc)
    s.path(f"M{f(x - 60 * sc)},{f(y - 56 * sc)} Q{f(x)},{f(y - 140 * sc)} {f(x + 60 * sc)},{f(y - 56 * sc)} Z",
           fill="#ef3547", stroke="#9a1020", sw=4 * sc)
    for dx, dy, r in ((-26, -72, 9), (8, -92, 11), (32, -68, 7)):
        s.circle(x + dx * sc, y + dy * sc, r * sc, fill="#ffffff")


def choc_tree(s, x, y, sc):
    s.rect(x - 14 * sc, y - 110 * sc, 28 * sc, 110 * sc, rx=6 * sc, fill="#7a4325", stroke="#4b2512", sw=3 * sc)
    for dx, dy, r in ((-40, -130, 44), (36, -136, 46), (0, -176, 52)):
        s.circle(x + dx * sc, y + dy * sc, r * sc, fill="#7fe3c4", stroke="#3fb892", sw=4 * sc)
    for dx, dy in ((-40, -150), (30, -160), (-4, -196), (10, -130)):
        s.rect(x + dx * sc - 7 * sc, y + dy * sc - 2.5 * sc, 14 * sc, 5 * sc, rx=2.5 * sc, fill="#4b2512")


def ice_mountain(s, x, y, sc, col):
    s.poly([(x - 200 * sc, y), (x, y - 300 * sc), (x + 200 * sc, y)], fill=col, stroke="#7fa8d8", sw=5 * sc)
    s.path(f"M{f(x - 72 * sc)},{f(y - 192 * sc)} L{f(x)},{f(y - 300 * sc)} L{f(x + 72 * sc)},{f(y - 192 * sc)} "
           f"Q{f(x + 40 * sc)},{f(y - 160 * sc)} {f(x + 20 * sc)},{f(y - 196 * sc)} Q{f(x)},{f(y - 150 * sc)} {f(x - 24 * sc)},{f(y - 190 * sc)} "
           f"Q{f(x - 44 * sc)},{f(y - 160 * sc)} {f(x - 72 * sc)},{f(y - 192 * sc)} Z", fill="#ffffff")
    s.circle(x, y - 308 * sc, 16 * sc, fill="#ef3547", stroke="#9a1020", sw=3 * sc)


def cone(s, x, y, sc, col):
    s.poly([(x - 30 * sc, y - 80 * sc), (x + 30 * sc, y - 80 * sc), (x, y)], fill="#e0a060", stroke="#a8612a", sw=4 * sc)
    s.circle(x, y - 96 * sc, 34 * sc, fill=col, stroke="#ffffff", sw=4 * sc)


def cloud(s, x, y, sc, op=0.9):
    for dx, dy, r in ((-50, 0, 36), (0, -22, 48), (52, 0, 38), (0, 10, 40)):
        s.circle(x + dx * sc, y + dy * sc, r * sc, fill="#ffffff", op=op)


def twinkle(s, x, y, r):
    s.path(rounded_poly(star_points(x, y, r, r * 0.45), r * 0.15), fill="#fff6c2", op=0.9)


def castle(s, x, y, sc):
    for dx, w, h, col in ((-110, 70, 220, "#ffb3cf"), (110, 70, 220, "#ffb3cf"), (0, 150, 300, "#ffd3e4")):
        s.rect(x + dx * sc - w / 2 * sc, y - h * sc, w * sc, h * sc, fill=col, stroke="#d9487f", sw=4 * sc)
        s.poly([(x + dx * sc - w / 2 * sc - 10 * sc, y - h * sc), (x + dx * sc, y - (h + 90) * sc),
                (x + dx * sc + w / 2 * sc + 10 * sc, y - h * sc)], fill="#9147dc", stroke="#5f23a6", sw=4 * sc)
    s.path(f"M{f(x - 30 * sc)},{f(y)} L{f(x - 30 * sc)},{f(y - 60 * sc)} Q{f(x)},{f(y - 100 * sc)} {f(x + 30 * sc)},{f(y - 60 * sc)} L{f(x + 30 * sc)},{f(y)} Z",
           fill="#7a4325")


def decorate(s, g, rnd, layer_y, near):
    land = min(4, g // 5)
    stage = g % 5            # things grow richer along each land
    count = (4 + stage) if near else (3 + stage // 2)
    cols = [PIECES[i]["base"] for i in range(1, 7)]
    for i in range(count):
        x = 90 + (W - 180) * (i + rnd.random() * 0.6) / count
        y = hill_y(g + x / W, layer_y, 60, 1.3 if near else 0.4) + (40 if near else 20)
        sc = (0.9 + rnd.random() * 0.4) * (1.0 if near else 0.6)
        kind = rnd.random()
        if land == 0:
            if kind < 0.5:
                lollipop_tree(s, x, y, sc, rnd.choice(cols))
            else:
                bush(s, x, y, sc, "#47c53c", "#ef3547")
        elif land == 1:
            if kind < 0.4:
                cookie_pyramid(s, x, y, sc)
            else:
                candy_cane(s, x, y, sc)
        elif land == 2:
            if kind < 0.55:
                choc_tree(s, x, y, sc)
            else:
                mushroom(s, x, y, sc)
        elif land == 3:
            if kind < 0.4 and not near:
                ice_mountain(s, x, y, sc, "#dcecff")
            else:
                cone(s, x, y, sc, rnd.choice(["#ffb3cf", "#fff6c2", "#8fe8c8", "#ffffff"]))
        else:
            if kind < 0.5:
                cloud(s, x, y - 40, sc)
            else:
                lollipop_tree(s, x, y, sc, rnd.choice(["#ff7eb0", "#9a55e0", "#8fd3ff"]))


def ground(g):
    rnd = random.Random(1000 + g)
    s = Svg(W, H, (0, 0, W, H))
    sky = s.lin([(0, land_colour(g + 0.5, 0)), (0.55, land_colour(g + 0.5, 1)), (1, land_colour(g + 0.5, 1))])
    s.rect(0, 0, W, H, fill=sky)
    land = min(4, g // 5)
    # Sky things.
    for i in range(3):
        cloud(s, 150 + i * 380 + rnd.random() * 60, 200 + rnd.random() * 240, 0.9 + rnd.random() * 0.5, 0.75)
    if land == 4 or g % 5 == 4:
        for i in range(10 if land == 4 else 4):
            twinkle(s, rnd.random() * W, 60 + rnd.random() * 500, 10 + rnd.random() * 12)
    if land == 4:
        s.circle(860, 200, 80, fill="#fff6c2", op=0.9)
        s.circle(890, 180, 70, fill=land_colour(g + 0.5, 0))
    hill_layer(s, g, 470, 70, 0.4, 2)
    decorate(s, g, rnd, 470, False)
    if g == GROUNDS - 1:
        castle(s, 840, hill_y(g + 0.78, 470, 70, 0.4) + 30, 0.9)
    hill_layer(s, g, 640, 50, 1.3, 3)
    decorate(s, g, rnd, 640, True)
    # The land the road runs over.
    s.rect(0, 740, W, H - 740, fill=hgrad(s, g, 3))
    hill_layer(s, g, 1000, 30, 2.2, 4, top_light=False)
    s.rect(0, 1000 + 30, W, H - 1030, fill=hgrad(s, g, 4))
    # Little things between the rows of the road.
    for y in (ROWS[0] + 165, ROWS[1] + 165):
        for i in range(3 + (g % 5) // 2):
            x = 300 + rnd.random() * 480
            small = rnd.random()
            if small < 0.5:
                bush(s, x, y + 20, 0.8, "#47c53c" if min(4, g // 5) != 3 else "#ffffff", rnd.choice(["#ef3547", "#ffd93a", "#ff7eb0"]))
            else:
                s.circle(x, y + 10, 9, fill="#ffffff", op=0.6)
                for k in range(5):
                    a = k * 1.256
                    s.circle(x + 12 * math.cos(a), y + 10 + 12 * math.sin(a), 8, fill=rnd.choice(["#ff7eb0", "#ffd93a", "#8fd3ff"]))
                s.circle(x, y + 10, 6, fill="#ffd93a")
    road(s, g)
    decorate(s, g, rnd, 1780, True)
    for i in range(8):
        x = 80 + i * 130 + rnd.random() * 40
        y = 1700 + rnd.random() * 160
        s.circle(x, y, 10 + rnd.random() * 8, fill="#ffffff", op=0.35)
    # Signpost for the ground's flag sits on a little hill.
    s.ellipse(FLAG[0], FLAG[1] + 130, 120, 36, fill="#ffffff", op=0.35)
    return s


def band(j):
    """Board background band j (levels 1-20, 21-40, ... of each hundred): a calm landscape."""
    g = j * 5 + 2
    rnd = random.Random(200 + j)
    s = Svg(W, H, (0, 0, W, H))
    s.rect(0, 0, W, H, fill=s.lin([(0, land_colour(g + 0.5, 0)), (0.6, land_colour(g + 0.5, 1)), (1, land_colour(g + 0.5, 1))]))
    hill_layer(s, g, 1250, 70, 0.4, 2)
    decorate(s, g, rnd, 1250, False)
    hill_layer(s, g, 1480, 50, 1.3, 3)
    s.rect(0, 0, W, H, fill="#ffffff", op=0.06)
    return s


def band_top(j):
    g = j * 5 + 2
    s = Svg(W, 360, (0, 0, W, 360))
    s.rect(0, 0, W, 360, fill=s.lin([(0, land_colour(g, 0)), (1, land_colour(g, 1), 0)]))
    rnd = random.Random(300 + j)
    for i in range(3):
        cloud(s, 120 + i * 400 + rnd.random() * 80, 140 + rnd.random() * 80, 0.8, 0.8)
    return s


def band_sky(j):
    g = j * 5 + 2
    s = Svg(W, 900, (0, 0, W, 900))
    s.rect(0, 0, W, 900, fill=s.lin([(0, land_colour(g, 0)), (1, land_colour(g, 1))]))
    rnd = random.Random(400 + j)
    for i in range(4):
        cloud(s, 100 + i * 300 + rnd.random() * 80, 150 + rnd.random() * 500, 0.7 + rnd.random() * 0.5, 0.7)
    if j == 4:
        for i in range(12):
            twinkle(s, rnd.random() * W, rnd.random() * 800, 8 + rnd.random() * 10)
    return s


def make():
    for g in range(GROUNDS):
        out.svg(f"{MAP}/Grounds/ground_{g + 1}", ground(g))
    out.write(f"{MAP}/Grounds/layout.json", json.dumps({
        "size": [W, H],
        "note": "pixels from the top left of each ground; grounds lie side by side, ground n at x = (n - 1) * 1080; "
                "levels[i] is where level 20 (n - 1) + i + 1 sits on the road",
        "grounds": {str(g + 1): {"levels": [list(p) for p in level_positions(g)], "flag": list(FLAG)}
                    for g in range(GROUNDS)},
    }, indent=1) + "\n")
    for j in range(5):
        out.svg(f"Sprites/Play/Background/bg_{j}", band(j))
        out.svg(f"Sprites/Play/Background/top_{j}", band_top(j))
        out.svg(f"Sprites/Play/Background/sky_{j}", band_sky(j))
