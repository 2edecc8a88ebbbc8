"""A small SVG writer that only uses what nanosvg (SDL_image) draws: paths and basic shapes,
linear and radial gradients in percentages, group transforms and opacity. No filters, no text,
no clip paths, no <use>."""

import math


def f(v):
    """Numbers are written with at most two decimals so output is stable and small."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


class Svg:
    def __init__(self, width, height, view=None):
        self.width, self.height = width, height
        self.view = view or (0, 0, width, height)
        self.defs = []
        self.body = []
        self.ids = 0

    # --- paint servers -------------------------------------------------------------------
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            a = f' stop-opacity="{f(op)}"' if op != 1 else ""
            out.append(f'<stop offset="{f(off * 100)}%" stop-color="{col}"{a}/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100, user=False, transform=None):
        """A linear gradient; coordinates are percent of the shape's box (or user units)."""
        self.ids += 1
        gid = f"g{self.ids}"
        u = (lambda v: f(v)) if user else (lambda v: f"{f(v)}%")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        tr = f' gradientTransform="{transform}"' if transform else ""
        self.defs.append(f'<linearGradient id="{gid}" x1="{u(x1)}" y1="{u(y1)}" x2="{u(x2)}" '
                         f'y2="{u(y2)}"{units}{tr}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=50, cy=50, r=50, fx=None, fy=None, user=False):
        self.ids += 1
        gid = f"g{self.ids}"
        u = (lambda v: f(v)) if user else (lambda v: f"{f(v)}%")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        foc = ""
        if fx is not None:
            foc = f' fx="{u(fx)}" fy="{u(fy)}"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{u(cx)}" cy="{u(cy)}" r="{u(r)}"{foc}{units}>'
                         f'{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    # --- shapes ---------------------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    @staticmethod
    def _attrs(fill="none", stroke=None, sw=None, op=None, extra=""):
        a = f' fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{f(sw or 1)}" stroke-linejoin="round" stroke-linecap="round"'
        if op is not None and op != 1:
            a += f' opacity="{f(op)}"'
        return a + extra

    def path(self, d, fill="none", stroke=None, sw=None, op=None, transform=None):
        t = f' transform="{transform}"' if transform else ""
        self.add(f'<path d="{d}"{self._attrs(fill, stroke, sw, op)}{t}/>')

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, op=None):
        self.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{self._attrs(fill, stroke, sw, op)}/>')

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, op=None, transform=None):
        t = f' transform="{transform}"' if transform else ""
        self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"'
                 f'{self._attrs(fill, stroke, sw, op)}{t}/>')

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=None, sw=None, op=None, transform=None):
        t = f' transform="{transform}"' if transform else ""
        r = f' rx="{f(rx)}" ry="{f(rx)}"' if rx else ""
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r}'
                 f'{self._attrs(fill, stroke, sw, op)}{t}/>')

    def poly(self, points, fill="none", stroke=None, sw=None, op=None):
        self.add(f'<polygon points="{pts(points)}"{self._attrs(fill, stroke, sw, op)}/>')

    def line(self, x1, y1, x2, y2, stroke, sw, op=None):
        a = f' opacity="{f(op)}"' if op is not None and op != 1 else ""
        self.add(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
                 f'stroke-width="{f(sw)}" stroke-linecap="round"{a}/>')

    def group(self, transform=None, op=None):
        return _Group(self, transform, op)

    def __str__(self):
        vx, vy, vw, vh = self.view
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.width)}" height="{f(self.height)}" '
                f'viewBox="{f(vx)} {f(vy)} {f(vw)} {f(vh)}">{defs}' + "".join(self.body) + "</svg>\n")


class _Group:
    def __init__(self, svg, transform, op):
        self.svg, self.transform, self.op = svg, transform, op

    def __enter__(self):
        t = f' transform="{self.transform}"' if self.transform else ""
        o = f' opacity="{f(self.op)}"' if self.op is not None else ""
        self.svg.add(f"<g{t}{o}>")
        return self.svg

    def __exit__(self, *exc):
        self.svg.add("</g>")


# --- path helpers ---------------------------------------------------------------------------

def rounded_poly(points, radius):
    """A closed path through `points` with every corner rounded by `radius`."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        r = min(radius, l1 / 2.05, l2 / 2.05)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        d.append(("M" if i == 0 else "L") + f"{f(a[0])},{f(a[1])} Q{f(p1[0])},{f(p1[1])} {f(b[0])},{f(b[1])}")
    return " ".join(d) + " Z"


def circle_path(cx, cy, r):
    return (f"M{f(cx - r)},{f(cy)} A{f(r)},{f(r)} 0 1 1 {f(cx + r)},{f(cy)} "
            f"A{f(r)},{f(r)} 0 1 1 {f(cx - r)},{f(cy)} Z")


def ellipse_path(cx, cy, rx, ry):
    return (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1 1 {f(cx + rx)},{f(cy)} "
            f"A{f(rx)},{f(ry)} 0 1 1 {f(cx - rx)},{f(cy)} Z")


def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)},{f(y)} H{f(x + w - r)} Q{f(x + w)},{f(y)} {f(x + w)},{f(y + r)} "
            f"V{f(y + h - r)} Q{f(x + w)},{f(y + h)} {f(x + w - r)},{f(y + h)} H{f(x + r)} "
            f"Q{f(x)},{f(y + h)} {f(x)},{f(y + h - r)} V{f(y + r)} Q{f(x)},{f(y)} {f(x + r)},{f(y)} Z")


def star_points(cx, cy, outer, inner, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = outer if i % 2 == 0 else inner
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular_points(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def about(cx, cy, s, dx=0, dy=0):
    """A transform that scales by s about (cx, cy), then shifts."""
    return f"translate({f(cx + dx)},{f(cy + dy)}) scale({f(s)}) translate({f(-cx)},{f(-cy)})"


def embed(host, other, x, y, w, h, prefix, op=None, rotate=0):
    """Draws another picture inside `host` in the box (x, y, w, h): previews and composites."""
    vx, vy, vw, vh = other.view
    for d in other.defs:
        host.defs.append(d.replace('id="g', f'id="{prefix}g').replace("url(#g", f"url(#{prefix}g"))
    sx, sy = w / vw, h / vh
    rot = f" rotate({f(rotate)} {f(vx + vw / 2)} {f(vy + vh / 2)})" if rotate else ""
    o = f' opacity="{f(op)}"' if op is not None else ""
    host.add(f'<g transform="translate({f(x)},{f(y)}) scale({f(sx)},{f(sy)}) translate({f(-vx)},{f(-vy)}){rot}"{o}>')
    for b in other.body:
        host.add(b.replace("url(#g", f"url(#{prefix}g"))
    host.add("</g>")
