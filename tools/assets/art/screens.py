"""Screen pieces and small templates others build on: the star that flies to a piece, the
loading screen, the splash picture and logo, booster props, the gift box, the map avatar and
tutorial parts. Canvas templates use logical pixels (1080 x 1920); world ones board units."""

import random

from . import out
from .palette import PIECES
from .scenery import W, H, band, cloud, lollipop_tree, land_colour
from .style import glossy, sparkle_at
from .svg import Svg, circle_path, rrect_path, rounded_poly, star_points, f

UI = "Sprites/UI"


def splash_bg():
    s = band(0)
    rnd = random.Random(7)
    cols = [PIECES[i]["base"] for i in range(1, 7)]
    for x in (120, 300, 800, 960):
        lollipop_tree(s, x, 1560 + rnd.random() * 40, 1.4, rnd.choice(cols))
    # A soft sun-burst behind the logo.
    s.circle(540, 560, 520, fill=s.rad([(0, "#ffffff", 0.8), (0.5, "#ffffff", 0.25), (1, "#ffffff", 0)]))
    return s


def logo_plate():
    """The plate behind the game's name: a glossy pink candy bar with cookie ends."""
    s = Svg(900, 360, (0, 0, 900, 360))
    d = rrect_path(60, 70, 780, 220, 110)
    s.path(d, fill="#3b1a0c", op=0.22, transform="translate(0,12)")
    s.path(d, fill=s.lin([(0, "#ffb3cf"), (0.5, "#ff7eb0"), (1, "#c7336c")]), stroke="#8a1f4a", sw=8)
    s.path(rrect_path(100, 86, 700, 80, 40), fill="#ffffff", op=0.45)
    for x in (80, 820):
        glossy(s, circle_path(x, 180, 80), "#f8d8a8", "#e0a868", "#b8743a", "#7a4515", sparkle=False)
        for dx, dy in ((-30, -24), (22, -34), (30, 20), (-20, 30), (0, 0)):
            s.ellipse(x + dx, 180 + dy, 10, 8, fill="#5a2a12")
    sparkle_at(s, 150, 100, 14)
    sparkle_at(s, 760, 250, 10)
    return s


def spinner():
    s = Svg(128, 128, (0, 0, 100, 100))
    for i in range(8):
        import math
        a = math.radians(i * 45)
        c = PIECES[i % 6 + 1]
        s.circle(50 + 34 * math.cos(a), 50 + 34 * math.sin(a), 5 + i * 0.8, fill=c["base"], stroke=c["rim"], sw=1.5)
    return s


def missile():
    s = Svg(96, 96, (0, 0, 100, 100))
    s.path("M50,96 Q40,80 44,66 L56,66 Q60,80 50,96 Z", fill="#ffd93a", op=0.9)
    glossy(s, "M50,4 Q70,24 66,56 L62,70 L38,70 L34,56 Q30,24 50,4 Z", "#ffd3e4", "#ff7eb0", "#d9437c", "#a32c5c", sparkle=False)
    s.circle(50, 36, 8, fill="#ffffff", stroke="#a32c5c", sw=2.5)
    return s


def gift_box(lid):
    s = Svg(200, 200, (0, 0, 100, 100))
    if lid:
        glossy(s, rrect_path(8, 30, 84, 26, 8), "#e3c2ff", "#9a55e0", "#6427ab", "#471882", sparkle=False)
        s.rect(43, 30, 14, 26, fill="#ffd93a", stroke="#b27b04", sw=2)
        for side in (-1, 1):
            s.path(f"M50,30 Q{50 + side * 34},0 {50 + side * 28},24 Q{50 + side * 20},34 50,30 Z", fill="#ffd93a", stroke="#b27b04", sw=2.5)
        s.circle(50, 29, 7, fill="#ffe680", stroke="#b27b04", sw=2)
    else:
        glossy(s, rrect_path(14, 50, 72, 46, 8), "#e3c2ff", "#9a55e0", "#6427ab", "#471882", sparkle=False)
        s.rect(43, 50, 14, 46, fill="#ffd93a", stroke="#b27b04", sw=2)
    return s


def make():
    out.svg(f"{UI}/Splash/splash_bg", splash_bg())
    out.svg(f"{UI}/Splash/logo_plate", logo_plate())
    out.svg(f"{UI}/Splash/spinner", spinner())
    out.svg("Sprites/Play/missile", missile())
    out.svg("Sprites/Play/gift_box", gift_box(False))
    out.svg("Sprites/Play/gift_lid", gift_box(True))

    out.template("Prefabs/PlayScene/UI/StarGold", {
        "name": "StarGold", "order": 40, "sprite": {"image": f"{UI}/Icons/star_gold", "size": [0.6, 0.6]},
        "animations": {"Fly": [{"tween": "rotate", "from": 0, "to": 360, "duration": 0.4, "loops": -1},
                               {"tween": "scale", "from": [0.6, 0.6], "to": [1, 1], "duration": 0.2, "ease": "OutBack"}]},
        "defaultAnimation": "Fly",
        "children": [{"name": "Trail", "order": 39, "particles": {
            "image": "Sprites/Particles/star", "rate": 40, "loop": True, "lifetime": 0.35, "speed": 0.3,
            "startColor": "#fff2a8ff", "endColor": "#ffcc3300", "startSize": 0.22, "endSize": 0.02}}]})

    text = {"font": "Fonts/Quicksand-Bold", "color": "#ffffff", "outline": "#8a1f4aff", "effectSize": 5}
    out.template("Prefabs/Splash/Logo", {
        "name": "Logo", "image": {"image": f"{UI}/Splash/logo_plate", "size": [900, 360]},
        "animations": {"Idle": [{"tween": "scale", "from": [1, 1], "to": [1.03, 1.03], "duration": 1.2,
                                 "ease": "InOutSine", "loops": -1, "loopType": "pingpong"}]},
        "defaultAnimation": "Idle",
        "children": [{"name": "Title", "position": [0, 10], "text": {**text, "text": "Cookie Cascade", "size": 96,
                                                                     "gradient": ["#ffffff", "#ffe0ee"]}}]})

    out.template("Prefabs/MapScene/Loading Image", {
        "name": "Loading Image", "canvas": True, "layer": 100,
        "image": {"image": f"{UI}/Splash/splash_bg", "size": [W, H], "raycast": True},
        "children": [
            {"name": "Logo", "include": "Prefabs/Splash/Logo", "position": [0, 520]},
            {"name": "Mascot", "position": [0, -40], "image": {"image": "Sprites/Characters/Coco/whole", "size": [450, 540]},
             "animations": {"Idle": [{"tween": "scale", "from": [1, 1], "to": [1.03, 0.97], "duration": 0.8, "ease": "InOutSine",
                                      "loops": -1, "loopType": "pingpong"}]}, "defaultAnimation": "Idle"},
            {"name": "Spinner", "position": [0, -520], "image": {"image": f"{UI}/Splash/spinner", "size": [140, 140]},
             "animations": {"Spin": [{"tween": "rotate", "from": 0, "to": -360, "duration": 1.6, "loops": -1}]},
             "defaultAnimation": "Spin"},
            {"name": "Text", "position": [0, -640], "text": {**text, "text": "Loading...", "size": 64}},
        ]})

    out.template("Prefabs/PlayScene/Booster/Hammer", {
        "name": "Hammer", "order": 45, "sprite": {"image": f"{UI}/Icons/booster_hammer", "size": [1.6, 1.6], "pivot": [0.7, 0.3]},
        "animations": {"Hit": [{"tween": "rotate", "from": 40, "to": -25, "duration": 0.25, "ease": "InBack"},
                               {"tween": "rotate", "to": 0, "duration": 0.2, "delay": 0.25, "ease": "OutBack"}]},
        "defaultAnimation": "Hit"})
    out.template("Prefabs/PlayScene/Booster/Rocket", {
        "name": "Rocket", "order": 45, "sprite": {"image": f"{UI}/Icons/booster_column", "size": [1.2, 1.2]},
        "children": [{"name": "Smoke", "order": 44, "position": [0, -0.5], "particles": {
            "image": "Sprites/Particles/puff", "rate": 30, "loop": True, "lifetime": 0.5, "speed": 0.8, "direction": -90,
            "spread": 40, "startColor": "#ffffffcc", "endColor": "#ffd93a00", "startSize": 0.35, "endSize": 0.1}}]})
    out.template("Prefabs/PlayScene/Booster/Missile", {
        "name": "Missile", "order": 45, "sprite": {"image": "Sprites/Play/missile", "size": [0.7, 0.7]},
        "children": [{"name": "Trail", "order": 44, "particles": {
            "image": "Sprites/Particles/spark", "rate": 40, "loop": True, "lifetime": 0.3, "speed": 0.4,
            "startColor": "#fff2a8ff", "endColor": "#ff7eb000", "startSize": 0.25, "endSize": 0.02}}]})
    out.template("Prefabs/PlayScene/GiftBox", {
        "name": "GiftBox", "image": {"image": "Sprites/Play/gift_box", "size": [200, 200]},
        "children": [{"name": "Lid", "image": {"image": "Sprites/Play/gift_lid", "size": [200, 200]}}],
        "animations": {
            "Idle": [{"tween": "rotate", "from": -4, "to": 4, "duration": 0.9, "ease": "InOutSine", "loops": -1, "loopType": "pingpong"}],
            "Open": [{"tween": "punchScale", "to": [0.3, 0.3], "duration": 0.5},
                     {"tween": "move", "target": "Lid", "to": [30, 120], "duration": 0.4, "ease": "OutBack", "delay": 0.3},
                     {"tween": "rotate", "target": "Lid", "to": -25, "duration": 0.4, "delay": 0.3}]},
        "defaultAnimation": "Idle"})

    out.template("Prefabs/MapScene/Person", {
        "name": "Person", "order": 50, "sprite": {"image": "Sprites/Map/person_frame", "size": [1.5, 1.83]},
        "children": [{"name": "Icon", "order": 51, "position": [0, 0.16],
                      "sprite": {"image": "Sprites/Map/person_default", "size": [1.1, 1.1]}}]})
    out.template("Prefabs/MapScene/AvatarManagerMap", {
        "name": "AvatarManagerMap", "order": 49, "sprite": {"image": "Sprites/Map/person_frame", "size": [0.9, 1.1]},
        "children": [{"name": "Icon", "order": 50, "position": [0, 0.1],
                      "sprite": {"image": "Sprites/Map/person_default", "size": [0.66, 0.66]}},
                     {"name": "Level", "order": 51, "position": [0, -0.62],
                      "text": {"text": "", "size": 0.26, "color": "#ffffff", "outline": "#8a1f4aff", "effectSize": 0.03}}]})

    # Tutorial parts: a tapping hand, a bouncing arrow, a rounded text panel.
    out.template("Prefabs/PlayScene/Help/Parts/Hand", {
        "name": "Hand", "order": 60, "sprite": {"image": f"{UI}/Icons/hand", "size": [1.2, 1.2], "pivot": [0.3, 0.9]},
        "animations": {"Tap": [{"tween": "scale", "from": [1, 1], "to": [0.85, 0.85], "duration": 0.45, "ease": "InOutSine",
                                "loops": -1, "loopType": "pingpong"}]}, "defaultAnimation": "Tap"})
    out.template("Prefabs/PlayScene/Help/Parts/Arrow", {
        "name": "Arrow", "order": 60, "sprite": {"image": f"{UI}/Icons/arrow", "size": [1, 1]},
        "animations": {"Bounce": [{"tween": "scale", "from": [1, 1], "to": [1.15, 1.15], "duration": 0.5, "ease": "InOutSine",
                                   "loops": -1, "loopType": "pingpong"}]}, "defaultAnimation": "Bounce"})
    out.template("Prefabs/PlayScene/Help/Parts/TextPanel", {
        "name": "TextPanel", "image": {"image": f"{UI}/Panels/panel_main", "size": [900, 300], "sliced": 64},
        "children": [{"name": "Text", "text": {"text": "", "font": "Fonts/Quicksand-Bold", "size": 52, "color": "#6e3a1c",
                                               "box": [800, 240]}}]})
