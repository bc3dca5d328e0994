"""What stands or lies on the ground, drawn with its foot at the origin."""
from drawings.icons import things
from drawings.icons.things import flame, skull
from drawings.paint import (BONE, CREAM, GOLD, GREEN, ICE, LEATHER, ORANGE, PINK, RED, SLATE, TEAL,
                            WHITE, WOOD, YELLOW, at, ball, both, dots, egg, shadow, shine, slab,
                            solid)
from ink import INK, circle, ellipse, glow, group, light, line, path, rod, shade, svg

CROWN = "M-42-40Q-58-66-34-80Q-32-112 0-110Q34-114 36-82Q60-66 42-40Q0-22-42-40Z"


def tree(leaves=GREEN):
    return (shadow(44, 4) + slab(-8, -34, 16, 36, 5, "#8a5a3c", ink=3)
            + solid(CROWN, leaves, ink=3, depth=20) + line("M-16-90Q-8-98 4-96", light(leaves), 5))


def bush():
    return (shadow(36) + solid("M-32 0Q-44-22-22-28Q-16-48 4-40Q24-46 27-26Q44-18 32 0Q0 8-32 0Z",
                               GREEN, ink=3, depth=11) + dots(RED, 3.5, (-17, -17), (2, -27),
                                                              (17, -14)))


def rock(colour="#9a98b5", top=None):
    return shadow(30, 2) + solid("M-26 0L-22-22L-4-34L18-26L27 0Q0 5-26 0Z", colour,
                                 path("M-24-21L-4-36L20-26L0-14Z", top or light(colour), 0), ink=3)


def flower(petals=WHITE):
    return dots(petals, 3.8, (5, 0), (1.5, 4.8), (-4, 2.9), (-4, -2.9),
                (1.5, -4.8)) + circle(0, 0, 3, GOLD, 0)


def flower_bed():
    return dots("#55a850", 11, (-14, 2), (2, -6), (14, 6), (-2, 9)) + "".join(
        at(x, y, 1.1, flower(colour))
        for x, y, colour in ((-14, 0, WHITE), (4, -8, PINK), (12, 8, WHITE)))


def log(colour=WOOD):
    return (slab(-32, -11, 60, 22, 8, colour, line("M-22-3H0M-8 4H14", shade(colour), 2), ink=3)
            + ellipse(27, 0, 8, 11, "#e8c48e", 3) + ellipse(27, 0, 3, 5, LEATHER, 0))


def palm():
    frond = solid("M0 0Q24-26 52 2Q40-2 36 4Q28-4 22 3Q14-3 0 0Z", "#4fa86a", ink=3, depth=4)
    return (shadow(34, 6) + rod("M0-2Q-8-44 6-84", LEATHER, 11, 3)
            + line("M-7-20H3M-7-40H3M-4-60H6", WOOD, 2.5)
            + at(6, -86, 1, both(group(frond, turn=24), group(frond, turn=-34)),
                 dots(WOOD, 6, (-5, 6), (6, 7))))


def pillar(colour, mark):
    return (shadow(28) + solid("M-16-8V-82L-6-76L4-92L16-84V-8Z", colour,
                               line("M8-84V-8", shade(colour), 3), ink=3)
            + line("M-4-62L-10-52L-4-42L2-52ZM-4-42V-26", mark, 3)
            + slab(-23, -13, 46, 14, 3, colour, ink=3))


def bones():
    return rod("M-26 0H16M-18-12Q-12 0-18 12M-6-15Q0 0-6 15M6-12Q12 0 6 12", BONE, 3, 2) + at(
        26, 0, 0.45, skull(horns=False))


def pot():
    return (solid("M-24-8L-14-6Q2-26 20-10Q26 0 20 10Q2 26-14 6L-24 8Z", "#d9825a",
                  line("M4-20V20", TEAL, 5), ink=3) + ellipse(-24, 0, 4, 9, "#6a3a30", 3))


def pine(leaves="#3f8f7a"):
    tiers = (at(
        0, y, scale,
        solid("M0-46L42 0Q0 14-42 0Z", leaves,
              path("M0-50L30-16Q18-8 10-18Q0-6-10-18Q-18-8-30-16Z", WHITE, 0), ink=3))
             for y, scale in ((-22, 1), (-50, 0.82), (-76, 0.62)))
    return shadow(38) + slab(-7, -22, 14, 23, 4, "#7a5648", ink=3) + "".join(tiers)


def shards(colour):
    shard = solid("M-9 0L-13-38L0-56L13-38L9 0Z", colour,
                  path("M0-56L-13-38L-9 0H0Z", light(colour), 0), ink=3)
    return shadow(30) + both(at(12, 0, 0.62, shard, turn=28)) + shard


def pool(colour, *floating):
    return path("M-38 0Q-36-20-6-19Q34-24 40-2Q38 20 2 19Q-34 22-38 0Z", colour,
                0) + "".join(floating)


def willow():
    strands = rod("M-34-48V-22M-18-42V-28M22-42V-20M37-50V-30", "#3d7a6a", 5, 2.5)
    return shadow(40) + rod("M0-3Q-8-24 2-50", "#6a5048", 15, 3) + strands + solid(
        CROWN, "#4a9478", dots("#e6ff8a", 2.5, (-20, -70), (14, -88), (24, -60)), ink=3, depth=18)


def mushrooms():
    one = slab(-6, -26, 12, 27, 5, CREAM, ink=3) + solid(
        "M-24-22Q-20-48 0-48Q20-48 24-22Q0-16-24-22Z", "#5ad0e8",
        dots(WHITE, 3.5, (-9, -34), (8, -38)), ink=3)
    return glow(0, -26, 50, ICE, 0.4) + shadow(26) + at(-6, 0, 1, one) + at(
        20, 3, 0.6, one, turn=12)


def reeds():
    return (shadow(20)
            + rod("M-6 0Q-10-20-22-34M6 0Q10-18 22-26M-2 0L-6-50M3 0L10-40", "#7fb85a", 2, 2)
            + rod("M-6-46L-7-60M10-38L12-50", WOOD, 7, 2.5))


def dead_tree():
    return shadow(30) + rod(
        "M0-4L-3-50L-24-72L-22-92M-3-50L8-78L4-102M-1-32L24-52L38-54M24-52L26-72", "#4d4058", 8,
        3) + dots(ORANGE, 2, (0, -18), (-3, -44))


def vent():
    return (glow(0, -34, 48, ORANGE, 0.5) + at(0, -44, 0.6, flame())
            + solid("M-34 0L-14-34H14L34 0Q0 9-34 0Z", "#5e4e66",
                    path("M-16-36H16L12-18L6-26L0-10L-6-26L-14-20Z", ORANGE, 0), ink=3))


def brazier(colour=ORANGE, core=YELLOW):
    return (glow(0, -56, 90, colour, 0.4) + shadow(22) + rod("M-13 0L0-30L13 0", SLATE, 4, 3)
            + at(0, -60, 0.7, flame(colour, core))
            + solid("M-22-44H22Q18-26 0-26Q-18-26-22-44Z", GOLD, ink=3))


def dummy():
    return (shadow(22) + rod("M0 0V-60M-28-48H28", WOOD, 6, 3)
            + egg(0, -40, 17, 20, "#e8c48e", ink=3) + circle(0, -40, 10, RED, 0)
            + circle(0, -40, 5, WHITE, 0) + ball(0, -70, 13, "#e8c48e", ink=3)
            + both(line("M3-74l5 5m0-5l-5 5", INK, 2)))


def obstacles():
    """For each place, three that stand upright and two that lie flat."""
    lily = path("M0 0L13-5A14 9 0 1 0 13 5Z", "#7fc46a", 2)
    return {
        "bg01_green": (at(0, 0, 1.1, tree()), bush(), rock(), flower_bed(), log()),
        "bg02_desert": (palm(), pillar("#dba070", TEAL), rock("#c98a62"), bones(), pot()),
        "bg06_snow": (pine(), shards(ICE), rock("#8d9cc0", WHITE),
                      pool("#a9d4f2", shine("M-18 6L-4-8M0 8L14-6")), log("#7a5648")),
        "bg07_marsh": (willow(), mushrooms(), reeds(),
                       pool("#3f7f88", at(-10, -3, 1, lily), at(18, 5, 0.7, lily),
                            at(-12, -6, 0.9, flower(PINK))), log("#6a5048")),
        "bg08_ember": (dead_tree(), vent(), shards("#7a5c9c"),
                       pool("#e2653f", at(0, 0, 0.7, pool(ORANGE)),
                            dots(YELLOW, 4, (-8, -2), (12, 4))), bones()),
    }


def dungeon_sets():
    """What each dungeon always has standing on its floor: a hoard, a chest and a brazier in the
    vault; a dummy, a pile of books and a brazier in the training hall; a pillar, shards and a
    brazier in the shrine."""
    coins = shadow(34, 4) + at(0, -18, 1.05, things.heap(things.coin(), 4, 0.5))
    chest = shadow(36, 4) + at(0, -30, 1.1, things.open_chest(
        "#9a6238", at(0, 12, 1, things.heap(things.coin(), 3))))
    books = shadow(34, 4) + "".join(
        at(x, y, 0.9, things.book(colour), turn=turn)
        for x, y, colour, turn in ((-8, -16, "#52a5f0", -8), (8, -30, "#e8505a", 10),
                                   (-2, -46, "#7fc46a", -4)))
    return {
        "dungeon_gold": (coins, chest, brazier()),
        "dungeon_exp": (dummy(), books, brazier()),
        "dungeon_arti": (pillar("#8fb0ac", "#7dffe8"), shards("#d68cff"), brazier(TEAL, WHITE)),
    }


def files():
    for place, drawings in obstacles().items():
        for index, drawing in enumerate(drawings):
            box = (-64, -132, 128, 152) if index < 3 else (-44, -26, 88, 52)
            yield f"Art/World/{place}_{index}.svg", svg(box, drawing, data_pivot="0 0")
    for place, drawings in dungeon_sets().items():
        for index, drawing in enumerate(drawings):
            yield f"Art/World/{place}_{index}.svg", svg((-64, -132, 128, 152), drawing,
                                                        data_pivot="0 0")
