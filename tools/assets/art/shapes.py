"""The six cookie silhouettes in a 100 x 100 box centred on (50, 50)."""

from .svg import circle_path, rounded_poly, star_points, f


def round_(s=1.0):
    return circle_path(50, 50, 41 * s)


def square(s=1.0):
    h = 37 * s
    return rounded_poly([(50 - h, 50 - h), (50 + h, 50 - h), (50 + h, 50 + h), (50 - h, 50 + h)], 16 * s)


def diamond(s=1.0):
    h = 45 * s
    return rounded_poly([(50, 50 - h), (50 + h, 50), (50, 50 + h), (50 - h, 50)], 12 * s)


def drop(s=1.0):
    # A drop standing on its round end, tip up.
    def p(x, y):
        return f"{f(50 + (x - 50) * s)},{f(50 + (y - 50) * s)}"
    r = 33 * s
    return (f"M{p(50, 6)} C{p(58, 20)} {p(83, 38)} {p(83, 59)} "
            f"A{f(r)},{f(r)} 0 1 1 {p(17, 59)} C{p(17, 38)} {p(42, 20)} {p(50, 6)} Z")


def heart(s=1.0):
    def p(x, y):
        return f"{f(50 + (x - 50) * s)},{f(50 + (y - 50) * s)}"
    return (f"M{p(50, 90)} C{p(30, 76)} {p(6, 58)} {p(6, 36)} C{p(6, 20)} {p(18, 10)} {p(31, 10)} "
            f"C{p(40, 10)} {p(46, 15)} {p(50, 23)} C{p(54, 15)} {p(60, 10)} {p(69, 10)} "
            f"C{p(82, 10)} {p(94, 20)} {p(94, 36)} C{p(94, 58)} {p(70, 76)} {p(50, 90)} Z")


def star(s=1.0):
    return rounded_poly(star_points(50, 53, 47 * s, 24 * s), 7 * s)


SILHOUETTES = {1: round_, 2: square, 3: diamond, 4: drop, 5: heart, 6: star}
