"""The shading style shared by every piece and icon: a soft drop shadow, a rim in the dark tone,
a body lit from the upper left, a glossy highlight that follows the silhouette and a sparkle."""

from .svg import about, f


def glossy(svg, d, light, base, dark, rim, cx=50, cy=50, box=100, rim_w=None, gloss=0.8,
           shadow=True, sparkle=True, body_fill=None, gloss_scale=0.74, gloss_up=None):
    """Draws path `d` (a silhouette inside a box of size `box` around (cx, cy)) in the style."""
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
