"""The UI kit: panels (nine-slice friendly), buttons, bars, badges and the play-scene pieces."""

import math

from . import out
from .palette import BUTTONS
from .style import glossy, sparkle_at
from .svg import Svg, circle_path, rrect_path, rounded_poly, star_points, f

UI = "Sprites/UI"


def panel(w, h, r, body=("#fffaf2", "#fdebd6"), rim="#e58fb0", rim_dark="#b8557f", inner=True):
    s = Svg(w, h, (0, 0, w, h))
    s.path(rrect_path(2, 8, w - 4, h - 10, r), fill="#3b1a0c", op=0.2)
    s.path(rrect_path(2, 2, w - 4, h - 10, r), fill=s.lin([(0, rim), (1, rim_dark)]))
    b = r * 0.22
    s.path(rrect_path(2 + b, 2 + b, w - 4 - 2 * b, h - 10 - 2 * b, r - b), fill=s.lin([(0, body[0]), (1, body[1])]))
    if inner:
        s.path(rrect_path(2 + b + 4, 2 + b + 4, w - 12 - 2 * b, r * 0.7, r * 0.5), fill="#ffffff", op=0.55)
    return s


def button(w, h, col, r=None):
    light, base, dark, rim = BUTTONS[col]
    r = r if r is not None else h * 0.42
    s = Svg(w, h, (0, 0, w, h))
    s.path(rrect_path(3, 10, w - 6, h - 12, r), fill="#3b1a0c", op=0.25)
    s.path(rrect_path(3, 3, w - 6, h - 9, r), fill=rim)
    s.path(rrect_path(7, 6, w - 14, h - 18, r - 4), fill=s.lin([(0, light), (0.45, base), (1, dark)]))
    s.path(rrect_path(13, 10, w - 26, (h - 18) * 0.42, (r - 8) * 0.8), fill=s.lin([(0, "#ffffff", 0.7), (1, "#ffffff", 0.1)]))
    sparkle_at(s, 10 + r * 0.6, 14 + h * 0.12, h * 0.045)
    return s


def round_button(d, col):
    light, base, dark, rim = BUTTONS[col]
    s = Svg(d, d, (0, 0, 100, 100))
    glossy(s, circle_path(50, 50, 44), light, base, dark, rim, sparkle=True, rim_w=5)
    return s


def bar_frame(w, h):
    s = Svg(w, h, (0, 0, w, h))
    r = h / 2
    s.path(rrect_path(0, 2, w, h - 2, r), fill="#3b1a0c", op=0.2)
    s.path(rrect_path(0, 0, w, h - 2, r), fill=s.lin([(0, "#a8612a"), (1, "#6e3a14")]))
    s.path(rrect_path(6, 6, w - 12, h - 14, r - 6), fill=s.lin([(0, "#4b2512"), (1, "#7a4325")]))
    return s


def bar_fill(w, h, col):
    light, base, dark, rim = BUTTONS[col]
    s = Svg(w, h, (0, 0, w, h))
    r = h / 2
    s.path(rrect_path(0, 0, w, h, r), fill=s.lin([(0, light), (0.5, base), (1, dark)]))
    s.path(rrect_path(r * 0.5, h * 0.12, w - r, h * 0.3, h * 0.15), fill="#ffffff", op=0.55)
    return s


def gauge_half(fill_col=None):
    """A half-round score gauge (the star gauge of the top bar): the frame, or the fill."""
    w, h = 400, 220
    s = Svg(w, h, (0, 0, w, h))
    cx, cy, ro, ri = 200, 205, 190, 130
    d = (f"M{cx - ro},{cy} A{ro},{ro} 0 0 1 {cx + ro},{cy} L{cx + ri},{cy} A{ri},{ri} 0 0 0 {cx - ri},{cy} Z")
    if fill_col is None:
        s.path(d, fill="#3b1a0c", op=0.2, transform="translate(0,6)")
        s.path(d, fill=s.lin([(0, "#a8612a"), (1, "#6e3a14")]), stroke="#4b2512", sw=6)
        d2 = (f"M{cx - ro + 12},{cy - 2} A{ro - 12},{ro - 12} 0 0 1 {cx + ro - 12},{cy - 2} L{cx + ri + 12},{cy - 2} "
              f"A{ri + 12},{ri + 12} 0 0 0 {cx - ri - 12},{cy - 2} Z")
        s.path(d2, fill="#4b2512")
    else:
        light, base, dark, rim = BUTTONS[fill_col]
        d2 = (f"M{cx - ro + 12},{cy - 2} A{ro - 12},{ro - 12} 0 0 1 {cx + ro - 12},{cy - 2} L{cx + ri + 12},{cy - 2} "
              f"A{ri + 12},{ri + 12} 0 0 0 {cx - ri - 12},{cy - 2} Z")
        s.path(d2, fill=s.rad([(0, dark), (0.75, base), (0.9, light), (1, base)], cx=cx, cy=cy, r=ro - 12, user=True))
    return s


def ribbon(w, h, col):
    light, base, dark, rim = BUTTONS[col]
    s = Svg(w, h, (0, 0, w, h))
    t = h * 0.22
    for side in (-1, 1):
        x0 = w / 2 + side * (w / 2 - 4)
        x1 = w / 2 + side * (w / 2 - h * 0.55)
        s.poly([(x1, t + 10), (x0, t + 10), (x0 - side * h * 0.22, h * 0.5 + 10), (x0, h - 6), (x1, h - 6)], fill=dark, stroke=rim, sw=3)
    s.path(rrect_path(h * 0.35, 4, w - h * 0.7, h - t - 8, 18), fill=rim)
    s.path(rrect_path(h * 0.35 + 5, 8, w - h * 0.7 - 10, h - t - 16, 14), fill=s.lin([(0, light), (0.5, base), (1, dark)]))
    s.path(rrect_path(h * 0.35 + 14, 12, w - h * 0.7 - 28, (h - t) * 0.3, 10), fill="#ffffff", op=0.5)
    return s


def cloud_bubble():
    w, h = 420, 220
    s = Svg(w, h, (0, 0, w, h))
    d = rrect_path(6, 6, w - 12, h - 56, 50) 
    tail = "M180,160 L210,212 L240,160 Z"
    s.path(d, fill="#3b1a0c", op=0.18, transform="translate(0,6)")
    s.path(tail, fill="#e8c8a8", stroke="#c09070", sw=4)
    s.path(d, fill=s.lin([(0, "#ffffff"), (1, "#fff0dc")]), stroke="#c09070", sw=4)
    s.path("M186,156 L210,200 L234,156 Z", fill="#fff0dc")
    return s


def badge(d, col):
    light, base, dark, rim = BUTTONS[col]
    s = Svg(d, d, (0, 0, 100, 100))
    s.circle(50, 53, 44, fill="#3b1a0c", op=0.25)
    s.circle(50, 50, 44, fill="#ffffff")
    s.circle(50, 50, 37, fill=s.lin([(0, light), (0.5, base), (1, dark)]), stroke=rim, sw=3)
    s.ellipse(50, 34, 24, 10, fill="#ffffff", op=0.45)
    return s


def moves_badge():
    s = Svg(240, 240, (0, 0, 100, 100))
    s.circle(50, 53, 46, fill="#3b1a0c", op=0.25)
    s.circle(50, 50, 46, fill=s.lin([(0, "#ffd3e4"), (1, "#d9437c")]))
    s.circle(50, 50, 39, fill=s.lin([(0, "#fffaf2"), (1, "#fde4cc")]))
    s.ellipse(50, 30, 26, 10, fill="#ffffff", op=0.7)
    return s


def slot(d, active=False):
    s = Svg(d, d, (0, 0, 100, 100))
    if active:
        s.circle(50, 50, 49, fill=s.rad([(0, "#fff2a8", 0), (0.78, "#fff2a8", 0.2), (0.88, "#ffd93a", 1), (1, "#ffd93a", 0)]))
        return s
    s.circle(50, 53, 44, fill="#3b1a0c", op=0.22)
    s.circle(50, 50, 44, fill=s.lin([(0, "#ffe7cc"), (1, "#e8a868")]), stroke="#a8612a", sw=3)
    s.circle(50, 52, 36, fill=s.lin([(0, "#c98b5a"), (1, "#fff4e3")]))
    return s


def lock_overlay(d):
    s = Svg(d, d, (0, 0, 100, 100))
    s.circle(50, 50, 44, fill="#4b2512", op=0.55)
    s.path("M36,48 L36,38 Q36,24 50,24 Q64,24 64,38 L64,48", stroke="#d8d0c8", sw=7)
    glossy(s, rrect_path(28, 44, 44, 34, 8), "#fff6c2", "#ffc83a", "#d98a0a", "#9c5c05", sparkle=False)
    s.circle(50, 58, 4.5, fill="#7a4a04")
    s.rect(48, 58, 4, 10, fill="#7a4a04")
    return s


def top_bar():
    w, h = 1080, 300
    s = Svg(w, h, (0, 0, w, h))
    d = f"M0,0 L{w},0 L{w},{h - 60} Q{w},{h - 16} {w - 44},{h - 16} L44,{h - 16} Q0,{h - 16} 0,{h - 60} Z"
    s.path(d, fill="#3b1a0c", op=0.22, transform="translate(0,10)")
    s.path(d, fill=s.lin([(0, "#ff9ec4"), (1, "#d9487f")]))
    d2 = f"M0,0 L{w},0 L{w},{h - 78} Q{w},{h - 34} {w - 44},{h - 34} L44,{h - 34} Q0,{h - 34} 0,{h - 78} Z"
    s.path(d2, fill=s.lin([(0, "#fffaf2"), (1, "#fde4cc")]))
    # Scalloped icing edge.
    for i in range(28):
        x = 20 + i * 38.5
        s.circle(x, h - 34, 16, fill="#fde4cc")
    s.rect(0, 0, w, 90, fill=s.lin([(0, "#ffffff", 0.6), (1, "#ffffff", 0)]))
    return s


def target_panel():
    w, h = 560, 190
    return panel(w, h, 60, body=("#fffaf2", "#fde4cc"), rim="#8fd3ff", rim_dark="#3f8ef7")


def booster_bar():
    w, h = 1080, 240
    s = Svg(w, h, (0, 0, w, h))
    d = f"M0,{h} L0,60 Q0,14 46,14 L{w - 46},14 Q{w},14 {w},60 L{w},{h} Z"
    s.path(d, fill="#3b1a0c", op=0.22, transform="translate(0,-8)")
    s.path(d, fill=s.lin([(0, "#c98b5a"), (1, "#7a4325")]))
    d2 = f"M14,{h} L14,68 Q14,30 52,30 L{w - 52},30 Q{w - 14},30 {w - 14},68 L{w - 14},{h} Z"
    s.path(d2, fill=s.lin([(0, "#fff4e3"), (1, "#f5dcc0")]))
    s.rect(40, 40, w - 80, 26, rx=13, fill="#ffffff", op=0.55)
    return s


def star_gauge_mark():
    s = Svg(64, 64, (0, 0, 100, 100))
    s.path(rounded_poly(star_points(50, 53, 46, 23), 6), fill=s.lin([(0, "#fff6c2"), (1, "#d98a0a")]), stroke="#9c5c05", sw=5)
    return s


def pointer():
    s = Svg(48, 96, (0, 0, 50, 100))
    s.path("M25,2 L40,60 Q25,72 10,60 Z", fill="#ef3547", stroke="#820d1d", sw=3)
    s.circle(25, 72, 14, fill="#ffd93a", stroke="#9c5c05", sw=3)
    return s


def dim():
    s = Svg(8, 8, (0, 0, 8, 8))
    s.rect(0, 0, 8, 8, fill="#ffffff")
    return s


def make():
    for col in ("green", "orange", "red", "blue", "purple", "pink"):
        out.svg(f"{UI}/Buttons/btn_wide_{col}", button(420, 150, col))
        out.svg(f"{UI}/Buttons/btn_small_{col}", button(240, 110, col))
        out.svg(f"{UI}/Buttons/btn_round_{col}", round_button(160, col))
        out.svg(f"{UI}/Bars/bar_fill_{col}", bar_fill(600, 56, col))
        out.svg(f"{UI}/Badges/badge_{col}", badge(72, col))
        out.svg(f"{UI}/Panels/ribbon_{col}", ribbon(640, 160, col))
    out.svg(f"{UI}/Panels/panel_main", panel(256, 256, 64))
    out.svg(f"{UI}/Panels/panel_blue", panel(256, 256, 64, rim="#8fd3ff", rim_dark="#3f8ef7"))
    out.svg(f"{UI}/Panels/panel_inner", panel(200, 200, 40, body=("#f6dcc0", "#fbead6"), rim="#e8c0a0", rim_dark="#d8a880", inner=False))
    out.svg(f"{UI}/Panels/panel_dark", panel(200, 200, 48, body=("#6e3a1c", "#4b2512"), rim="#a8612a", rim_dark="#7a4325", inner=False))
    out.svg(f"{UI}/Panels/panel_pill", panel(300, 96, 44, body=("#6e3a1c", "#4b2512"), rim="#ffd3e4", rim_dark="#d9487f", inner=False))
    out.svg(f"{UI}/Panels/cloud", cloud_bubble())
    out.svg(f"{UI}/Panels/white", dim())
    out.svg(f"{UI}/Bars/bar_frame", bar_frame(600, 64))
    out.svg(f"{UI}/Bars/gauge_half_frame", gauge_half())
    out.svg(f"{UI}/Bars/gauge_half_fill", gauge_half("pink"))
    out.svg(f"{UI}/Bars/gauge_star_mark", star_gauge_mark())
    out.svg(f"{UI}/Bars/gauge_pointer", pointer())
    out.svg(f"{UI}/Play/top_bar", top_bar())
    out.svg(f"{UI}/Play/moves_badge", moves_badge())
    out.svg(f"{UI}/Play/target_panel", target_panel())
    out.svg(f"{UI}/Play/booster_bar", booster_bar())
    out.svg(f"{UI}/Play/booster_slot", slot(180))
    out.svg(f"{UI}/Play/booster_slot_active", slot(200, True))
    out.svg(f"{UI}/Play/booster_lock", lock_overlay(180))
