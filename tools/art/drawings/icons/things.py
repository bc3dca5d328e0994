"""Objects that turn up in many pictures, each about 60 across and centred on the origin."""
from drawings.paint import (BLUE, CREAM, FLAME, GOLD, GREEN, IRON, LEATHER, LILAC, LIME, ORANGE,
                            PURPLE, RED, SLATE, STEEL, WHITE, WOOD, YELLOW, at, ball, both, dots,
                            shine, slab, solid, sparkle)
from ink import INK, circle, ellipse, glow, group, light, line, path, rect, rod, shade, star


def coin(colour=GOLD, stamp=None):
    stamp = stamp or path("M0-12L8 0L0 12L-8 0Z", shade(ORANGE, 0.08), 0)
    return ball(0, 0, 27, colour) + circle(0, -1, 18, light(colour),
                                           0) + stamp + shine("M-20-9Q-16-19-7-22")


def gem(colour="#56d4ff"):
    return (path("M-17-21H17L30-5L0 28L-30-5Z", colour, 3.5)
            + path("M-14-18H14L10-5H-10Z", light(colour, 0.75), 0)
            + path("M10-5H27L1 24Z", shade(colour, 0.22), 0)
            + path("M-10-5H10L0 24Z", light(colour, 0.3), 0) + sparkle(-17, -12, 7))


def sword(blade=STEEL, turn=45):
    return group(path("M-8 10V-27L0-39L8-27V10Z", light(blade), 3.5),
                 path("M0-34L6-26V8H0Z", shade(blade, 0.15), 0), rect(-4, 14, 8, 17, 3, WOOD, 3.5),
                 circle(0, 32, 5, GOLD, 3), slab(-18, 8, 36, 9, 4, GOLD), turn=turn)


def shield(colour=BLUE):
    return (path("M-25-21Q0-33 25-21Q28 17 0 30Q-28 17-25-21Z", colour, 3.5)
            + path("M0-25Q12-25 23-20Q25 15 0 28Z", shade(colour, 0.2), 0)
            + shine("M-18-4V-16L-9-19"))


def heart(colour="#ff5d73"):
    return solid("M0 27Q-35 2-28-15Q-17-34 0-15Q17-34 28-15Q35 2 0 27Z", colour) + shine(
        "M-21-8Q-19-18-11-16", 4)


def bolt(colour=YELLOW):
    return solid("M9-31L-21 6H-3L-9 31L21-8H3Z", colour, depth=3)


def bow():
    return group(line("M-8-31V31", INK, 5), line("M-8-31V31", WHITE, 1.5),
                 rod("M-8-31Q32 0-8 31", LEATHER, 5, 3), rod("M-24 0H26", CREAM, 2, 2.5),
                 path("M23-7L37 0L23 7Z", STEEL, 3),
                 path("M-30-7H-21L-15 0L-21 7H-30L-26 0Z", RED, 2.5), turn=-45)


def helm(colour=STEEL, plume=RED):
    return (solid("M-4-20Q-2-38 22-31Q10-28 9-18Z", plume, ink=3)
            + solid("M-24 27Q-33-23 0-23Q33-23 24 27L7 30V8H-7V30Z", colour)
            + rect(-17, -2, 34, 9, 4, INK, 0) + shine("M-16-11Q-9-18 0-17"))


def flame(colour=ORANGE, core=YELLOW):
    return (
        path("M0 28Q-27 26-22-2Q-19-9-14-13L-10-5Q-10-22 5-31Q4-16 16-8Q34 24 0 28Z", colour, 3.5)
        + path("M0 24Q-14 21-9 8Q-3 5 1-6Q20 20 0 24Z", core, 0))


def lantern(lit=True, roof=RED):
    pane = "#ffe98a" if lit else "#4a4468"
    fire = at(0, 6, 0.45, path("M0 26Q-24 22-15-4L-8 2Q-10-18 6-30Q4-14 14-4Q26 22 0 26Z", WHITE,
                               0)) if lit else ""
    return (line("M-5-27a6 6 0 1 1 10 0", INK, 3.5) + path("M-14 24L-20-12H20L14 24Z", pane, 3.5) +
            (glow(0, 7, 16, ORANGE, 0.7) if lit else "") + fire
            + both(line("M11-12L8 24", shade(pane, 0.3), 2))
            + solid("M-27-11Q-12-16 0-28Q12-16 27-11Z", roof, depth=3)
            + slab(-17, 23, 34, 7, 3, SLATE))


def crown(colour=GOLD):
    return (solid("M-23 18L-28-14L-13-1L0-22L13-1L28-14L23 18Q0 25-23 18Z", colour)
            + both(circle(28, -16, 4, CREAM, 2.5)) + circle(0, -24, 4, CREAM, 2.5)
            + path("M0 1L6 9L0 17L-6 9Z", RED, 2) + dots(BLUE, 3, (-15, 11), (15, 11)))


def skull(horns=True):
    return ((both(solid("M14-18Q26-19 26-31Q38-12 22-4Z", RED, ink=3)) if horns else "")
            + solid("M-14 17Q-27 12-25-4Q-23-23 0-23Q23-23 25-4Q27 12 14 17V28H-14Z", CREAM)
            + both(path("M4 3L18-5Q21 10 10 10Q5 9 4 3Z", INK, 0), line("M5 21V27", INK, 2.5))
            + path("M0 10L4 16H-4Z", INK, 0))


def bag(colour=LEATHER, badge=""):
    return (solid("M-10-16L-17-29Q0-24 17-29L10-16Q34 0 28 19Q24 29 0 29Q-24 29-28 19Q-34 0-10-16Z",
                  colour) + rect(-14, -19, 28, 8, 4, RED, 3) + shine("M-20 8Q-20-1-13-6") +
            (at(1, 9, 0.48, badge) if badge else ""))


def chest(colour=WOOD, trim=GOLD, badge=""):
    straps = both(rect(16, -30, 8, 60, 0, trim, 2.5))
    lock = at(0, 3, 0.48, badge) if badge else (slab(-7, -6, 14, 17, 4, trim, ink=3)
                                                + line("M0 1V5", INK, 3.5))
    return (slab(-29, -2, 58, 28, 4, colour, line("M-29 13H29", shade(colour, 0.35), 2), straps)
            + solid("M-31 1V-8Q-31-25-14-25H14Q31-25 31-8V1Z", light(colour, 0.15), straps)
            + shine("M-10-19H8") + lock)


def open_chest(colour, *hoard):
    return (slab(-27, -31, 54, 32, 9, colour) + rect(-21, -25, 42, 26, 5, shade(colour, 0.55), 0)
            + glow(0, -8, 32, FLAME) + "".join(hoard)
            + slab(-29, 3, 58, 25, 4, colour, both(rect(16, 0, 8, 30, 0, GOLD, 2.5)))
            + slab(-31, 0, 62, 8, 3, GOLD, ink=3) + slab(-6, 4, 12, 13, 3, GOLD, ink=2.5))


def gift(colour=RED, ribbon=YELLOW, pattern=""):
    band = rect(-5, -20, 10, 52, 0, ribbon, 2.5)
    return (both(solid("M0-14Q8-36 20-28Q26-16 0-14Z", ribbon, ink=3, depth=3))
            + slab(-23, -4, 46, 33, 4, colour, pattern, band)
            + slab(-28, -15, 56, 14, 4, light(colour, 0.2), band))


def key(colour, head):
    return group(rod("M0-4V33M0 31H11M0 20H9", colour, 5, 3), head, turn=-45)


def gold_key():
    return key(GOLD, at(0, -17, 0.65, coin()))


def exp_key():
    return key(STEEL, star(0, -17, 21, 12, 5, LIME, 3.5) + circle(0, -17, 5, GREEN, 2.5))


def relic_key():
    return key(LILAC, solid("M0-38L18-18L0 1L-18-18Z", PURPLE) + sparkle(0, -19, 10))


def ticket(colour, badge):
    return group(solid("M-31-20H31V-7Q22 0 31 7V20H-31V7Q-22 0-31-7Z", colour, depth=4),
                 both(line("M19-14V14", light(colour, 0.7), 2, stroke_dasharray="2 5")),
                 at(0, 0, 0.52, badge), turn=-16)


def potion(colour=LIME):
    return (slab(-7, -32, 14, 12, 3, LEATHER, ink=3)
            + solid("M-8-22V-13Q-25-6-24 10Q-22 30 0 30Q22 30 24 10Q25-6 8-13V-22Z", "#e2f6ff",
                    solid("M-28 0Q-12-6 0 0T28-1V30Q0 36-28 30Z", colour, ink=0, depth=9))
            + rect(-12, -25, 24, 6, 3, STEEL, 3) + star(1, 13, 10, 5, 5, WHITE, 0)
            + shine("M-17 10Q-18 0-11-5"))


def die(colour=WHITE, pip=RED):
    return (path("M0-30L27-16V15L0 30L-27 15V-16Z", shade(colour, 0.1), 3.5)
            + path("M0-28L25-16L0-2L-25-16Z", colour, 0)
            + path("M0-2L25-15V14L0 28Z", shade(colour), 0) + ellipse(0, -16, 7, 4, pip, 0)
            + dots(INK, 3, (-19, -3), (-8, 15), (7, 17), (13, 6), (20, -4)))


def orb():
    return (solid("M-19 30L-12 14H12L19 30Z", GOLD) + ball(0, -5, 24, "#c77dff")
            + sparkle(0, -6, 16) + shine("M-17-12Q-14-21-6-23"))


def clock(rim=BLUE):
    return (rect(-7, -32, 14, 8, 3, GOLD, 3) + ball(0, 3, 27, rim) + circle(0, 3, 19, WHITE, 2.5)
            + line("M0-9V3L9 9", INK, 3.5) + circle(0, 3, 3, RED, 0))


def hourglass(sand=YELLOW, frame=WOOD):
    return (solid("M-17-24Q-19-6-4 0Q-19 6-17 24H17Q19 6 4 0Q19-6 17-24Z", "#e2f6ff",
                  path("M-20-13H20L1 0V11L20 22V26H-20V22L-1 11V0Z", sand, 0), depth=2)
            + slab(-23, -31, 46, 9, 4, frame) + slab(-23, 22, 46, 9, 4, frame))


def scroll(*marks):
    return (solid("M-20-24H21V24H-20Z", CREAM, depth=3) + "".join(marks)
            + slab(-25, -31, 51, 11, 5, "#f0d29a") + slab(-25, 20, 51, 11, 5, "#f0d29a"))


def calendar(colour, mark):
    return (slab(-27, -23, 54, 52, 7, WHITE, rect(-30, -30, 60, 22, 0, colour, 3))
            + both(rect(9, -31, 7, 15, 3, STEEL, 3)) + at(0, 9, 0.52, mark))


def tick():
    return rod("M-20 0L-6 15L21-17", LIME, 11, 4)


STAR = "M0-30L10-11L31-8L16 8L19 29L0 19L-19 29L-16 8L-31-8L-10-11Z"


def big_star(colour=YELLOW):
    return solid(STAR, colour, ink=4.5) + shine("M-15-4L-6-6L-1-16")


def empty_star():
    return path(STAR, "#2b3358", 4.5) + at(0, 1, 0.62, line(STAR, "#6572ad", 4))


def arrow(colour=LIME):
    return (path("M0-30L27 0H13V28H-13V0H-27Z", colour, 3.5)
            + path("M0-24L-19-3H-9V24H-2Z", light(colour, 0.45), 0))


def anvil():
    return solid("M-32-15H27V-4Q12-2 11 9L22 18V25H-18V18L-7 9Q-7 1-14 0Q-28-3-32-15Z",
                 IRON) + shine("M-16-9H18")


def television():
    return (line("M-11-30L0-19L11-30", INK, 3.5) + slab(-30, -19, 60, 46, 9, BLUE)
            + rect(-23, -12, 46, 30, 5, "#e2f6ff", 2.5) + path("M-6-6L10 3L-6 12Z", RED, 2.5))


def no_ads():
    cross = ball(0, 0, 15, RED) + line("M-6-6L6 6M6-6L-6 6", WHITE, 4.5)
    return at(-3, 3, 0.92, television()) + at(18, -16, 1, cross)


def book(colour=GREEN):
    return (slab(-23, -22, 48, 51, 6, CREAM)
            + slab(-25, -29, 50, 49, 6, colour, line("M-15-30V22", shade(colour, 0.4), 3))
            + path("M6 21V32L11 28L16 32V21Z", RED, 2) + star(5, -6, 13, 6, 5, YELLOW, 2.5))


def heap(thing, rows, scale=0.4):
    """A pyramid of `thing` standing on y = 0."""
    step = 44 * scale
    return "".join(
        at((column - row / 2) * step, (row - rows + 1) * step * 0.6
           - 24 * scale, scale, thing, turn=(row * 37 + column * 53) % 50 - 25)
        for row in range(rows) for column in range(row + 1))
