"""The one palette of the game. Every picture takes its colours from here."""

# Piece colours by colour number (1 blue, 2 green, 3 orange, 4 purple, 5 red, 6 yellow):
# light (highlight), base, dark (shade) and rim (outline). Their brightness differs as well as
# their hue, and each has its own silhouette, so they stay apart in greyscale.
PIECES = {
    1: dict(name="blue", light="#b4dcff", base="#3f8ef7", dark="#1f56c2", rim="#163f91"),
    2: dict(name="green", light="#c8f7a0", base="#47c53c", dark="#228a25", rim="#16651c"),
    3: dict(name="orange", light="#ffe0a0", base="#ff9b24", dark="#dc620c", rim="#a34507"),
    4: dict(name="purple", light="#e6bfff", base="#9147dc", dark="#5f23a6", rim="#441680"),
    5: dict(name="red", light="#ffb0b4", base="#ef3547", dark="#b2162b", rim="#820d1d"),
    6: dict(name="yellow", light="#fffbd0", base="#ffd93a", dark="#e6a60c", rim="#b27b04"),
}
COLOR_NAMES = {n: p["name"] for n, p in PIECES.items()}

WHITE = "#ffffff"
INK = "#4a2414"          # warm dark brown used for outlines and shadows instead of black
SHADOW = "#3b1a0c"
CREAM = "#fff4e3"
CREAM_DARK = "#f5dcc0"
CARAMEL = "#e8a060"
CARAMEL_DARK = "#b86a2e"
CHOCOLATE = "#7a4325"
CHOCOLATE_DARK = "#4b2512"
CHOCOLATE_LIGHT = "#a8663b"
PINK = "#ff8fb8"
PINK_LIGHT = "#ffd3e4"
PINK_DARK = "#d9487f"
MINT = "#7fe3c4"
SKY = "#8fd3ff"
GOLD = "#ffcc33"
GOLD_LIGHT = "#fff2a8"
GOLD_DARK = "#d48806"

# UI buttons: light, base, dark, rim.
BUTTONS = {
    "green": ("#b9f58a", "#5cc940", "#2f9024", "#1f6a18"),
    "orange": ("#ffd98f", "#ffa126", "#e0680c", "#a84a07"),
    "red": ("#ffaaa6", "#f2474c", "#b81e2c", "#86111d"),
    "blue": ("#b3e1ff", "#42a0f5", "#1d62c4", "#15468f"),
    "purple": ("#e3c2ff", "#9a55e0", "#6427ab", "#471882"),
    "pink": ("#ffd3e6", "#ff7eb0", "#d9437c", "#a32c5c"),
}
