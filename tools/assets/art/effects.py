"""Effects: particle pictures and the self-removing effect templates. Sizes are in world units
(120 px each). Every glow is soft and coloured, never a full-screen white flash, and no effect
pulses faster than twice a second, well under three flashes a second."""

import math

from . import out
from .palette import PIECES
from .svg import Svg, circle_path, rounded_poly, star_points, f

FX = "Sprites/Effects"
PART = "Sprites/Particles"


def soft_dot():
    s = Svg(64, 64, (0, 0, 100, 100))
    s.circle(50, 50, 50, fill=s.rad([(0, "#ffffff"), (0.35, "#ffffff", 0.85), (1, "#ffffff", 0)]))
    return s


def spark():
    s = Svg(64, 64, (0, 0, 100, 100))
    s.circle(50, 50, 30, fill=s.rad([(0, "#ffffff", 0.8), (1, "#ffffff", 0)]))
    s.path("M50,2 Q54,46 98,50 Q54,54 50,98 Q46,54 2,50 Q46,46 50,2 Z", fill="#ffffff")
    return s


def star():
    s = Svg(64, 64, (0, 0, 100, 100))
    s.path(rounded_poly(star_points(50, 53, 48, 22), 6), fill="#ffffff")
    return s


def shard():
    s = Svg(64, 64, (0, 0, 100, 100))
    s.path(rounded_poly([(20, 30), (70, 12), (88, 62), (40, 86)], 10), fill="#ffffff")
    s.path(rounded_poly([(30, 34), (64, 22), (70, 40), (36, 50)], 6), fill="#ffffff", op=0.6)
    return s


def crumb():
    s = Svg(64, 64, (0, 0, 100, 100))
    s.path(rounded_poly([(14, 40), (46, 10), (88, 30), (80, 78), (34, 90)], 14), fill="#ffffff")
    return s


def puff():
    s = Svg(64, 64, (0, 0, 100, 100))
    for x, y, r in ((36, 56, 26), (62, 52, 28), (50, 36, 24)):
        s.circle(x, y, r, fill="#ffffff")
    return s


def ring():
    s = Svg(128, 128, (0, 0, 100, 100))
    s.circle(50, 50, 50, fill=s.rad([(0, "#ffffff", 0), (0.72, "#ffffff", 0), (0.84, "#ffffff", 0.9),
                                     (0.9, "#ffffff", 1), (1, "#ffffff", 0)]))
    return s


def glow():
    s = Svg(128, 128, (0, 0, 100, 100))
    s.circle(50, 50, 50, fill=s.rad([(0, "#ffffff", 0.9), (0.3, "#ffffff", 0.5), (1, "#ffffff", 0)]))
    return s


def rays():
    s = Svg(256, 256, (0, 0, 100, 100))
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 9)
        s.path(f"M50,50 L{f(50 + 50 * math.cos(a))},{f(50 + 50 * math.sin(a))} "
               f"L{f(50 + 50 * math.cos(b))},{f(50 + 50 * math.sin(b))} Z",
               fill=s.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)], cx=50, cy=50, r=50, user=True))
    return s


def beam(c):
    """A vertical beam in the colour: white core, coloured glow, soft ends."""
    p = PIECES[c] if c else dict(light="#ffffff", base="#ffd93a", dark="#ffb020")
    s = Svg(64, 1024, (0, 0, 100, 1600))
    across = s.lin([(0, p["base"], 0), (0.2, p["base"], 0.55), (0.38, p["light"], 0.95), (0.5, "#ffffff", 1),
                    (0.62, p["light"], 0.95), (0.8, p["base"], 0.55), (1, p["base"], 0)], 0, 0, 100, 0, user=True)
    s.rect(0, 40, 100, 1520, rx=50, fill=across)
    along = s.lin([(0, "#ffffff", 0), (0.06, "#ffffff", 0.8), (0.5, "#ffffff", 1), (0.94, "#ffffff", 0.8), (1, "#ffffff", 0)],
                  0, 0, 0, 1600, user=True)
    s.rect(38, 0, 24, 1600, rx=12, fill=along)
    return s


def rainbow_ring():
    s = Svg(256, 256, (0, 0, 100, 100))
    cols = [PIECES[i]["base"] for i in (5, 3, 6, 2, 1, 4)]
    for i, c in enumerate(cols):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        s.path(f"M{f(50 + 46 * math.cos(a0))},{f(50 + 46 * math.sin(a0))} A46,46 0 0 1 "
               f"{f(50 + 46 * math.cos(a1))},{f(50 + 46 * math.sin(a1))}", stroke=c, sw=8)
    s.circle(50, 50, 40, fill=s.rad([(0, "#ffffff", 0.7), (0.6, "#ffffff", 0.15), (1, "#ffffff", 0)]))
    return s


def pic_burst(image, burst, color, end=None, speed=3.0, life=0.6, size=(0.22, 0.06), gravity=(0, -5), spread=360,
              direction=90, duration=0.05):
    return {"image": image, "burst": burst, "lifetime": life, "speed": speed, "speedJitter": 0.5,
            "direction": direction, "spread": spread, "gravity": list(gravity), "startColor": color,
            "endColor": end or (color[:7] + "00"), "startSize": size[0], "endSize": size[1], "duration": duration}


def glow_node(name, image, size, color, grow=(0.3, 1.3), time=0.3, fade_from=0.85, delay=0.0, rotate=None):
    anim = [{"tween": "scale", "from": [grow[0], grow[0]], "to": [grow[1], grow[1]], "duration": time, "ease": "OutQuad", "delay": delay},
            {"tween": "fade", "from": fade_from, "to": 0, "duration": time * 1.2, "ease": "InQuad", "delay": delay}]
    if rotate:
        anim.append({"tween": "rotate", "from": 0, "to": rotate, "duration": time * 1.2, "ease": "OutQuad"})
    return {"name": name, "order": 30, "scale": grow[0],
            "sprite": {"image": image, "size": [size, size], "color": color},
            "animations": {"Play": anim}, "defaultAnimation": "Play"}


def effect(name, seconds, children):
    node = {"name": name, "order": 30, "children": children}
    if seconds is not None:
        node["components"] = [{"type": "DestroyAfter", "seconds": seconds}]
    return node


def hexa(col, a):
    return col + f"{int(a * 255):02x}"


def make():
    for name, fn in (("dot", soft_dot), ("spark", spark), ("star", star), ("shard", shard), ("crumb", crumb),
                     ("puff", puff)):
        out.svg(f"{PART}/{name}", fn())
    # The engine's default particle picture.
    out.svg("Particles/dot", soft_dot())
    out.svg(f"{FX}/ring", ring())
    out.svg(f"{FX}/glow", glow())
    out.svg(f"{FX}/rays", rays())
    out.svg(f"{FX}/rainbow_ring", rainbow_ring())
    out.svg(f"{FX}/beam_gold", beam(None))

    for c, p in PIECES.items():
        cap = p["name"].capitalize()
        out.svg(f"{FX}/beam_{c}", beam(c))
        out.template(f"Effects/Cookie Explosion ({cap})", effect(f"Cookie Explosion ({cap})", 1.0, [
            glow_node("Glow", f"{FX}/glow", 1.1, hexa(p["light"], 0.7), (0.4, 1.2), 0.25),
            {"name": "Shards", "order": 31, "particles": pic_burst(f"{PART}/shard", 9, hexa(p["base"], 1), speed=3.2, life=0.55, size=(0.2, 0.08))},
            {"name": "Sparkles", "order": 32, "particles": pic_burst(f"{PART}/spark", 4, "#ffffffff", speed=1.4, life=0.45, size=(0.22, 0.02), gravity=(0, 0))},
        ]))
        out.template(f"Effects/Explosion ({cap})", effect(f"Explosion ({cap})", 1.2, [
            glow_node("Glow", f"{FX}/glow", 3.0, hexa(p["light"], 0.6), (0.3, 1.1), 0.35),
            glow_node("Ring", f"{FX}/ring", 3.2, hexa(p["base"], 0.9), (0.2, 1.0), 0.4),
            {"name": "Shards", "order": 31, "particles": pic_burst(f"{PART}/shard", 18, hexa(p["base"], 1), speed=6, life=0.7, size=(0.28, 0.1), gravity=(0, -8))},
            {"name": "Stars", "order": 32, "particles": pic_burst(f"{PART}/star", 8, "#ffffffff", hexa(p["light"], 0), speed=3, life=0.7, size=(0.25, 0.05), gravity=(0, 0))},
        ]))
        out.template(f"Effects/Striped ({cap})", effect(f"Striped ({cap})", 0.9, [
            glow_node("Glow", f"{FX}/glow", 1.6, hexa(p["light"], 0.75), (0.3, 1.2), 0.3),
            {"name": "Sparkles", "order": 32, "particles": pic_burst(f"{PART}/spark", 10, "#ffffffff", hexa(p["light"], 0), speed=3, life=0.5, size=(0.25, 0.04), gravity=(0, 0))},
        ]))
        for big, width in (("", 0.9), ("Big", 2.9)):
            out.template(f"StripeAnim/{big}StripeAnim{c}", effect(f"{big}StripeAnim{c}", 0.7, [{
                "name": "Beam", "order": 30, "scale": [0.1, 1],
                "sprite": {"image": f"{FX}/beam_{c}", "size": [width, 20]},
                "animations": {"Play": [
                    {"tween": "scale", "from": [0.1, 1], "to": [1, 1], "duration": 0.12, "ease": "OutQuad"},
                    {"tween": "fade", "from": 1, "to": 0, "duration": 0.4, "delay": 0.2, "ease": "InQuad"}]},
                "defaultAnimation": "Play"}, {
                "name": "Sparkles", "order": 32,
                "particles": {"image": f"{PART}/spark", "rate": 60, "duration": 0.25, "lifetime": 0.4, "speed": 0.6,
                              "spread": 360, "startColor": "#ffffffff", "endColor": hexa(p["light"], 0),
                              "startSize": 0.22, "endSize": 0.02}}]))

    out.template("Effects/Rainbow", effect("Rainbow", 1.2, [
        glow_node("Ring", f"{FX}/rainbow_ring", 1.6, "#ffffffff", (0.3, 1.3), 0.5, 1.0, rotate=180),
        {"name": "Stars", "order": 32, "particles": {**pic_burst(f"{PART}/star", 12, "#ff7eb0ff", "#42a0f500", speed=2.4, life=0.7, size=(0.22, 0.05), gravity=(0, 0))}},
        {"name": "Sparkles", "order": 33, "particles": pic_burst(f"{PART}/spark", 6, "#ffffffff", speed=1.2, life=0.5, size=(0.24, 0.02), gravity=(0, 0))},
    ]))
    out.template("Effects/Moves Ring", effect("Moves Ring", 0.9, [
        glow_node("Ring", f"{FX}/ring", 1.4, "#ffd93aff", (0.3, 1.2), 0.4),
        {"name": "Stars", "order": 32, "particles": pic_burst(f"{PART}/star", 8, "#fff2a8ff", "#ffcc3300", speed=2, life=0.5, size=(0.2, 0.04), gravity=(0, 0))},
    ]))
    out.template("Effects/StarExplode", effect("StarExplode", 1.4, [
        glow_node("Rays", f"{FX}/rays", 3.0, "#fff2a8cc", (0.4, 1.2), 0.7, 0.9, rotate=60),
        glow_node("Glow", f"{FX}/glow", 2.0, "#ffcc33b0", (0.3, 1.1), 0.4),
        {"name": "Stars", "order": 32, "particles": pic_burst(f"{PART}/star", 14, "#ffe066ff", "#ff9b2400", speed=4, life=0.8, size=(0.3, 0.06), gravity=(0, -3))},
    ]))
    out.template("Effects/2D_Firework_01", effect("2D_Firework_01", 12.0, [
        glow_node("Glow", f"{FX}/glow", 1.5, "#fff2a880", (0.3, 1.2), 0.3),
        {"name": "Sparks", "order": 31, "particles": pic_burst(f"{PART}/spark", 36, "#ffd93aff", "#ff354700", speed=4.5, life=1.1, size=(0.24, 0.04), gravity=(0, -3))},
        {"name": "Stars", "order": 32, "particles": pic_burst(f"{PART}/star", 14, "#7fe3c4ff", "#9147dc00", speed=3, life=1.2, size=(0.22, 0.04), gravity=(0, -3))},
        {"name": "Dots", "order": 31, "particles": pic_burst(f"{PART}/dot", 20, "#ff8fb8ff", "#ffffff00", speed=2, life=1.0, size=(0.18, 0.02), gravity=(0, -2))},
    ]))
    out.template("Effects/Marshmallow Explosion", effect("Marshmallow Explosion", 1.0, [
        glow_node("Glow", f"{FX}/glow", 1.1, "#fff3f7b0", (0.4, 1.2), 0.3),
        {"name": "Puffs", "order": 31, "particles": pic_burst(f"{PART}/puff", 8, "#ffe4eeff", "#ffb3cf00", speed=1.8, life=0.7, size=(0.3, 0.12), gravity=(0, -1))},
        {"name": "Sugar", "order": 32, "particles": pic_burst(f"{PART}/dot", 10, "#ffffffff", speed=2.5, life=0.5, size=(0.1, 0.02))},
    ]))
    out.template("Effects/Chocolate Explosion", effect("Chocolate Explosion", 1.0, [
        glow_node("Glow", f"{FX}/glow", 1.1, "#e0a07080", (0.4, 1.2), 0.25),
        {"name": "Chunks", "order": 31, "particles": pic_burst(f"{PART}/crumb", 10, "#7a4325ff", "#4b251200", speed=3, life=0.7, size=(0.22, 0.1), gravity=(0, -9))},
        {"name": "Crumbs", "order": 32, "particles": pic_burst(f"{PART}/crumb", 8, "#c98b5aff", "#a0653a00", speed=2, life=0.5, size=(0.1, 0.04), gravity=(0, -7))},
    ]))
    # Stays on the picked cell until the code removes it: a slow, gentle pulse.
    out.template("Effects/Booster Active", {"name": "Booster Active", "order": 30, "children": [
        {"name": "Glow", "order": 30, "sprite": {"image": f"{FX}/glow", "size": [1.3, 1.3], "color": "#fff2a8b0"},
         "animations": {"Pulse": [{"tween": "scale", "from": [0.9, 0.9], "to": [1.08, 1.08], "duration": 0.6, "ease": "InOutSine",
                                   "loops": -1, "loopType": "pingpong"}]}, "defaultAnimation": "Pulse"},
        {"name": "Ring", "order": 31, "sprite": {"image": f"{FX}/ring", "size": [1.15, 1.15], "color": "#ffcc33ff"},
         "animations": {"Spin": [{"tween": "scale", "from": [1, 1], "to": [0.94, 0.94], "duration": 0.6, "ease": "InOutSine",
                                  "loops": -1, "loopType": "pingpong"}]}, "defaultAnimation": "Spin"},
        {"name": "Sparkles", "order": 32, "particles": {"image": f"{PART}/spark", "rate": 5, "loop": True, "duration": 1,
                                                        "lifetime": 0.8, "speed": 0.4, "startColor": "#ffffffff",
                                                        "endColor": "#ffcc3300", "startSize": 0.18, "endSize": 0.02}}]})
