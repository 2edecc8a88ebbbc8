"""Map pieces: level button faces, the ground flag, the avatar frame, and map HUD bits."""

from . import out
from .palette import BUTTONS
from .style import glossy, sparkle_at
from .svg import Svg, circle_path, rounded_poly, star_points, f

MAP = "Sprites/Map"


def level_button(kind):
    s = Svg(160, 160, (0, 0, 100, 100))
    if kind == "current":
        s.circle(50, 50, 50, fill=s.rad([(0, "#fff2a8", 0.9), (0.7, "#ffd93a", 0.5), (1, "#ffd93a", 0)]))
    cols = {"open": BUTTONS["pink"], "current": ("#fff6c2", "#ffc83a", "#d98a0a", "#9c5c05"),
            "done": BUTTONS["green"], "locked": ("#ffffff", "#d8d0c8", "#a89a8c", "#7a6a5c")}[kind]
    s.ellipse(50, 88, 30, 7, fill="#3b1a0c", op=0.25)
    glossy(s, circle_path(50, 48, 36), *cols, rim_w=5)
    s.circle(50, 48, 27, fill="#ffffff", op=0.22)
    if kind == "locked":
        s.path("M40,48 L40,40 Q40,30 50,30 Q60,30 60,40 L60,48", stroke="#7a6a5c", sw=6)
        s.path(rounded_poly([(35, 46), (65, 46), (65, 66), (35, 66)], 5), fill="#ffc83a", stroke="#9c5c05", sw=3)
        s.circle(50, 55, 3.2, fill="#7a4a04")
    return s


def flag():
    s = Svg(200, 260, (0, 0, 100, 130))
    s.ellipse(30, 124, 22, 5, fill="#3b1a0c", op=0.25)
    s.rect(26, 10, 7, 114, rx=3, fill=s.lin([(0, "#ffffff"), (1, "#b8a898")], 0, 0, 100, 0), stroke="#7a6a5c", sw=2)
    s.circle(29.5, 9, 7, fill="#ffd93a", stroke="#9c5c05", sw=2)
    d = "M33,16 Q60,8 92,20 Q80,34 92,50 Q60,40 33,50 Z"
    s.path(d, fill="#3b1a0c", op=0.2, transform="translate(2,3)")
    s.path(d, fill=s.lin([(0, "#ffb0b4"), (1, "#d9437c")]), stroke="#a32c5c", sw=2.5)
    s.path(rounded_poly(star_points(58, 31, 11, 5), 1.5), fill="#fff6c2", stroke="#d98a0a", sw=1.5)
    return s


def person_frame():
    """The round avatar frame with a pointer underneath; the picture goes in the circle."""
    s = Svg(180, 220, (0, 0, 100, 122))
    s.path("M36,84 L50,118 L64,84 Z", fill="#d9437c", stroke="#a32c5c", sw=3)
    s.circle(50, 48, 46, fill="#3b1a0c", op=0.2)
    s.circle(50, 46, 46, fill=s.lin([(0, "#ffd3e4"), (1, "#d9437c")]), stroke="#a32c5c", sw=3)
    s.circle(50, 46, 37, fill="#ffffff")
    sparkle_at(s, 20, 16, 5)
    return s


def person_default():
    """A default face for the player's avatar: a cheerful cookie."""
    s = Svg(128, 128, (0, 0, 100, 100))
    glossy(s, circle_path(50, 50, 46), "#f8d8a8", "#e0a868", "#b8743a", "#7a4515", sparkle=False, shadow=False, rim_w=2)
    for x, y in ((30, 30), (70, 26), (76, 60), (26, 64), (52, 78)):
        s.ellipse(x, y, 5, 4, fill="#5a2a12")
    s.circle(38, 46, 5, fill="#3b1a0c")
    s.circle(62, 46, 5, fill="#3b1a0c")
    s.circle(36.5, 44.5, 1.6, fill="#ffffff")
    s.circle(60.5, 44.5, 1.6, fill="#ffffff")
    s.path("M36,60 Q50,74 64,60", stroke="#3b1a0c", sw=4)
    s.circle(28, 58, 5, fill="#ff8fa8", op=0.6)
    s.circle(72, 58, 5, fill="#ff8fa8", op=0.6)
    return s


def make():
    for kind in ("open", "current", "done", "locked"):
        out.svg(f"{MAP}/level_{kind}", level_button(kind))
    out.svg(f"{MAP}/flag", flag())
    out.svg(f"{MAP}/person_frame", person_frame())
    out.svg(f"{MAP}/person_default", person_default())
