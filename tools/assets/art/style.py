"""The shading style shared by every piece and icon: a soft drop shadow, a rim in the dark tone,
a body lit from the upper left, a glossy highlight that follows the silhouette and a sparkle."""

import math
import re

from .svg import about, f


def arc_points(x1, y1, rx, ry, large, sweep, x2, y2, n=16):
    """Points along an SVG arc (no axis rotation), from its end points to its centre form."""
    if rx == 0 or ry == 0 or (x1 == x2 and y1 == y2):
        return [(x2, y2)]
    xp, yp = (x1 - x2) / 2, (y1 - y2) / 2
    lam = xp * xp / (rx * rx) + yp * yp / (ry * ry)
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * yp * yp - ry * ry * xp * xp
    den = rx * rx * yp * yp + ry * ry * xp * xp
    coef = math.sqrt(max(0.0, num / den)) * (-1 if bool(large) == bool(sweep) else 1)
    cxp, cyp = coef * rx * yp / ry, -coef * ry * xp / rx
    cx, cy = cxp + (x1 + x2) / 2, cyp + (y1 + y2) / 2
    t1 = math.atan2((yp - cyp) / ry, (xp - cxp) / rx)
    t2 = math.atan2((-yp - cyp) / ry, (-xp - cxp) / rx)
    dt = t2 - t1
    if sweep and dt < 0:
        dt += 2 * math.pi
    elif not sweep and dt > 0:
        dt -= 2 * math.pi
    return [(cx + rx * math.cos(t1 + dt * i / n), cy + ry * math.sin(t1 + dt * i / n)) for i in range(n + 1)]


def path_bbox(d):
    """The rough box of a path (end and control points), enough to place the gloss and sparkle."""
    toks = re.findall(r"[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?", d)
    xs, ys = [], []
    x = y = 0.0
    cmd = "M"
    i = 0
    counts = {"M": 2, "L": 2, "T": 2, "Q": 4, "S": 4, "C": 6, "A": 7, "H": 1, "V": 1, "Z": 0}
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
            if cmd in "Zz":
                continue
        n = counts[cmd.upper()]
        vals = [float(v) for v in toks[i:i + n]]
        i += n
        rel = cmd.islower()
        up = cmd.upper()
        if up == "H":
            x = x + vals[0] if rel else vals[0]
        elif up == "V":
            y = y + vals[0] if rel else vals[0]
        elif up == "A":
            nx, ny = (x + vals[5], y + vals[6]) if rel else (vals[5], vals[6])
            for px, py in arc_points(x, y, vals[0], vals[1], vals[3], vals[4], nx, ny):
                xs.append(px); ys.append(py)
            x, y = nx, ny
        else:
            for j in range(0, n, 2):
                px, py = (x + vals[j], y + vals[j + 1]) if rel else (vals[j], vals[j + 1])
                xs.append(px); ys.append(py)
            x, y = xs[-1], ys[-1]
        xs.append(x); ys.append(y)
        if up == "M":
            cmd = "l" if rel else "L"
    return min(xs), min(ys), max(xs), max(ys)


def glossy(svg, d, light, base, dark, rim, cx=None, cy=None, box=None, rim_w=None, gloss=0.8,
           shadow=True, sparkle=True, body_fill=None, gloss_scale=0.74, gloss_up=None):
    """Draws silhouette path `d` in the style; its box is found from the path unless given."""
    if cx is None or cy is None or box is None:
        x0, y0, x1, y1 = path_bbox(d)
        w, h = x1 - x0, y1 - y0
        if h < w * 0.2:          # a circle drawn as two arcs: its box is as tall as it is wide
            h = w
        cx = (x0 + x1) / 2 if cx is None else cx
        cy = (y0 + y1) / 2 if cy is None else cy
        box = max(w, h) * 100 / 84 if box is None else box
    k = box / 100.0
    rim_w = 4.5 * k if rim_w is None else rim_w
    if shadow:
        svg.path(d, fill="#3b1a0c", op=0.25, transform=f"translate(0,{f(3.5 * k)})")
    body = body_fill or svg.rad([(0, light), (0.45, base), (1, dark)], cx=38, cy=30, r=80, fx=34, fy=24)
    svg.path(d, fill=body, stroke=rim, sw=rim_w)
    # A warm bounce light along the bottom edge gives the body volume.
    svg.path(d, fill=svg.lin([(0, base, 0), (0.7, base, 0), (1, light, 0.45)]),
             transform=about(cx, cy, 0.9, 0, -1 * k))
    # The gloss: the silhouette shrunk and lifted, fading from white to nothing.
    up = -(14 if gloss_up is None else gloss_up) * k
    svg.path(d, fill=svg.lin([(0, "#ffffff", gloss), (0.55, "#ffffff", gloss * 0.25), (1, "#ffffff", 0)]),
             transform=about(cx, cy, gloss_scale, -3 * k, up) + f" scale(1,0.78) translate(0,{f(cy * 0.28)})")
    if sparkle:
        sparkle_at(svg, cx - 19 * k, cy - 22 * k, 5.5 * k)


def sparkle_at(svg, x, y, r, op=0.95):
    """A four-point glint with a soft dot, used on every shiny thing."""
    s = r
    d = (f"M{f(x)},{f(y - s * 1.6)} Q{f(x + s * 0.25)},{f(y - s * 0.25)} {f(x + s * 1.6)},{f(y)} "
         f"Q{f(x + s * 0.25)},{f(y + s * 0.25)} {f(x)},{f(y + s * 1.6)} "
         f"Q{f(x - s * 0.25)},{f(y + s * 0.25)} {f(x - s * 1.6)},{f(y)} "
         f"Q{f(x - s * 0.25)},{f(y - s * 0.25)} {f(x)},{f(y - s * 1.6)} Z")
    svg.circle(x, y, s * 0.9, fill="#ffffff", op=op * 0.35)
    svg.path(d, fill="#ffffff", op=op)


def soft_shadow(svg, cx, cy, rx, ry, op=0.28):
    svg.ellipse(cx, cy, rx, ry, fill=svg.rad([(0, "#3b1a0c", op), (0.7, "#3b1a0c", op * 0.6), (1, "#3b1a0c", 0)]))
