"""The round keep and its great lantern, in two layers so that the heroes stand between them."""
from typing import NamedTuple

from drawings.icons.things import lantern
from drawings.paint import (BLUE, FLAME, GOLD, GREEN, ORANGE, PURPLE, RED, SLATE, TEAL, WHITE, at,
                            both, dots, slab, solid, sparkle)
from ink import INK, ellipse, glow, light, line, path, rect, rod, shade, svg

BOX = (-148, -266, 296, 402)
WALL = "M-120-14L-126 44Q-110 112 0 114Q110 112 126 44L120-14Z"
BACK_MERLONS = ((0, -108), (54, -99), (94, -75), (108, -42))
FRONT_MERLONS = ((95, 3), (57, 28), (0, 38))
HERO_SPOTS = ((38, -43), (-38, -43), (76, -5), (-76, -5), (32, 27), (-32, 27))  # back to front


class Masonry(NamedTuple):
    stone: str
    cloth: str
    floor: str = "#c9975e"
    cap: str = ""  # what has settled on the merlons
    growth: str = ""  # what climbs the wall


def creeper(leaf, bloom):
    stem = line("M104 84Q92 60 110 44Q118 30 112 18", shade(leaf), 3)
    return both(stem, dots(leaf, 6, (104, 82), (95, 68), (106, 58), (102, 46), (116, 38),
                           (111, 22)), dots(bloom, 2.5, (96, 66), (115, 37)))


def drift(colour):
    return both(
        solid("M30 113Q36 98 56 102Q72 86 92 90Q108 66 124 62Q134 96 80 114Q50 120 30 113Z", colour,
              ink=3))


STYLES = {
    "bg01_green": Masonry("#b9b4cc", RED, growth=creeper(GREEN, WHITE)),
    "bg02_desert": Masonry("#e8b98a", TEAL, "#b9744a", growth=drift("#f2d596")),
    "bg06_snow": Masonry("#9db2d9", BLUE, "#b08a68", WHITE, drift("#f4f8ff")),
    "bg07_marsh": Masonry("#9fb0a8", PURPLE, "#a8865c", "#7fb85a", creeper("#5f9a4a", "#f7a6bd")),
    "bg08_ember": Masonry("#948aa8", ORANGE, "#a8704e",
                          growth=both(line("M116 34L104 48L110 60L98 78M104 48L94 50", ORANGE, 3))),
    "bg04_dungeon_gold": Masonry("#c9b9a8", RED, cap=GOLD),
    "bg03_floor": Masonry("#c9c4dc", GREEN, "#d9ab70"),
    "bg05_dungeon_legacy": Masonry("#9cc0c4", PURPLE, "#8f9ab8", growth=creeper(TEAL, "#d68cff")),
}


def merlons(style, places):

    def merlon(x, y):
        top = rect(x - 14, y - 2, 28, 11, 5, style.cap, 3) if style.cap else rect(
            x - 10, y + 3, 20, 8, 3, light(style.stone, 0.75), 0)
        return slab(x - 13, y, 26, 30, 5, light(style.stone, 0.28)) + top

    return "".join(merlon(side, y) for x, y in places for side in sorted({x, -x}))


def wall(style):
    joints = line("M-122 28Q-100 86 0 88Q100 86 122 28", shade(style.stone, 0.45), 3) + both(
        line("M100 32V54M40 58V82M68 76V102M104 58V80", shade(style.stone, 0.45), 3))
    banner = path("M86 36L56 51V96L71 81L86 84Z", style.cloth, 3.5) + sparkle(71, 63, 9, GOLD)
    return (solid(WALL, shade(style.stone, 0.12), joints, ink=4, depth=14) + style.growth
            + both(banner) + path("M-23 113V90Q0 60 23 90V113Z", "#7a4a30")
            + line("M0 76V112M-22 96H22", INK, 2.5) + dots(GOLD, 2.5, (-6, 103), (6, 103)))


def back(style, lit=True):
    boards = line("M-84-38H84M-96-18H96M-92 2H92M-72 22H72M-56-56H56", shade(style.floor, 0.2), 2.5)
    return (ellipse(0, 58, 146, 76, INK, 0, opacity=0.22) + wall(style)
            + ellipse(0, -14, 120, 75, style.stone) + ellipse(0, -14, 98, 58, style.floor, 3.5)
            + boards + merlons(style, BACK_MERLONS) + glow(0, -24, 60, FLAME, 0.4) * lit
            + rod("M0-34V-126M0-108Q-18-110-18-126M0-108Q18-110 18-126", SLATE, 6, 3.5)
            + slab(-13, -38, 26, 13, 4, style.stone) + glow(0, -160, 105, FLAME) * lit
            + at(0, -164, 1.35, lantern(lit, style.cloth)))


def front(style):
    return merlons(style, FRONT_MERLONS)


def whole(*garrison, style=STYLES["bg01_green"], lit=True):
    """The keep in one piece, with figures 120 tall on its floor."""
    standing = (at(x, y, 0.56, figure, flip=x < 0) for figure, (x, y) in zip(garrison, HERO_SPOTS))
    return back(style, lit) + "".join(standing) + front(style)


def files():
    for name, style in STYLES.items():
        yield f"Art/World/fortress_{name}.svg", svg(BOX, back(style), data_pivot="0 0")
        yield f"Art/World/fortress_front_{name}.svg", svg((-114, -4, 228, 78), front(style),
                                                          data_pivot="0 0")
    yield "Art/World/lantern_glow.svg", svg((-96, -96, 192, 192), glow(0, 0, 96, FLAME, 0.6))
