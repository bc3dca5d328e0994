"""Skill icons: a prop and the way it moves, on a tile of the element's colour."""
from ink import circle, ellipse, glow, gradient, group, light, line, path, rod, shade, star, svg

from . import props
from .materials import (AQUA, BLUE, COAL, CREAM, GOLD, ICE, LEAF, NAVY, ORANGE, PINK, RED, STEEL,
                        VIOLET, WHITE, clipped, dots, mirrored, oval, sparkle)

TILE = "M-30-46H30Q46-46 46-30V30Q46 46 30 46H-30Q-46 46-46 30V-30Q-46-46-30-46Z"
FIRE, FROST, SEA, GROVE, EARTH = "#d9452f", "#3f8fe0", "#1f8fb8", "#3a9e55", "#a8703c"
DUSK, NIGHT, ROSE, SUN, TEAL = "#7a4ad1", "#3c44a8", "#d9558f", "#e8952a", "#22a394"
MINT, SOUL, MOON = "#6ff0c8", "#7dffb0", "#ffe98a"


def tile(colour, *art):
    return svg((-48, -48, 96, 96), gradient("tile", colour, shade(colour, 0.55)),
               path(TILE, "url(#tile)", 0), clipped(TILE, glow(0, 0, 50, light(colour), 0.7), *art),
               group(line(TILE, WHITE, 2.5, opacity=0.35), scale=0.94), path(TILE, "none", 3.5))


def at(thing, x=0, y=0, scale=1, turn=0):
    return group(thing, x=x, y=y, scale=scale, turn=turn)


def fan(thing, scale=1, turns=(-76, -14, -45)):
    return "".join(at(at(thing, 52, 0, scale), -32, 32, turn=turn) for turn in turns)


def ring(thing, count, scale, radius=27):
    return "".join(at(at(thing, radius, 0, scale), turn=360 * i // count - 90)
                   for i in range(count))


def rain(thing, scale=0.9):
    return "".join(at(line("M-44 0H-24", WHITE, 3, opacity=0.5) + thing, x, y, scale, 70)
                   for x, y in ((-26, 0), (24, -10), (2, 12)))


def dash(thing, scale=1.3, turn=-35):
    streaks = line("M-48-14H-20M-56 0H-20M-46 14H-20", WHITE, 4, opacity=0.6)
    return at(streaks + at(thing, 6, 0, scale), turn=turn)


def burst(x, y, r, colour=GOLD):
    return star(x, y, r, r * 0.55, 9, colour, 2.5) + star(x, y, r * 0.58, r * 0.32, 9, CREAM, 0)


def lob(thing, splash, scale=1.1):
    return (line("M-38 32Q-34-20-4-18", WHITE, 3.5, stroke_dasharray="1 8")
            + burst(16, 24, 24, splash) + at(thing, 8, -10, scale))


def beam(colour, source):
    return at(path("M-28-6L70-17V17L-28 6Z", colour, 2.5) + path("M-28-2L70-8V8L-28 2Z", WHITE, 0),
              turn=-42) + at(source, -21, 19) + sparkle(-12, -26, 8) + sparkle(28, 18, 7)


def waves(colour):
    return line(oval(0, 0, 30, 30), colour, 5) + line(oval(0, 0, 41, 41), colour, 3, opacity=0.6)


def whirl(colour):
    return ring(path("M-6-26Q22-8 2 26Q8-2-6-26Z", colour, 2), 3, 1, 24)


def pool(colour):
    return ellipse(0, 24, 39, 14, colour, 2.5) + ellipse(0, 24, 26, 8, light(colour), 0)


def cross(x, y, scale=1):
    return at(path("M-3-9H3V-3H9V3H3V9H-3V3H-9V-3H-3Z", "#9bea62", 2.2), x, y, scale)


def boost(x=28, y=22):
    return at(path("M0-14L13 0H6V13H-6V0H-13Z", "#9bea62", 2.8), x, y)


def row(thing):
    """Three of a thing, each larger than the last."""
    return at(thing, 27, -17, 0.7) + at(thing, 8, -4, 0.95) + at(thing, -17, 14, 1.2)


def sights(colour=RED):
    d = oval(0, 0, 15, 15) + "M0-22V-9M0 22V9M-22 0H-9M22 0H9"
    return rod(d, colour, 3.5, 2)


DAZED = star(-27, -27, 9, 4.5, 5, GOLD, 2) + star(30, -28, 7, 3.5, 5, GOLD, 2)
BOW_TIE = mirrored(path("M0 0L-30-18Q-36 0-30 18Z", RED, 3.5)) + circle(0, 0, 8, "#ff7a70", 3.5)
SPIKE = path("M-14 18L-5-10L2-24L15 18Z", "#e0b684", 3) + path("M2-20L12 16H3Z", "#a8703c", 0)
CONFETTI = ring(dots(GOLD, (0, 0, 3)) + dots(AQUA, (5, 12, 2.5)) + dots(PINK, (-3, -10, 2.5)), 6,
                1, 35)
STAR = star(0, 0, 13, 6.5, 5, GOLD, 2.5)
STORM = at(props.zap(), 0, 18, 0.7) + props.cloud("#e4e2fa")
SWORD = at(at(props.sword(), 0, 25), turn=40)
PINWHEEL = ring(path("M-12 0Q4-18 12 0Z", RED, 2.5), 6, 1, 12) + circle(0, 0, 5, GOLD, 2.5)
HOURGLASS = (path("M-16-24H16Q16-6 4 0Q16 6 16 24H-16Q-16 6-4 0Q-16-6-16-24Z", ICE, 3.2)
             + path("M-9-12H9L0-2ZM0 8L12 22H-12Z", ORANGE, 0)
             + rod("M-19-26H19M-19 26H19", GOLD, 4, 3))

# Hero id: the tile's colour, the active skill's picture, the enhance skill's picture.
SKILLS = {
    1: (TEAL, waves(MINT) + at(props.note(GOLD), scale=1.4) + cross(27, 24, 1.3) + cross(-27, -22),
        dash(at(props.note(MINT), turn=35), 1.4)),
    2: (NIGHT, whirl(WHITE) + at(SWORD, scale=0.8), at(BOW_TIE, 0, -6) + boost()
        + sparkle(-22, 27, 9)),
    3: (FROST, beam(GOLD, at(props.lantern(), scale=1.5)),
        pool(GOLD) + burst(0, 0, 30) + at(props.lantern(), 0, 3, 1.3) + DAZED),
    4: (GROVE, dash(props.log(), 1.3, -20), row(props.walker(props.acorn()))),
    5: (FIRE, lob(props.bomb(), ORANGE) + at(props.bomb(), -22, 14, 0.75),
        dash(props.rocket(COAL))),
    6: (SEA, ring(at(props.axe(), turn=90), 5, 0.68, 24), burst(8, 22, 28)
        + at(props.axe(), -8, -8, 1.4, 50)),
    7: (SUN, lob(props.flame(CREAM, ORANGE), RED, 1.2),
        "".join(at(props.flame(), x, y, 1.35) for x, y in ((-26, 12), (26, 12), (0, 6)))),
    8: (NIGHT, at(sights(), 13, -13, 1.2) + at(props.arrow(WHITE), -12, 12, 1.2, -45),
        at(props.cloud("#c9cfe0"), 0, -10, 1.7) + at(props.bomb(NAVY), -2, 18)),
    9: (FROST, dash(props.kite_shield(BLUE, sparkle(0, 0, 12)), 1.35, -12),
        burst(0, 26, 26) + rod("M0-50V-6", GOLD, 5, 3) + at(props.shard(STEEL), 0, 6, 1.2, 90)
        + DAZED),
    10: (ROSE, at(props.heart(MINT), 0, 4, 1.5) + cross(-28, -24) + cross(26, -26, 1.3)
         + cross(28, 27),
         fan(props.comet(MINT, STAR), 0.75)),
    11: (FROST, whirl(ICE) + at(props.snowflake(), scale=1.15), fan(props.shard())
         + cross(-28, 28)),
    12: (FIRE, pool(COAL) + at(props.flame(), -24, 12, 0.8) + at(props.flame(), 26, 14, 0.7)
         + at(props.bomb(), 0, -6, 1.3), burst(14, 22, 24)
         + rain(props.comet(ORANGE, circle(0, 0, 11, COAL)), 0.8)),
    13: (SUN, "".join(at(path("M-46 0Q0-16 46 0Q0-2-46 0Z", WHITE, 2.2), 0, 4, turn=turn)
                      for turn in (-50, 40, -8)) + at(props.maple(), 24, 27, 0.6),
         fan(at(props.maple(), turn=90), 0.8)),
    14: (NIGHT, fan(props.kunai()), pool(ICE) + rain(props.shard())),
    15: ("#b02f45", burst(0, 0, 44, ORANGE) + at(props.skull(), scale=1.35),
         dash(props.crescent("#ff6a5e"), 1.5)),
    16: (EARTH, row(SPIKE), beam("#fff08a", circle(0, 0, 15, STEEL) + circle(2, -2, 9, CREAM, 2))),
    17: (DUSK, CONFETTI + at(props.bell(), scale=1.6) + boost(),
         pool(PINK) + CONFETTI + at(props.note(GOLD), -13, -2, 1, -15)
         + at(props.note(AQUA), 16, -4, 0.9, 15)),
    18: (GROVE, lob(props.cloud("#c8f57a"), "#a6e650", 1.2), row(props.toadstool())),
    19: (GROVE, fan(props.arrow(WHITE), 1.1), pool(LEAF) + rain(props.arrow(GOLD), 1)),
    20: (NIGHT, at(props.comet("#8f9bff", STAR), 4, -4, 1.5, -40) + sparkle(-24, -24, 8),
         beam("#a9b2ff", at(STAR, scale=1.5))),
    21: (FIRE, glow(0, 0, 44, GOLD) + at(props.phoenix(), 0, -4, 1.35),
         waves(GOLD) + star(0, 0, 27, 17, 12, ORANGE, 2.5) + circle(0, 0, 13, MOON, 2.5)),
    22: ("#a0489a", at(props.ram_head(), 16, -17, 0.95, 12)
         + at(props.ram_head(), -9, 14, 1.25, -12),
         at(props.cloud(CREAM), 0, 0, 1.8) + props.kite_shield("#a0489a", cross(0, 0))),
    23: (DUSK, burst(-8, 28, 20) + at(props.zap(), 0, -4, 1.6), at(STORM, -18, -18)
         + at(STORM, 18, 6)),
    24: (TEAL, at(sights(GOLD), 20, -20) + at(props.rocket(), -16, 0, 0.9, -45)
         + at(props.rocket(BLUE), 8, 22, 0.9, -45),
         whirl(GOLD) + PINWHEEL),
    25: (SEA, waves(AQUA) + at(props.kite_shield("#a5a9c2", star(0, 0, 10, 6, 2, AQUA, 2)),
                               scale=1.1),
         line(oval(0, 0, 26, 26), AQUA, 4)
         + ring(at(props.rock(rune="#0a8fa8"), turn=90), 3, 0.85, 24)),
    26: (SUN, dash(at(props.barrel(), turn=40), 1.3, -10),
         at(props.honey_pot(), -3, 5, 1.5) + cross(27, -26, 1.3) + cross(-28, -28)),
    27: (SEA, burst(0, 0, 42, AQUA) + at(sights(), scale=1.25),
         "".join(at(props.harpoon(), x, y, 1, -45) for x, y in ((-16, -12), (14, 18), (4, -2)))),
    28: (DUSK, burst(12, 20, 28, SOUL)
         + at(props.shaft(0, bottom=44) + at(props.barrel(), turn=90), 8, -4, 1, 60),
         row(props.walker(props.pumpkin()))),
    29: (DUSK, ring(props.shard("#d6c2ff"), 8, 0.5, 31) + circle(0, 0, 17, MOON, 3)
         + dots("#e8c25a", (-5, -5, 4), (7, 3, 3), (-3, 9, 2)),
         line("M0 0Q8-8 12 2Q10 18-8 14Q-24 0-8-18", WHITE, 3)
         + ring(props.crescent(MOON), 3, 0.8, 26)),
    30: (TEAL, rod("M-30 28Q-44-30 4-30", SOUL, 4, 2) + path("M-41 22L-27 39L-19 19Z", SOUL, 2.5)
         + at(props.round_shield(VIOLET), 12, -4, 1.3),
         at(props.flame("#4fdc8a", SOUL), 0, 4, 2) + at(props.skull(), 0, 12, 1.1)),
    31: (NIGHT, rod("M-36 36L-6 6L2-18L-8-34M-6 6L18 0L34 12M2-18L28-28", "#aaffff", 4.5, 2.5)
         + burst(-6, 6, 14, AQUA) + sparkle(29, -28, 12) + sparkle(34, 12, 10),
         path("M0-6L-20 46H20Z", AQUA, 0, opacity=0.8) + at(props.drone(), 0, -6, 1.4)),
    32: (FIRE, burst(20, 28, 24)
         + at(props.comet(ORANGE, at(props.rock("#8f4a4a"), scale=0.7)), -4, -6, 1.5, 50),
         row(props.flame())),
}

PASSIVES = {
    "skill_passive_1": (FIRE, burst(0, 0, 38) + at(SWORD, scale=0.8)),
    "skill_passive_2": (DUSK, at(STAR, -4, -2, 2.3) + boost()),
    "skill_passive_3": (SEA, at(HOURGLASS, turn=15)),
    "skill_passive_4": (NIGHT, at(props.comet(PINK), 0, -2, 1.35, -40) + boost()),
    "ability_passive_2": (SUN, SWORD + boost()),
    "ability_passive_5": (GROVE, at(props.heart(), -3, -2, 1.7) + boost()),
    "ability_passive_6": (FROST, at(props.kite_shield(BLUE), -3, -3, 1.45) + boost()),
}


def files():
    for hero, (colour, active, enhance) in SKILLS.items():
        yield f"Art/Growth/ui_icon_skill_{hero}.svg", tile(colour, active)
        yield f"Art/Growth/ui_icon_skill_enhance_{hero}.svg", tile(colour, enhance)
    for name, (colour, art) in PASSIVES.items():
        yield f"Art/Growth/ui_icon_{name}.svg", tile(colour, art)
