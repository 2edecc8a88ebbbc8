"""The lucky-spin wheel's face, 640 x 640: a gold rim with lights and eight coloured sectors
whose edges lie halfway between the sector centres the wheel stops at (0, 43, 88, 132, 178,
220, 267 and 312 degrees counter-clockwise from the top), so the pointer always rests in the
middle of the sector it names. The booster icons are placed on it by the popup's template."""

import math

from . import out
from .palette import PIECES
from .svg import Svg, f

# Counter-clockwise from the top, sector 1 first (the popup's Sector1 ... Sector8), and the
# colour of each: neighbours never share one.
CENTRES = [0, 312, 267, 220, 178, 132, 88, 43]
COLOURS = [5, 1, 3, 4, 2, 1, 6, 3]


def point(r, ccw_deg):
    a = math.radians(ccw_deg)
    return 50 - r * math.sin(a), 50 - r * math.cos(a)


def face():
    s = Svg(640, 640, (0, 0, 100, 100))
    s.circle(50, 51.5, 48, fill="#3b1a0c", op=0.25)
    s.circle(50, 50, 48, fill=s.lin([(0, "#fff3a0"), (0.5, "#ffc83a"), (1, "#d98a0a")]), stroke="#9c5c05", sw=2.2)
    s.circle(50, 50, 41.5, fill="#9c5c05")
    order = sorted(range(8), key=lambda k: CENTRES[k])
    for i, k in enumerate(order):
        prev = CENTRES[order[i - 1]] - (360 if i == 0 else 0)
        nxt = CENTRES[order[(i + 1) % 8]] + (360 if i == 7 else 0)
        a, b = (prev + CENTRES[k]) / 2, (CENTRES[k] + nxt) / 2
        p = PIECES[COLOURS[k]]
        x0, y0 = point(40, a)
        x1, y1 = point(40, b)
        # From the centre along edge a, the arc clockwise on screen to edge b (b is further
        # counter-clockwise, so on screen the arc runs anticlockwise: sweep flag 0).
        fill = s.rad([(0, p["light"]), (0.55, p["base"]), (1, p["dark"])], cx=50, cy=50, r=40, user=True)
        s.path(f"M50,50 L{f(x0)},{f(y0)} A40,40 0 0 0 {f(x1)},{f(y1)} Z", fill=fill)
    # White separators and lights on the sector edges.
    order_edges = []
    for i, k in enumerate(order):
        nxt = CENTRES[order[(i + 1) % 8]] + (360 if i == 7 else 0)
        order_edges.append((CENTRES[k] + nxt) / 2)
    for e in order_edges:
        x, y = point(40, e)
        s.line(50, 50, x, y, stroke="#ffffff", sw=1.2, op=0.9)
    s.circle(50, 50, 40, fill="none", stroke="#ffffff", sw=1.4)
    for e in order_edges:
        x, y = point(44.7, e)
        s.circle(x, y, 1.9, fill="#ffffff", stroke="#ffe680", sw=0.6)
    s.circle(50, 50, 40, fill=s.rad([(0, "#ffffff", 0), (0.7, "#ffffff", 0), (1, "#3b1a0c", 0.18)], cx=50, cy=50, r=40, user=True))
    return s


def make():
    out.svg("Sprites/UI/Wheel/wheel_face", face())
