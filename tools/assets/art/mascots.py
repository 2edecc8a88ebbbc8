"""Two mascots made of parts (body, head, eyes, mouths, arms, hat), so tweens can animate them:
"Coco", a chef bear, and "Pip", a baker bunny. Every part is drawn in one 300 x 360 frame;
its template places each part at its joint, so rotations turn arms at the shoulder."""

from . import out
from .style import glossy, sparkle_at
from .svg import Svg, circle_path, ellipse_path, rrect_path, f

FW, FH = 300, 360
CHARACTERS = {
    "Coco": dict(fur=("#f0c090", "#c98545", "#8a5224", "#5a2a0c"), belly="#fbe3c4", ear_in="#f5b8a0",
                 apron=("#ffffff", "#ffe6f0", "#e8b8cc", "#c07090"), accent="#ef3547", ears="round"),
    "Pip": dict(fur=("#ffffff", "#fbe8f0", "#e0b8c8", "#a87088"), belly="#ffffff", ear_in="#ffb3cf",
                apron=("#e0f4ff", "#8fd3ff", "#3f8ef7", "#1f56c2"), accent="#ffd93a", ears="long"),
}
# Joints in frame pixels (from the top left): where each part turns.
JOINTS = {"Body": (150, 270), "Head": (150, 170), "ArmLeft": (92, 220), "ArmRight": (208, 220),
          "EyeLeft": (126, 128), "EyeRight": (174, 128), "MouthHappy": (150, 158), "MouthSad": (150, 160),
          "Hat": (150, 70)}


def frame():
    return Svg(FW // 2, FH // 2, (0, 0, FW, FH))


def body(c):
    s = frame()
    s.ellipse(150, 348, 80, 10, fill="#3b1a0c", op=0.22)
    for x in (115, 185):
        glossy(s, ellipse_path(x, 330, 30, 18), *c["fur"], sparkle=False, shadow=False, box=60, rim_w=4)
    glossy(s, ellipse_path(150, 262, 78, 80), *c["fur"], sparkle=False, rim_w=5)
    s.path("M96,230 Q150,210 204,230 L212,300 Q150,340 88,300 Z", fill=c["apron"][1], stroke=c["apron"][3], sw=4)
    s.path(rrect_path(122, 262, 56, 30, 10), fill=c["apron"][0], stroke=c["apron"][3], sw=3)
    s.circle(150, 244, 7, fill=c["accent"], stroke="#820d1d", sw=2)
    return s


def head(c):
    s = frame()
    if c["ears"] == "round":
        for x in (90, 210):
            glossy(s, circle_path(x, 70, 30), *c["fur"], sparkle=False, box=60, rim_w=4)
            s.circle(x, 72, 15, fill=c["ear_in"])
    else:
        for x, a in ((118, -12), (182, 12)):
            d = ellipse_path(x, 40, 20, 52)
            with s.group(transform=f"rotate({a} {x} 80)"):
                glossy(s, d, *c["fur"], sparkle=False, box=60, rim_w=4)
                s.ellipse(x, 44, 9, 38, fill=c["ear_in"])
    glossy(s, ellipse_path(150, 130, 80, 70), *c["fur"], sparkle=False, rim_w=5)
    s.ellipse(150, 156, 40, 28, fill=c["belly"])
    s.ellipse(150, 142, 12, 8, fill="#5a2a12")
    s.ellipse(146, 139, 4, 2, fill="#ffffff", op=0.7)
    s.circle(104, 154, 12, fill="#ff8fa8", op=0.55)
    s.circle(196, 154, 12, fill="#ff8fa8", op=0.55)
    return s


def eye(x):
    s = frame()
    s.ellipse(x, 128, 10, 13, fill="#3b1a0c")
    s.circle(x - 3, 123, 4, fill="#ffffff")
    s.circle(x + 3, 132, 1.8, fill="#ffffff")
    return s


def mouth(happy):
    s = frame()
    if happy:
        s.path("M134,158 Q150,178 166,158 Q150,166 134,158 Z", fill="#b2162b", stroke="#5a2a12", sw=3)
        s.path("M142,166 Q150,172 158,166", stroke="#ff8fa8", sw=3)
    else:
        s.path("M136,170 Q150,156 164,170", stroke="#5a2a12", sw=4)
        s.ellipse(116, 146, 4, 7, fill="#8fd3ff", op=0.9)
    return s


def arm(c, side):
    s = frame()
    x = 92 if side < 0 else 208
    d = (f"M{x},210 Q{x + side * 40},232 {x + side * 48},268 Q{x + side * 52},288 {x + side * 34},290 "
         f"Q{x + side * 20},288 {x + side * 18},270 Q{x + side * 14},248 {x - side * 4},232 Z")
    glossy(s, d, *c["fur"], sparkle=False, shadow=False, rim_w=4)
    return s


def hat(c, name):
    s = frame()
    if name == "Coco":
        for x, y, r in ((110, 40, 30), (150, 26, 36), (190, 40, 30)):
            glossy(s, circle_path(x, y, r), "#ffffff", "#f8f4f0", "#d8d0c8", "#9a8a7a", sparkle=False, shadow=False, box=80, rim_w=4)
        s.path(rrect_path(104, 52, 92, 30, 8), fill=s.lin([(0, "#ffffff"), (1, "#e0d8d0")]), stroke="#9a8a7a", sw=4)
    else:
        for side in (-1, 1):
            s.path(f"M150,70 Q{150 + side * 40},44 {150 + side * 46},66 Q{150 + side * 40},92 150,74 Z",
                   fill="#ffd93a", stroke="#b27b04", sw=3)
        s.circle(150, 72, 10, fill="#ffe680", stroke="#b27b04", sw=3)
    sparkle_at(s, 128, 30, 5)
    return s


def part_node(name, image):
    x, y = JOINTS[name]
    return {"name": name, "position": [x - FW / 2, FH / 2 - y],
            "image": {"image": image, "size": [FW, FH], "pivot": [round(x / FW, 4), round(1 - y / FH, 4)]}}


def template(name):
    d = f"Sprites/Characters/{name}"
    parts = ["Body", "ArmLeft", "ArmRight", "Head", "EyeLeft", "EyeRight", "MouthHappy", "MouthSad", "Hat"]
    kids = {p: part_node(p, f"{d}/{p.lower()}") for p in parts}
    kids["MouthSad"]["image"]["color"] = "#ffffff00"
    # The face and hat ride on the head so they nod with it.
    head = kids["Head"]
    hx, hy = JOINTS["Head"]
    for p in ("EyeLeft", "EyeRight", "MouthHappy", "MouthSad", "Hat"):
        x, y = JOINTS[p]
        kids[p]["position"] = [x - hx, hy - y]
    head["children"] = [kids[p] for p in ("EyeLeft", "EyeRight", "MouthHappy", "MouthSad", "Hat")]
    children = [kids["ArmLeft"], kids["ArmRight"], kids["Body"], head]
    # Body is drawn before the arms would hide the shoulders, so arms come after the body.
    children = [kids["Body"], kids["ArmLeft"], kids["ArmRight"], head]

    def t(kind, target, to, dur, ease="InOutSine", **kw):
        step = {"tween": kind, "to": to, "duration": dur, "ease": ease}
        if target:
            step["target"] = target
        step.update(kw)
        return step
    face_happy = [t("fade", "Head/MouthHappy", 1, 0.15), t("fade", "Head/MouthSad", 0, 0.15)]
    anims = {
        "Idle": face_happy + [
            t("scale", "", [1.02, 0.98], 0.9, loops=-1, loopType="pingpong", **{"from": [1, 1]}),
            t("rotate", "Head", 4, 1.8, loops=-1, loopType="pingpong", **{"from": -4}),
            t("rotate", "ArmLeft", -8, 0.9, loops=-1, loopType="pingpong", **{"from": 0}),
            t("rotate", "ArmRight", 8, 0.9, loops=-1, loopType="pingpong", **{"from": 0}),
            t("scale", "Head/EyeLeft", [1, 0.15], 0.08, loops=2, loopType="pingpong", delay=1.2, **{"from": [1, 1]}),
            t("scale", "Head/EyeRight", [1, 0.15], 0.08, loops=2, loopType="pingpong", delay=1.2, **{"from": [1, 1]}),
        ],
        "Cheer": face_happy + [
            t("rotate", "ArmLeft", -120, 0.25, "OutBack", **{"from": 0}),
            t("rotate", "ArmRight", 120, 0.25, "OutBack", **{"from": 0}),
            t("punchScale", "", [0.15, 0.15], 0.6),
            t("rotate", "Head", 8, 0.2, loops=6, loopType="pingpong", **{"from": -8}),
            t("rotate", "ArmLeft", 0, 0.3, delay=1.2), t("rotate", "ArmRight", 0, 0.3, delay=1.2),
            t("rotate", "Head", 0, 0.2, delay=1.2),
        ],
        "Sad": [
            t("fade", "Head/MouthHappy", 0, 0.2), t("fade", "Head/MouthSad", 1, 0.2),
            t("rotate", "Head", -10, 0.6, "OutQuad"),
            t("rotate", "ArmLeft", 12, 0.6), t("rotate", "ArmRight", -12, 0.6),
            t("scale", "", [1.04, 0.94], 0.6, "OutQuad"),
        ],
        "Success": face_happy + [
            t("punchScale", "", [0.25, 0.25], 0.8),
            t("rotate", "ArmLeft", -150, 0.3, "OutBack"), t("rotate", "ArmRight", 150, 0.3, "OutBack"),
            t("rotate", "Head/Hat", 20, 0.15, loops=8, loopType="pingpong", **{"from": -20}),
            t("rotate", "ArmLeft", -100, 0.25, loops=6, loopType="pingpong", delay=0.3, **{"from": -150}),
            t("rotate", "ArmRight", 100, 0.25, loops=6, loopType="pingpong", delay=0.3, **{"from": 150}),
        ],
    }
    return {"name": name, "children": children, "animations": anims, "defaultAnimation": "Idle"}


def make():
    for name, c in CHARACTERS.items():
        d = f"Sprites/Characters/{name}"
        out.svg(f"{d}/body", body(c))
        out.svg(f"{d}/head", head(c))
        out.svg(f"{d}/eyeleft", eye(126))
        out.svg(f"{d}/eyeright", eye(174))
        out.svg(f"{d}/mouthhappy", mouth(True))
        out.svg(f"{d}/mouthsad", mouth(False))
        out.svg(f"{d}/armleft", arm(c, -1))
        out.svg(f"{d}/armright", arm(c, 1))
        out.svg(f"{d}/hat", hat(c, name))
        out.template(f"Prefabs/PlayScene/Characters/{name}", template(name))
        # The whole character in one picture, for screens that show it still (popups, splash).
        whole = frame()
        from .svg import embed
        for i, p in enumerate((body(c), arm(c, -1), arm(c, 1), head(c), eye(126), eye(174), mouth(True), hat(c, name))):
            embed(whole, p, 0, 0, FW, FH, f"m{i}")
        out.svg(f"{d}/whole", whole)
