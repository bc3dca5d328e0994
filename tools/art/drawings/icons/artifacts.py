"""The twenty artifacts."""
from drawings.icons import things
from drawings.paint import (BLUE, BONE, COPPER, CREAM, GOLD, ICE, IRON, LEATHER, LILAC, LIME, NIGHT,
                            ORANGE, PINK, PURPLE, RED, SLATE, STEEL, STONE, TEAL, WHITE, WOOD,
                            YELLOW, at, ball, both, dots, egg, icon_files, shine, slab, solid,
                            sparkle)
from ink import INK, circle, glow, group, line, path, rod, star


def household():
    return {
        "whetstone": ball(0, -6, 24, STONE) + line("M-15-10Q-12-21 0-22", WHITE, 2.5)
        + rod("M-17 27L0-6L17 27M-11 18H11", WOOD, 5, 3) + rod("M0-6H20V2H28", IRON, 3, 2.5)
        + sparkle(-23, -24, 9, YELLOW, 2),
        "acorn": group(
            rod("M0-20Q0-28 6-31", WOOD, 3, 3), solid("M-20-4Q-22 22 0 31Q22 22 20-4Z", LEATHER),
            shine("M-12 6Q-11 15-6 19"),
            solid("M-25 0Q-27-22 0-22Q27-22 25 0Z", WOOD,
                  line("M-20-18L-4 0M-6-22L12 0M8-22L24-4", "#6f452e", 2)), turn=16),
        "horseshoe": rod("M-21-25H-14C-38 36 38 36 14-25H21", IRON, 10, 3.5)
        + both(dots(INK, 1.7, (17, -13), (19, 1), (12, 16))) + dots(LIME, 4, (-4, -6), (4, -6),
                                                                    (-4, 2), (4, 2)),
        "candle": glow(0, -18, 18, YELLOW) + rod("M20 22C38 20 30 2 21 14", COPPER, 2, 2.5)
        + slab(-10, -9, 20, 33, 3, CREAM, line("M-4-8V4M3-8V-2", WHITE, 4))
        + solid("M-26 19H24Q20 30 0 30Q-22 30-26 19Z", COPPER) + at(0, -22, 0.4, things.flame()),
        "feather": solid("M-18 18Q-24-18 28-30Q28-12 18-2L8-2L13 4Q0 20-18 18Z", COPPER,
                         line("M-8-18L-4 2L14 12M6-26L8-12L26-8", CREAM, 5))
        + line("M-27 29Q-8 0 16-19", INK, 3),
        "teapot": rod("M-18-4C-38-10-36 20-17 16", STEEL, 3, 3)
        + solid("M16 4Q24 2 24-10H33Q32 18 16 20Z", STEEL) + circle(-1, -20, 5, BLUE, 3)
        + egg(-1, 7, 23, 21, WHITE, line("M-24-7H24", BLUE, 5))
        + dots(PINK, 3.5, (-6, 9), (4, 9), (-1, 4), (-1, 14)) + circle(-1, 9, 2.5, GOLD, 0),
    }


def keepsakes():
    return {
        "horn": line("M-22 4Q-12-34 14-14", RED, 3.5)
        + solid("M-31-4Q-4 16 8-22L30-4Q4 42-31 4Z", BONE, line("M-14 0L-18 22M2-8L22 12", GOLD, 5))
        + at(19, -13, 1, egg(0, 0, 15, 6, WOOD), turn=40),
        "shell": solid("M-12 14L-30-8Q-30-21-18-20Q-13-32 0-27Q13-32 18-20Q30-21 30-8L12 14Z", PINK,
                       line("M-17-19L-5 10M0-26V10M17-19L5 10", "#d9799c", 2.5))
        + solid("M-29 12Q0 4 29 12Q22 29 0 29Q-22 29-29 12Z", LILAC) + ball(0, 6, 11, WHITE, ink=3),
        "spyglass": group(slab(-35, -6, 24, 12, 3, GOLD), slab(-17, -9, 24, 18, 3, COPPER),
                          slab(3, -12, 26, 24, 3, NIGHT), slab(23, -15, 9, 30, 3, GOLD),
                          egg(33, 0, 4, 12, ICE, ink=2.5), shine("M8-6H19"), turn=-38),
        "bell": group(
            circle(0, 24, 7, COPPER, 3),
            solid("M-27 21Q-16 10-17-4Q-16-23 0-23Q16-23 17-4Q16 10 27 21Z", GOLD,
                  line("M-24 11H24", ORANGE, 3)), shine("M-10 2Q-11-10-6-14"),
            both(solid("M0-24L15-32V-17Z", BLUE, ink=3, depth=2)), turn=12),
        "fang": rod("M-27-29Q0 6 27-29", WOOD, 1, 2) + both(ball(17, -18, 5, TEAL, ink=2.5))
        + solid("M-10-7H11Q16 20-10 32Q-2 14-10-7Z", WHITE) + slab(-12, -15, 25, 11, 3, IRON),
        "hourglass": group(things.hourglass(PURPLE, GOLD), turn=14) + sparkle(-25, -4, 8, LILAC, 2),
        "compass": circle(0, -27, 5, CREAM, 3) + ball(0, 4, 27, GOLD)
        + circle(0, 4, 20, NIGHT, 2.5) + dots(ICE, 1.7, (0, -12), (0, 20), (-16, 4), (16, 4))
        + path("M13-9L5 9L-5-1Z", RED, 2) + path("M-13 17L5 9L-5-1Z", WHITE, 2),
        "mask": solid("M0 30Q-30 12-27-6L-25-31L-9-17H9L25-31L27-6Q30 12 0 30Z", WHITE)
        + both(path("M21-23L22-11L14-15Z", RED, 0), line("M6 3Q12-4 19-3", INK, 3.5),
               line("M14 10L23 6M12 16L19 13", RED, 2.5)) + path("M0-14L4-7L0 0L-4-7Z", RED, 0)
        + circle(0, 22, 3.5, INK, 0),
        "harp": line("M-8-18V22M0-18V22M8-18V22", INK, 4.5)
        + line("M-8-18V22M0-18V22M8-18V22", ICE, 1.5) + rod("M-17-18H17", WOOD, 3, 2.5)
        + rod("M-25-26Q-12-30-17-10Q-30 23 0 23Q30 23 17-10Q12-30 25-26", GOLD, 5, 3)
        + ball(0, 24, 6, PURPLE, ink=2.5),
        "scale": solid("M0 32Q-32 8-25-22L-12-17L0-30L12-17L25-22Q32 8 0 32Z", TEAL,
                       line("M0-26V30M-24-6L0 8L24-6M-18 10L0 21L18 10", "#238f8c", 2.5))
        + sparkle(-12, -6, 8),
    }


def wonders():
    drawn = {
        "crown": star(0, -6, 28, 18, 12, ORANGE, 2.5) + at(0, 7, 1, things.crown()),
        "chalice": star(0, -14, 20, 12, 10, ORANGE, 2.5) + circle(0, -14, 10, YELLOW, 0)
        + solid("M-23-13H23Q22 8 5 12V21L17 30H-17L-5 21V12Q-22 8-23-13Z", GOLD)
        + circle(0, -2, 5, RED, 2) + dots(BLUE, 2.5, (-12, -4), (12, -4)),
        "moon": slab(-12, -32, 24, 12, 3, LEATHER)
        + solid("M-14-22V-17Q-25-14-25 0V20Q-25 30-14 30H14Q25 30 25 20V0Q25-14 14-17V-22Z", NIGHT)
        + path("M2-10A16 16 0 1 0 15 13Q-5 13 2-10Z", YELLOW, 0) + sparkle(12, -2, 6)
        + shine("M-19 4Q-20-7-14-11"),
        "ember": at(0, -4, 0.95, things.flame(RED, ORANGE))
        + at(0, 4, 0.45, things.flame(YELLOW, WHITE))
        + solid("M-23 16L-12 12L0 17L13 11L24 17L15 30H-14Z", SLATE,
                line("M-8 16L-3 24L6 22L10 30", ORANGE, 2.5)),
    }
    return {name: glow(0, 0, 36, YELLOW, 0.7) + drawing for name, drawing in drawn.items()}


def files():
    yield from icon_files("Artifact/arti_", {**household(), **keepsakes(), **wonders()})
