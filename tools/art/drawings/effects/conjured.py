"""What Bonnie, Digby, Jingle, Morel, Fern, Orrin, Aurelia, Rambert, Volta and Bao throw and conjure."""
import math

from ink import INK, circle, ellipse, group, line, path, rect, rod, star, svg

from ..heroes import props
from ..heroes.materials import (AQUA, COAL, CREAM, GOLD, ORANGE, PINK, RED, TAN, VIOLET, WHITE, ball,
                                clipped, dots, gleam, oval, puffs, solid)
from .shapes import LARGE, SMALL, around, polar

FESTIVE = (VIOLET, GOLD, PINK, AQUA)
JADE, PLUM = "#3fd0a0", "#8a4a8f"


def on_circle(count, radius, size, first=0):
    """Spots for `puffs` and `dots`."""
    angles = (math.tau * (index + first) / count for index in range(count))
    return [(round(radius * math.cos(a), 1), round(radius * math.sin(a), 1), size) for a in angles]


def tar():
    blobs = [(0, 0, 96), *on_circle(9, 90, 29), *on_circle(4, 117, 6, 0.2)]
    return [dots("#ff8a36", *((x, y, r + 5) for x, y, r in blobs)), dots("#33283f", *blobs),
            line("M-74-30Q-62-68-24-78M40 70Q62 60 72 40", "#75689a", 8),
            *(ball(x, y, r, COAL, ink=2) for x, y, r in ((34, -40, 13), (-40, 38, 10), (8, 22, 7)))]


def spikes():
    def spike(x, y, turn, scale):
        return group(solid("M-20 0L-13-34L-6-40L2-78L13-42L21 0Q0 9-20 0Z", "#8f8aa6",
                           path("M2-78L4-30L10 6H24L13-42Z", "#d5d2e4", 0), ink=3.5, depth=4),
                     x=x, y=y, turn=turn, scale=scale)
    return [spike(-26, 0, -22, 0.62), spike(27, 0, 20, 0.7), spike(0, 4, 0, 1), spike(-12, 12, -10, 0.36)]


def bunting():
    swag = line(f"M{polar(126, -6)}Q{polar(121, 0)} {polar(126, 6)}", INK, 1.1)
    flag = "M-7-124Q0-122 7-124L0-109Z"
    colours = (*FESTIVE, RED)
    return [group(swag, path(flag, colours[index % 5], 1), turn=12 * index) for index in range(30)]


def dance_floor():
    tiles = (rect(32 * column - 127, 32 * row - 127, 30, 30, 5, FESTIVE[(column + 2 * row + row // 2) % 4], 0)
             for row in range(8) for column in range(8))
    return [circle(0, 0, 122, "#4a2c86", 0, opacity=0.5),
            group(clipped(oval(0, 0, 120, 120), *tiles), opacity=0.62),
            circle(0, 0, 122, "none", 0, stroke=VIOLET, stroke_width=9), dots(CREAM, *on_circle(28, 122, 3))]


def puffball():
    return [ball(0, 0, 22, "#b6e05a", dots("#f4ffd0", (-9, -7, 5), (8, -11, 4), (10, 6, 5), (-5, 11, 3))),
            group(props.toadstool(), y=-21, scale=0.5)]


def comet():
    tail = "M14-13Q-10-17-36-10L-20-5L-43 1L-19 5L-32 12Q-8 16 14 13A13 13 0 0 0 14-13Z"
    return [path(tail, "#6478f5", 0, opacity=0.85), group(path(tail, "#b8c8ff", 0), x=4, scale=0.74),
            circle(14, 0, 8, WHITE, 0), star(14, 0, 11, 5.5, 5, GOLD, 1)]


def sun():
    ray = path("M-11-100Q-9-112 0-116Q-2-122 3-127Q14-112 11-100Q0-102-11-100Z", ORANGE, 0)
    heart = path("M-6-100Q-4-109 2-114Q7-107 6-100Z", CREAM, 0)
    return [around(22, ray + heart), circle(0, 0, 100, "none", 0, stroke=GOLD, stroke_width=5),
            circle(0, 0, 93, "none", 0, stroke=CREAM, stroke_width=1.5)]


def ram():
    legs = "".join(rod(d, COAL, 6, 3) for d in ("M-22 16L-42 28", "M-12 18L-27 35", "M14 18L27 34", "M22 14L42 24"))
    wool = puffs(CREAM, (-40, -10, 7), (-24, -2, 16), (-12, -14, 16), (8, -14, 16), (-8, 8, 16), (14, 4, 17), ink=3.2)
    cloth = solid("M-17-29Q-4-33 8-29L6 0L-5 7L-17 0Z", PLUM, star(-5, -11, 7, 3, 5, GOLD, 0), ink=3, depth=3)
    head = (solid("M26-18Q44-22 50-4Q58 8 49 13Q34 15 25 2Z", "#f0cfae", ink=3.2, depth=3)
            + line("M40-8L47-4M52 6h.1", width=3) + dots(INK, (43, -2, 2.2)))
    horn = rod("M38-19Q26-33 16-20Q10-5 24-2Q32-4 28-12", TAN, 8, 3) + gleam("M21-22Q27-27 33-22", 2.5)
    return [legs, wool, cloth, head, horn]


def storm_cloud():
    return [group(props.zap(), x=-18, y=24, turn=12, scale=0.75), group(props.zap(), x=17, y=26, scale=0.85),
            puffs("#7466b8", (-35, 2, 14), (-17, -12, 18), (10, -16, 21), (33, 0, 16), (-10, 4, 15), (12, 4, 15), ink=3),
            line("M-15-8L-5-4M17-8L7-4", width=3), dots("#ffe94a", (-9, 1, 3.5), (11, 1, 3.5)),
            line("M-4 11Q1 7 6 11", width=2.5)]


def pinwheel():
    blades = (group(path("M0 0V-29Q22-26 17-8Z", (RED, JADE)[index % 2], 2.5), gleam("M5-23Q12-21 13-15", 2),
                    turn=60 * index) for index in range(6))
    return [*blades, ball(0, 0, 6, GOLD, ink=2.5)]


def firework():
    def spoke(colour, reach):
        return path(f"M0-30L-9 {-reach}Q0 {-reach - 18} 9 {-reach}Z", colour, 0) + circle(0, -reach - 4, 6, WHITE, 0)
    return [around(12, spoke("#ff5a5a", 112)), group(around(12, spoke("#fff3d6", 84)), turn=15),
            group(around(12, spoke(GOLD, 54)), turn=7)]


PICTURES = {
    "Bonnie_bomb": (SMALL, [props.bomb()]),
    "Bonnie_tar": (LARGE, tar()),
    "Digby_spikes": ((-56, -80, 112, 100), spikes()),
    "Jingle_bunting": (LARGE, bunting()),
    "Jingle_floor": (LARGE, dance_floor()),
    "Jingle_balloon": (SMALL, [line("M0 10Q-5 19 0 24T0 31", WHITE, 1.5), ball(0, -10, 18, PINK, ink=2.5),
                               gleam("M-10-13Q-8-20-2-22", 3)]),
    "Morel_puffball": ((-36, -36, 72, 72), puffball()),
    "Morel_toadstool": ((-24, -24, 48, 48), [ellipse(0, 17, 15, 5, INK, 0, opacity=0.25), props.toadstool()]),
    "Fern_arrow": ((-10, -32, 20, 64), [group(props.arrow("#7fe05a"), turn=-90)]),
    "Orrin_comet": ((-44, -26, 88, 52), comet()),
    "Aurelia_sun": (LARGE, sun()),
    "Rambert_ram": ((-60, -44, 120, 88), ram()),
    "Rambert_wool": (LARGE, [puffs(CREAM, *on_circle(26, 112, 13), *on_circle(26, 107, 9, 0.5), ink=2)]),
    "Volta_cloud": ((-56, -50, 112, 100), storm_cloud()),
    "Bao_pinwheel": (SMALL, pinwheel()),
    "Bao_firework": (LARGE, firework()),
}


def files():
    for name, (box, children) in PICTURES.items():
        yield f"Art/Fx/{name}.svg", svg(box, *children)
