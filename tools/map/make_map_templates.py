#!/usr/bin/env python3
"""Writes the map scene's templates and the tutorial step overlays from the map layout.

    python3 tools/map/make_map_templates.py

Outputs (deterministic): assets/Prefabs/MapScene/{MapWorld,MapCanvas,LevelButton}.json and
assets/Prefabs/PlayScene/Help/<Step>.json for every tutorial step. Change this file, not them.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
PX = 90.0            # art pixels per map world unit: a ground is 12 x 21.33 units
GROUND_W = 1080 / PX
GROUND_H = 1920 / PX


def write(path, node):
    full = os.path.join(ASSETS, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def r(v):
    return round(v, 4)


def text(t, size, color="#ffffff", outline="#5a2a0cb0", box=None, align=None):
    d = {"text": t, "font": "Fonts/Quicksand-Bold", "size": size, "color": color}
    if outline:
        d["outline"] = outline
        # The outline is in the text's own units: pixels on the canvas, world units on the map.
        d["effectSize"] = 4 if size >= 4 else round(size * 0.09, 3)
    if box:
        d["box"] = box
    if align:
        d["align"] = align
    return d


# ---------------------------------------------------------------- the map world (world units)
def map_world():
    layout = json.load(open(os.path.join(ASSETS, "Sprites/Map/Grounds/layout.json")))
    grounds = []
    for n in range(1, 26):
        g = layout["grounds"][str(n)]
        cx = (n - 1) * GROUND_W + GROUND_W / 2
        def local(p):
            return [r(p[0] / PX - GROUND_W / 2), r((960 - p[1]) / PX)]
        slots = [{"name": "Slot %d" % ((n - 1) * 20 + i + 1), "position": local(p)}
                 for i, p in enumerate(g["levels"])]
        fx, fy = local(g["flag"])
        grounds.append({
            "name": "Ground %d" % n, "position": [r(cx), 0],
            "sprite": {"image": "Sprites/Map/Grounds/ground_%d" % n, "size": [r(GROUND_W), r(GROUND_H)]},
            "children": [
                {"name": "Flag", "position": [fx, fy], "order": 5,
                 "sprite": {"image": "Sprites/Map/flag", "size": [1.6, 2.08]},
                 "button": {"action": "levelsAssign"},
                 "children": [{"name": "Label", "position": [0.1, 0.35], "order": 6,
                               "text": text("%d-%d" % ((n - 1) * 20 + 1, n * 20), 0.34)}]},
                {"name": "Levels", "order": 10, "children": slots},
            ]})
    cells = []
    for k in range(20):
        row, col = divmod(k, 4)
        cells.append({"name": "Cell %d" % (k + 1), "position": [r(-2.325 + col * 1.55), r(2.2 - row * 1.7)]})
    panel = {
        "name": "Canvas_panel", "active": False, "order": 100,
        "children": [
            {"name": "Dim", "order": 100, "sprite": {"image": "Sprites/UI/Panels/white", "color": "#2a0c1cb0",
                                                     "size": [60, 40]},
             "collider": {"size": [60, 40]}},
            {"name": "Level_Panels", "order": 101, "children": [
                {"name": "Board", "order": 101, "position": [0, -1.25],
                 "sprite": {"image": "Sprites/UI/Panels/panel_main", "size": [6.3, 9.4], "sliced": 0.55}},
                {"name": "Title", "order": 102, "position": [0, 3.75],
                 "sprite": {"image": "Sprites/UI/Panels/ribbon_purple", "size": [5.4, 1.35]},
                 "children": [{"name": "Text", "order": 103, "position": [0, 0.15], "text": text("Levels", 0.42)}]},
                {"name": "Close", "order": 104, "position": [2.45, 3.8],
                 "sprite": {"image": "Sprites/UI/Icons/close", "size": [1.0, 1.0]},
                 "button": {"action": "RemoveLevels"}},
                {"name": "Grid", "order": 102, "children": cells},
            ]},
        ]}
    # The first-visit hint sits in the meadow between the road's rows of the first ground.
    hint = {"name": "WelcomeHint", "active": False, "position": [4.5, -0.1], "order": 40,
            "sprite": {"image": "Sprites/UI/Panels/cloud", "size": [7.0, 2.6]},
            "children": [{"name": "Text", "order": 41,
                          "text": text("Welcome! Tap the flag to see the levels, or tap level 1 to start.", 0.34,
                                       "#6e3a1c", None, [5.2, 1.3])}]}
    arrow = {"name": "WelcomeArrow", "active": False, "position": [4.5, 3.7], "rotation": 0,
             "order": 42, "sprite": {"image": "Sprites/UI/Icons/arrow", "size": [1.1, 1.1]}}
    return {
        "name": "Map",
        "components": [{"type": "MapCamera", "bounds": [0, r(-GROUND_H / 2), r(25 * GROUND_W), r(GROUND_H / 2)]},
                       {"type": "MenuLevelSelections"}],
        "children": [{"name": "Grounds", "children": grounds},
                     {"include": "Prefabs/MapScene/Person", "name": "Person", "position": [0, 0, -1]},
                     hint, arrow, panel],
    }


def level_button():
    star = lambda i, x, y, rot: {"name": "Star%d" % i, "position": [x, y], "rotation": rot, "order": 14,
                                 "sprite": {"image": "Sprites/UI/Icons/star_empty", "size": [0.52, 0.52]}}
    return {
        "name": "LevelButton", "order": 11,
        "sprite": {"image": "Sprites/Map/level_open", "size": [1.5, 1.5]},
        "button": {"action": "LevelClick", "size": [1.5, 1.5]},
        "children": [
            {"name": "PurpleBanner", "position": [0, -0.72], "order": 12, "active": False,
             "sprite": {"image": "Sprites/UI/Panels/ribbon_purple", "size": [1.55, 0.42]}},
            {"name": "YellowBanner", "position": [0, 0.95], "order": 12, "active": False,
             "sprite": {"image": "Sprites/UI/Panels/ribbon_orange", "size": [1.4, 0.36]},
             "children": [{"name": "Text", "order": 13, "position": [0, 0.03], "text": text("PLAY", 0.22)}]},
            {"name": "Number", "position": [0, 0.02], "order": 13, "text": text("1", 0.56)},
            {"name": "Lock", "position": [0, 0], "order": 13, "active": False,
             "sprite": {"image": "Sprites/UI/Icons/lock", "size": [0.8, 0.8]}},
            star(1, -0.5, -0.62, 20), star(2, 0, -0.78, 0), star(3, 0.5, -0.62, -20),
        ]}


# ---------------------------------------------------------------- the head-up canvas (pixels)
def round_button(name, pos, icon, caption, action, colour="purple", children=None, size=140):
    kids = [{"name": "Icon", "position": [0, 4], "sprite": {"image": "Sprites/UI/Icons/" + icon,
                                                             "size": [size * 0.65, size * 0.65]}}]
    if caption:
        kids.append({"name": "Caption", "position": [0, -size / 2 - 20], "text": text(caption, 32)})
    return {"name": name, "position": pos,
            "sprite": {"image": "Sprites/UI/Buttons/btn_round_" + colour, "size": [size, size]},
            "button": {"action": action}, "children": kids + (children or [])}


def pill(name, pos, icon, value, action, width=300, extra=None):
    kids = [{"name": "Icon", "position": [-width / 2 + 30, 0], "sprite": {"image": "Sprites/UI/Icons/" + icon, "size": [110, 110]}},
            {"name": "Text", "position": [20, 2], "text": text(value, 50)}]
    if action:
        kids.append({"name": "Plus", "position": [width / 2 - 10, -28],
                     "sprite": {"image": "Sprites/UI/Icons/plus", "size": [60, 60]}})
    return {"name": name, "position": pos, "sprite": {"image": "Sprites/UI/Panels/panel_pill", "size": [width, 96], "sliced": 44},
            "button": {"action": action, "pressedScale": 0.96} if action else None,
            "children": kids + (extra or [])}


def map_canvas():
    life = pill("LifeBar", [-375, 0], "heart", "5", "LifeButtonClick", 290)
    life["components"] = [{"type": "Life"}]
    life["children"][1]["name"] = "LifeText"
    life["children"][1]["position"] = [-119, 2]
    life["children"][1]["text"]["size"] = 44
    life["children"].append({"name": "TimerText", "position": [30, 2], "text": text("5/5", 44)})
    top = {"name": "TopBar", "position": [0, 860], "children": [
        life,
        pill("Coins", [-45, 0], "coin", "100", "CoinButtonClick", 290),
        pill("Stars", [245, 0], "star_gold", "0/3", None, 230),
        {"name": "Settings", "position": [445, 0], "sprite": {"image": "Sprites/UI/Icons/settings", "size": [130, 130]},
         "button": {"action": "SettingClicked", "size": [150, 150]}},
    ]}
    for n in top["children"]:
        if n.get("button") is None:
            n.pop("button", None)
    spin_markers = [
        {"name": "SpinnerIndicator", "position": [0, 0], "children": []},
        {"name": "SpinnerTweenIndicator", "position": [0, -500], "children": [
            {"name": "Badge", "position": [62, 62], "sprite": {"image": "Sprites/UI/Badges/badge_red", "size": [64, 64]},
             "children": [{"name": "Text", "position": [0, 2], "text": text("!", 44, outline=None)}]}]},
    ]
    # Three a side, above the highest row of levels on the road; the bottom row below the lowest.
    # 185 px apart, so each caption clears the button below it.
    left = {"name": "LeftButtons", "position": [-455, 0], "children": [
        round_button("DailyRewards", [0, 700], "gift", "Daily", "DailyRewardsButtonClick"),
        round_button("LuckySpin", [0, 515], "wheel", "Spin", "LuckySpinButtonClick", children=spin_markers),
        round_button("AdButton", [0, 330], "video", "Free", "ADButtonClicked", "green"),
    ]}
    right = {"name": "RightButtons", "position": [455, 0], "children": [
        round_button("Shop", [0, 700], "shop", "Shop", "CoinButtonClick"),
        round_button("Package", [0, 515], "booster_start_rainbow", "Offer", "PackageButtonClick", "orange"),
        round_button("Invite", [0, 330], "friends", "Invite", "InviteFriendClick", "blue"),
    ]}
    play = {"name": "PlayLevel", "position": [0, -860],
            "sprite": {"image": "Sprites/UI/Buttons/btn_wide_green", "size": [420, 130], "sliced": 60},
            "button": {"action": "PlayLevel"},
            "animations": {"Idle": [{"tween": "scale", "from": [1, 1], "to": [1.06, 1.06], "duration": 0.7,
                                     "ease": "InOutSine", "loops": -1, "loopType": "pingpong"}]},
            "defaultAnimation": "Idle",
            "children": [{"name": "Icon", "position": [-130, 6], "sprite": {"image": "Sprites/UI/Icons/play", "size": [90, 90]}},
                         {"name": "Text", "position": [40, 6], "text": text("Play", 60)}]}
    found = round_button("FoundTarget", [440, -860], "home", None, "FoundTargetButtonClick", "orange", size=130)
    trophies = round_button("Achievements", [-440, -860], "trophy", None, "LoadAchivementsButtonClicked", "blue", size=130)
    return {"name": "Canvas", "canvas": True, "layer": 1,
            "components": [{"type": "MapScene"}],
            "children": [top, left, right, play, found, trophies,
                         {"name": "PopUps"},
                         {"name": "Help", "components": [{"type": "Help", "onMap": True}]}]}


# ---------------------------------------------------------------- tutorial overlays (pixels)
DIRS = {"BOTTOM": "BOTTOM", "TOP": "TOP", "RIGHT": "RIGHT", "LEFT": "LEFT"}

# name -> (kind, data, text, picture)
#   kind "swap": data (cell, direction) of the taught swap on that level's board
#   kind "info": no mask, the board stays playable; "next"/"ok": the button it carries
#   kind "button": data [x, y, w, h], the canvas rectangle of the button to press
STEPS = {
    "Level1Step1": ("info", "next", "Swap two cookies next to each other to make a line of three of a kind!", "line"),
    "Level1Step2": ("swap", (5, "BOTTOM"), "Drag this cookie down to line up three!", None),
    "Level1Step3": ("info", "ok", "Yummy! Reach the targets before you run out of moves.", "target"),
    "Level2Step1": ("swap", (10, "BOTTOM"), "Match four in a line to make a striped cookie!", "striped"),
    "Level2Step2": ("swap", (19, "BOTTOM"), "Now swap the striped cookie into a match to clear a whole line!", None),
    "Level2Step3": ("info", "ok", "Great! Striped cookies clear rows or columns.", "striped"),
    "Level3Step1": ("swap", (14, "BOTTOM"), "Make a T or an L of five to bake a bomb!", "bomb"),
    "Level3Step2": ("swap", (38, "BOTTOM"), "Match the bomb to blow up the cookies around it!", None),
    "Level3Step3": ("swap", (18, "BOTTOM"), "Line up five to make a rainbow cookie!", "rainbow"),
    "Level3Step4": ("swap", (26, "BOTTOM"), "Swap the rainbow cookie with a cookie to clear that colour!", None),
    "Level3Step5": ("info", "ok", "Wonderful! Combine specials for even bigger treats.", "rainbow"),
    "Level4Step1": ("swap", (36, "RIGHT"), "Match next to the marshmallows to clear them!", "marshmallow"),
    "Level4Step2": ("swap", (52, "RIGHT"), "One more! Clear every marshmallow.", None),
    "Level4Step3": ("info", "ok", "Sweet! Blockers break when you match beside them.", "marshmallow"),
    "Level5Step1": ("swap", (42, "RIGHT"), "Match on top of the waffles to crunch them away!", "waffle"),
    "Level5Step2": ("info", "ok", "Crunch every waffle to win the level!", "waffle"),
    "Level6Step1": ("info", "ok", "Chocolate spreads when you don't clear it. Match next to it quickly!", "chocolate"),
    "Level7Step1": ("button", [-400, -840, 190, 190], "Tap the hammer to smash any single piece!", "hammer"),
    "Level7Step2": ("info", None, "Now tap the piece you want to smash.", "hammer"),
    "Level9Step1": ("info", "ok", "Cages hold pieces tight. Match the caged piece to free it!", "cage"),
    "Level10BeginStep1": ("button", [-230, -225, 190, 190], "Pick +5 moves before you start for an easier level!", "five"),
    "Level12Step1": ("button", [-200, -840, 190, 190], "Tap the row clearer to sweep a whole row!", "row"),
    "Level12Step2": ("info", None, "Now tap a piece in the row you want to clear.", "row"),
    "Level13Step1": ("info", "next", "Bring the treasures down to the exits at the bottom!", "collectible"),
    "Level13Step2": ("info", "ok", "Clear the pieces below a treasure to let it fall.", "collectible"),
    "Level15Step1": ("button", [0, -840, 190, 190], "Tap the column clearer to sweep a whole column!", "column"),
    "Level15Step2": ("info", None, "Now tap a piece in the column you want to clear.", "column"),
    "Level16Step1": ("info", "ok", "Rock candy needs several hits. Keep matching next to it!", "rock"),
    "Level18Step1": ("button", [200, -840, 190, 190], "Tap the colour clearer to remove one colour!", "colour"),
    "Level18Step2": ("info", None, "Now tap a cookie of the colour you want gone.", "colour"),
    "Level20BeginStep1": ("button", [0, -225, 190, 190], "Start with a rainbow cookie on the board!", "start_rainbow"),
    "Level23BeginStep1": ("button", [230, -225, 190, 190], "Start with a bomb on the board!", "start_bomb"),
    "Level25Step1": ("button", [400, -840, 190, 190], "Tap the exchanger to swap any two pieces!", "oven"),
    "Level25Step2": ("info", None, "Now tap the two pieces you want to swap.", "oven"),
    "Level31Step1": ("info", "ok", "Gingerbread men walk and grow! Match next to them to break them.", "gingerbread"),
    "Level61Step1": ("info", "ok", "Rock candy comes in colours: match that colour beside it!", "rock"),
    "Level76Step1": ("info", "ok", "Waffles and cages together! Clear the cage first, then the waffle.", "cage"),
}

PICTURES = {
    "line": ["Sprites/Pieces/Cookies/red"] * 3,
    "target": ["Sprites/UI/Icons/star_gold", "Sprites/UI/Icons/star_gold", "Sprites/UI/Icons/star_gold"],
    "striped": ["Sprites/Pieces/Cookies/blue_row_breaker", "Sprites/Pieces/Cookies/green_column_breaker"],
    "bomb": ["Sprites/Pieces/Cookies/orange_bomb_breaker"],
    "rainbow": ["Sprites/Pieces/Cookies/rainbow"],
    "marshmallow": ["Sprites/Pieces/Items/marshmallow"],
    "waffle": ["Sprites/Pieces/Items/waffle_1", "Sprites/Pieces/Items/waffle_2"],
    "chocolate": ["Sprites/Pieces/Items/chocolate_1", "Sprites/Pieces/Items/chocolate_3"],
    "cage": ["Sprites/Pieces/Items/cage_1"],
    "collectible": ["Sprites/Pieces/Items/collectible_1", "Sprites/Pieces/Items/collectible_2"],
    "rock": ["Sprites/Pieces/Items/rock_candy_1", "Sprites/Pieces/Items/rock_candy_4"],
    "gingerbread": ["Sprites/Pieces/Items/gingerbread_1"],
    "hammer": ["Sprites/UI/Icons/booster_hammer"],
    "row": ["Sprites/UI/Icons/booster_row"],
    "column": ["Sprites/UI/Icons/booster_column"],
    "colour": ["Sprites/UI/Icons/booster_colour"],
    "oven": ["Sprites/UI/Icons/booster_oven"],
    "five": ["Sprites/UI/Icons/booster_five_moves"],
    "start_rainbow": ["Sprites/UI/Icons/booster_start_rainbow"],
    "start_bomb": ["Sprites/UI/Icons/booster_start_bomb"],
}


# The tutorial parts at canvas size (the parts in Help/Parts are drawn in world units, and their
# looping clips set the scale outright, so they are drawn here at their pixel size instead).
HAND = {"name": "Hand", "sprite": {"image": "Sprites/UI/Icons/hand", "size": [150, 150], "pivot": [0.3, 0.9]},
        "animations": {"Tap": [{"tween": "scale", "from": [1, 1], "to": [0.85, 0.85], "duration": 0.45,
                                "ease": "InOutSine", "loops": -1, "loopType": "pingpong"}]},
        "defaultAnimation": "Tap"}
ARROW = {"name": "Arrow", "sprite": {"image": "Sprites/UI/Icons/arrow", "size": [130, 130]},
         "animations": {"Bounce": [{"tween": "scale", "from": [1, 1], "to": [1.15, 1.15], "duration": 0.5,
                                    "ease": "InOutSine", "loops": -1, "loopType": "pingpong"}]},
         "defaultAnimation": "Bounce"}


def overlay(name, kind, data, message, picture):
    on_map = "Begin" in name
    panel_y = 600 if not on_map else 660
    kids = []
    comp = {"type": "HelpPopup"}
    if kind == "swap":
        comp["cell"], comp["direction"] = data[0], data[1]
    if kind == "button":
        comp["hole"] = data
    if kind in ("swap", "button"):
        dim = lambda n: {"name": n, "sprite": {"image": "Sprites/UI/Panels/white", "color": "#1a0a14a0",
                                              "size": [1080, 1920], "raycast": True},
                         "button": {"action": "Mask", "pressedScale": 1}}
        kids.append({"name": "Mask", "children": [dim("Top"), dim("Bottom"), dim("Left"), dim("Right")]})
    pics = PICTURES.get(picture or "", [])
    # The panel: pictures at its left, the text in the middle, the buttons at its lower right,
    # the mascot beside it; all above the board's top row.
    panel_kids = [{"name": "Text", "position": [70, 40], "text": text(message, 42, "#6e3a1c", None, [470, 200])}]
    for i, p in enumerate(pics):
        panel_kids.append({"name": "Picture%d" % (i + 1),
                           "position": [r(-300 + (i - (len(pics) - 1) / 2) * 46), r(20 - (i % 2) * 24)],
                           "sprite": {"image": p, "size": [90, 90]}})
    if kind in ("swap", "button"):
        panel_kids.append(button("Skip", [250, -115], "Skip", "btn_small_pink", [200, 80]))
    elif data == "next":
        panel_kids.append(button("Next", [240, -115], "Next", "btn_wide_green", [240, 90]))
    elif data == "ok":
        panel_kids.append(button("Skip", [240, -115], "OK!", "btn_wide_green", [240, 90]))
    kids.append({"name": "Panel", "position": [120, panel_y],
                 "sprite": {"image": "Sprites/UI/Panels/panel_main", "size": [780, 330], "sliced": 64},
                 "children": panel_kids})
    kids.append({"include": "Prefabs/PlayScene/Characters/Coco", "name": "Coco", "position": [-410, panel_y + 10],
                 "scale": 0.62})
    if kind == "swap":
        kids.append(HAND)
    elif kind == "button":
        x, y, w, h = data
        if on_map:
            # Over the level popup the booster sits under its heading with the targets' text above:
            # a smaller arrow just over it, slanted beside the heading for the middle one.
            small = dict(ARROW["sprite"], size=[112, 112])
            if x == 0:
                kids.append(dict(ARROW, sprite=small, position=[118, y + h / 2 + 32], rotation=-135))
            else:
                kids.append(dict(ARROW, sprite=small, position=[x, y + h / 2 + 48], rotation=-90))
        else:
            kids.append(dict(ARROW, position=[x, y + h / 2 + 175], rotation=-90))  # bobs one board unit down
    return {"name": name, "components": [comp], "children": kids}


def button(action, pos, label, image, size):
    return {"name": action, "position": pos,
            "sprite": {"image": "Sprites/UI/Buttons/" + image, "size": size, "sliced": 44},
            "button": {"action": action},
            "children": [{"name": "Text", "position": [0, 4], "text": text(label, 44)}]}


if __name__ == "__main__":
    write("Prefabs/MapScene/MapWorld", map_world())
    write("Prefabs/MapScene/LevelButton", level_button())
    write("Prefabs/MapScene/MapCanvas", map_canvas())
    for name, (kind, data, message, picture) in STEPS.items():
        write("Prefabs/PlayScene/Help/" + name, overlay(name, kind, data, message, picture))
    print("map templates and %d tutorial overlays written" % len(STEPS))
