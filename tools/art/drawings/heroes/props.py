"""Things that heroes hold, throw and conjure: about 40 across, centred, pointing right or up."""
from ink import INK, circle, ellipse, glow, group, light, line, path, rect, rod, shade, star

from .materials import (BONE, COAL, CREAM, GOLD, ICE, IRON, ORANGE, RED, STEEL, TAN, WHITE, WOOD,
                        ball, dots, gleam, mirrored, oval, puffs, solid, sparkle)


def shaft(top, colour=WOOD, bottom=28):
    return rod(f"M0 {bottom}V{top}", colour, 4.5, 3.2)


def flame(colour=ORANGE, core="#ffe66b"):
    return (path("M0 16Q-19 12-13-6Q-11-1-7-2Q-9-14 2-24Q2-13 10-7Q22 12 0 16Z", colour, 3)
            + path("M0 12Q-10 9-4 1L1-8Q12 9 0 12Z", core, 0))


def comet(colour, heart=""):
    tail = "M10-12Q-12-15-30-9L-19-5L-38 1L-18 5L-27 11Q-8 14 10 12A12 12 0 0 0 10-12Z"
    return (glow(8, 0, 24, colour) + path(tail, colour, 2.5)
            + path("M10-7L-18 0L10 7A7 7 0 0 0 10-7Z", light(colour, 0.75), 0) + group(heart, x=10))


def bomb(colour=COAL):
    return (line("M8-10Q11-21 18-18", INK, 3) + group(rect(-4, -18, 8, 8, 2, IRON, 2.5), turn=30)
            + ball(0, 0, 14, colour) + gleam("M-8-3Q-7-8-2-9", 3)
            + star(19, -19, 7, 3, 5, GOLD, 1.5))


def arrow(feather, tip=STEEL):
    return (rod("M-22 0H14", TAN, 2.5, 2) + path("M12-6L27 0L12 6Z", tip, 2.5)
            + path("M-27-7H-18L-11 0L-18 7H-27L-23 0Z", feather, 2.5))


def harpoon():
    return rod("M-26 0H12", GOLD, 3, 2) + path("M30 0L8-10L13-2L4-3V3L13 2L8 10Z", ICE, 2.5)


def rocket(colour=RED, cone=GOLD):
    return (path("M-14-5L-32 0L-14 5Z", GOLD, 2)
            + path("M-6-6L-18-13L-15 0L-18 13L-6 6Z", cone, 2.5)
            + rect(-14, -7, 26, 14, 2, colour, 2.5) + line("M-4-5L0 5M4-5L8 5", CREAM, 2.5)
            + path("M11-10L26 0L11 10Z", cone, 2.5))


def kunai():
    return (circle(-20, 0, 4, "none", 3) + rod("M-14 0H-4", IRON, 3, 2)
            + path("M-6 0L3-8L27 0L3 8Z", ICE, 2.5) + path("M-2 0L3-5L20 0Z", WHITE, 0))


def shard(colour=ICE):
    return path("M-20 0L-7-9L23 0L-7 9Z", colour, 2.5) + path("M-15 0L-7-6L15 0Z", WHITE, 0)


def snowflake():
    arms = "M0-19V19M-6-16L0-10L6-16M-6 16L0 10L6 16"
    return "".join(group(line(arms, colour, width), turn=turn)
                   for colour, width in ((INK, 7.5), ("#e6fbff", 3)) for turn in (0, 60, 120))


def crescent(colour):
    return (path("M-10-22Q18-20 19 0Q18 20-10 22Q6 12 6 0Q6-12-10-22Z", colour, 2.5)
            + line("M6-14Q19 0 6 14", WHITE, 2.5))


def note(colour):
    return (path("M1 8V-19Q6-12 15-11Q19-3 13 2Q13-5 6-6V11Z", colour, 2.5)
            + ellipse(-3, 11, 9, 7, colour, 2.5) + dots(WHITE, (-5, 9, 2)))


def heart(colour="#ff5f87"):
    return (solid("M0 16Q-22 1-16-10Q-9-20 0-9Q9-20 16-10Q22 1 0 16Z", colour, ink=3, depth=3)
            + gleam("M-11-6Q-9-11-5-8", 2.5))


def zap(colour="#ffe94a"):
    return path("M0-22H13L5-6H15L-8 24L-2 3H-13Z", colour, 3) + gleam("M3-17L-5-2", 2.5)


def axe():
    return (shaft(-18, bottom=22)
            + solid("M0-18Q10-17 16-26Q31-9 17 8Q11-3 0-3Z", STEEL, ink=3, depth=3)
            + gleam("M18-18Q23-9 18 0", 2.5))


def sword(colour=STEEL, length=58, width=6):
    blade = f"M{-width}-10V{12 - length}L0 {-length}L{width} {12 - length}V-10Z"
    return (shaft(0, GOLD, 9) + solid(blade, colour, ink=3.2, depth=width)
            + rect(-13, -14, 26, 8, 4, GOLD, 3))


def kite_shield(colour, emblem=""):
    outline = "M-17-16Q0-23 17-16Q19 11 0 22Q-19 11-17-16Z"
    return solid(outline, colour, line(outline, GOLD, 9), ink=3.2, depth=5) + emblem


def round_shield(colour, rim=GOLD, emblem=circle(0, 0, 5, STEEL, 2.5)):
    return circle(0, 0, 20, rim, 3.2) + ball(0, 0, 14.5, colour, ink=2) + emblem


def skull():
    return (path("M-8 9Q-16 5-15-4Q-13-16 0-16Q13-16 15-4Q16 5 8 9V15H-8Z", BONE, 2.5)
            + dots(INK, (-6, -2, 4), (6, -2, 4)) + line("M-3 10V14M3 10V14", width=2))


def log():
    return (solid("M-20-11H18V11H-20Q-28 0-20-11Z", WOOD, line("M-16-4H0M-8 4H8", shade(WOOD), 2),
                  ink=3, depth=4)
            + ellipse(18, 0, 7, 11, "#f2cf94", 3) + line(oval(18, 0, 2, 5), WOOD, 1.8))


def acorn():
    return (solid("M-12-3Q-13 13 0 18Q13 13 12-3Z", TAN, ink=3, depth=3) + line("M0-13L3-20")
            + path("M-15-2Q-15-14 0-14Q15-14 15-2Z", WOOD, 3))


def walker(thing):
    """Gives a thing little running legs."""
    return line("M-5 12L-10 23H-5M5 12L10 21L14 19", width=3.5) + thing


def toadstool(colour="#f0525a"):
    return (rect(-6, -2, 12, 19, 5, CREAM, 3)
            + solid("M-19 2Q-17-18 0-18Q17-18 19 2Q0 7-19 2Z", colour,
                    dots(WHITE, (-9, -5, 3.5), (3, -12, 3.5), (10, -2, 3)), ink=3, depth=3))


def pumpkin():
    return (rod("M0-12L3-18", "#5da344", 3, 2.2) + solid(oval(0, 1, 18, 14), ORANGE, ink=3, depth=4)
            + mirrored(path("M-11 0L-7-7L-3 0Z", INK, 0))
            + path("M-10 4L-4 6L0 4L4 6L10 4Q0 17-10 4Z", INK, 0))


def maple(colour="#f4593a"):
    return line("M0 8V19", width=3) + path(
        "M0-20L6-8L17-12L13-1L20 4L6 11H-6L-20 4L-13-1L-17-12L-6-8Z", colour, 2.5
    ) + line("M0 8V-9M0 7L9-4M0 7L-9-4", GOLD, 1.8)


def bell():
    return ball(0, 0, 13, GOLD, ink=3) + line("M-12-2Q0 2 12-2M0 6V12", width=2.5) + sparkle(5,
                                                                                             -6, 4)


def rock(colour="#a5a9c2", rune=None):
    mark = line("M1 1L-3-2L2-7L9 0L1 9L-8 2", rune, 2.8) if rune else gleam("M0-10L8-7", 2.5)
    return solid("M-15-6L-4-16L12-12L17 4L7 15L-11 13Z", colour, ink=3, depth=4) + mark


def barrel():
    return solid("M-13-18H13Q22 0 13 18H-13Q-22 0-13-18Z", TAN,
                 line("M-5-18Q-9 0-5 18M5-18Q9 0 5 18", WOOD, 2),
                 line("M-20-9H20M-20 9H20", COAL, 4), ink=3, depth=4)


def honey_pot():
    return (solid("M-11-11Q-25 6-10 17H10Q25 6 11-11Z", "#c9703f", ink=3, depth=4)
            + path("M-14-15H14Q17-7 10-6Q8 6 3-4Q-1 0-4-5Q-9 2-11-6Q-17-8-14-15Z", "#ffc531", 2.5))


def cloud(colour):
    return puffs(colour, (-13, 3, 8), (-2, -5, 11), (12, 2, 9), (0, 5, 8), ink=3)


def lantern():
    return (glow(0, 0, 22, "#ffd76a") + path("M-8-7H8L6 9H-6Z", "#ffeb9a", 2.8)
            + path("M-11-7L0-16L11-7Z", RED, 2.8))


def ram_head():
    horn = ball(-15, -4, 10, TAN, ink=3) + line("M-10-6Q-19-10-19-3Q-17 2-14-2", width=2)
    return (mirrored(horn) + solid(oval(0, 3, 11, 15), "#f0cfae", ink=3, depth=3)
            + puffs(CREAM, (-5, -11, 6), (5, -11, 6), ink=2.5)
            + mirrored(line("M-7 0L-3 2M-2 10L0 12", width=2.5)))


def phoenix():
    wing = path("M-2 2Q-10-18-30-22Q-29-12-23-8L-29-6Q-24 2-17 2L-20 7Q-10 11-2 8Z", ORANGE, 2.5)
    return (path("M-4 8L-11 26L-3 21L0 31L3 21L11 26L4 8Z", RED, 2.5)
            + mirrored(wing, line("M-7 1Q-13-10-22-14", GOLD, 3))
            + path("M0 14Q-9 2-4-9Q-7-16-5-23L1-18Q6-17 11-11L4-9Q9 2 0 14Z", GOLD, 2.5)
            + dots(INK, (2, -13, 1.4)))


def drone():
    return (mirrored(rod("M-8-4L-17-10", IRON, 2, 2), ellipse(-18, -13, 10, 2.8, WHITE, 2))
            + ball(0, 0, 13, "#e0a444", ink=3) + circle(0, 1, 6, "#4fe0e6", 2.5))
