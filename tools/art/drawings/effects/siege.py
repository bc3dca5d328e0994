"""What Fizz, Wick, Hoot, Cairn, Barley, Marin, Gourdon, Luna and Rattle throw and summon."""
from ink import circle, ellipse, group, light, line, path, rect, rod, shade, star, svg

from ..heroes import props
from ..heroes.materials import (AQUA, CREAM, GOLD, ICE, IRON, NAVY, ORANGE, STEEL, WHITE, WOOD, ball,
                                dots, gleam, mirrored, puffs, solid)
from .shapes import LARGE, SMALL, around, ring

HONEY, MOON, LILAC, SOUL, ROYAL = "#ffb52e", "#fff2b8", "#d6c2ff", "#5fe89a", "#7a45c2"
WIDE = (-40, -32, 80, 64)
RUNES = ("M-6 10V-10L6-3L-6 3", "M0 10V-10M-7-8L0 0L7-8", "M-6-10L6 0L-6 10", "M0-10L7 0L0 10L-7 0Z")


def puddle(colour):
    lobes = [(0, 0, 78), (58, -40, 42), (-62, -34, 40), (-50, 54, 44), (52, 56, 36), (-6, -76, 32),
             (84, 12, 26), (104, -52, 9), (-106, 16, 11), (6, 108, 10)]
    return (dots(shade(colour, 0.2), *((x, y + 3, r + 4) for x, y, r in lobes)) + dots(colour, *lobes)
            + gleam("M-78-44Q-68-62-48-58M30-62Q54-72 72-58M-68 50Q-66 34-52 28", 6))


def candle():
    wax = "M-10 26V-4Q0-9 10-4V26Q0 31-10 26Z"
    return (ellipse(0, 26, 17, 5, CREAM, 2.5) + solid(wax, CREAM, ink=3, depth=4)
            + line("M-4-3V8M4-3V3", WHITE, 4) + line("M0-6V-14", width=2.5))


def canister():
    return (circle(8, -21, 5, "none", 2.5) + rect(-5, -21, 10, 8, 2, STEEL, 2.5)
            + rect(-11, -15, 22, 34, 6, NAVY, 3) + rect(-11, -3, 22, 9, 0, GOLD, 2.5)
            + gleam("M-6-10V-7M-6 10V13", 2.5))


def rune_circle():
    signs = [group(group(line(RUNES[index % 4], WHITE, 2.6), y=-110, scale=0.8), turn=22.5 * index)
             for index in range(16)]
    return ring(125, 3) + ring(95, 1.6) + "".join(signs)


def depth_charge():
    return (around(8, rod("M0-14V-23", GOLD, 3.5, 2.2)) + ball(0, 0, 18, NAVY, line("M-20 3Q0 12 20 3", AQUA, 5))
            + gleam("M-10-5Q-8-11-2-12", 3))


def spout():
    water = ("M-20 28Q-14 4-30-10Q-18-14-12-3Q-14-20-5-29Q0-18 2-12Q8-25 18-24Q11-12 13-1Q20-12 30-8"
             "Q15 6 20 28Q0 34-20 28Z")
    return (path(water, "#45b8f5", 0, stroke=WHITE, stroke_width=2.2)
            + line("M-9 24Q-7 12-13 5M0 24Q1 4-4-12M9 24Q6 8 10-8", ICE, 2.6))


def jack():
    return props.pumpkin() + mirrored(path("M-11 0L-7-6L-3 0Z", "#c8ff9a", 1.5)) + path(
        "M-10 4L-4 6L0 4L4 6L10 4Q0 17-10 4Z", "#c8ff9a", 1.5)


def mallet():
    """Its head lies at the origin and its handle runs to the left."""
    head = solid("M-17-26Q0-31 17-26Q22 0 17 26Q0 31-17 26Q-22 0-17-26Z", ORANGE,
                 line("M-22-18Q0-22 22-18M-22 18Q0 22 22 18", IRON, 5), ink=3, depth=5)
    return rod("M-76 0H24", WOOD, 6, 2.6) + head + mirrored(path("M-11-1L-7-8L-3-1Z", SOUL, 1.5)) + path(
        "M-10 4Q0 8 10 4Q0 17-10 4Z", SOUL, 1.5)


def moon():
    return ball(0, 0, 24, MOON, dots("#e8cf8e", (-8, -8, 5.5), (10, 4, 4), (-3, 12, 3), (8, -13, 2.5)), ink=2.5)


def spirit():
    tail = path("M-15-6Q-19 16-4 30Q-4 20 3 17Q4 25 11 27Q8 16 15-6Z", SOUL, 2.5)
    return tail + group(props.skull(), y=-10)


def crown():
    return (path("M-20 14L-25-13L-11-2L0-19L11-2L25-13L20 14Z", light(SOUL, 0.3), 3)
            + circle(0, 5, 4.5, ROYAL, 2))


PICTURES = {
    "fizz_bomb": (SMALL, props.bomb()),
    "fizz_rocket": (WIDE, props.rocket(ORANGE, "#6fc24a")),
    "wick_wax": (WIDE, props.comet(ORANGE, puffs(CREAM, (0, 0, 9), (-8, 2, 5), ink=2))),
    "wick_puddle": (LARGE, puddle(CREAM)),
    "wick_candle": ((-32, -32, 64, 68), candle()),
    "wick_flame": (SMALL, props.flame()),
    "hoot_bolt": (WIDE, props.arrow(GOLD)),
    "hoot_canister": (SMALL, canister()),
    "hoot_badge": (SMALL, star(0, 0, 27, 16, 6, GOLD, 3) + circle(0, 0, 8, NAVY, 2.5)),
    "cairn_stone": (SMALL, props.rock(rune=AQUA)),
    "cairn_runes": (LARGE, rune_circle()),
    "barley_barrel": (SMALL, props.barrel()),
    "barley_pot": (SMALL, props.honey_pot()),
    "barley_puddle": (LARGE, puddle(HONEY)),
    "marin_charge": (SMALL, depth_charge()),
    "marin_spout": ((-34, -34, 68, 68), spout()),
    "gourdon_mallet": ((-84, -36, 168, 72), mallet()),
    "gourdon_walker": ((-36, -36, 72, 72), props.walker(jack())),
    "gourdon_jack": (SMALL, jack()),
    "luna_moon": (SMALL, moon()),
    "luna_shard": (SMALL, props.shard(LILAC)),
    "luna_crescent": (SMALL, props.crescent(MOON)),
    "rattle_shield": (SMALL, around(8, path("M-5-18L0-29L5-18Z", STEEL, 2.2))
                      + props.round_shield(ROYAL, emblem=group(props.skull(), scale=0.65))),
    "rattle_spirit": ((-32, -32, 64, 66), spirit()),
    "rattle_crown": (SMALL, crown()),
}


def files():
    for name, (box, picture) in PICTURES.items():
        yield f"Art/Fx/{name}.svg", svg(box, picture)
