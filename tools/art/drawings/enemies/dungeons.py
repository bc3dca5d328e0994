"""The keepers of the three dungeons."""
from drawings.enemies.creature import body, boss, eye, glare, pair, piece
from drawings.icons.things import book, coin, gem, heap
from drawings.paint import (GOLD, GREEN, MOUTH, NIGHT, ORANGE, PINK, PURPLE, RED, SLATE, TEAL,
                            WHITE, WOOD, at, both, egg, slab, solid)
from ink import INK, circle, ellipse, glow, group, line, path, rect, rod


def mimic():
    straps = both(rect(34, -150, 13, 150, 0, GOLD, 3))
    planks = line("M-60-28H60M-60-112H60", "#6f452e", 2.5)
    teeth = path("M-48 0" + "l8 15l8-15" * 6 + "Z", WHITE, 2.5)
    return boss(
        "hopper", 62,
        body(
            both(slab(30, -12, 22, 13, 5, GOLD)), rect(-50, -96, 100, 54, 8, MOUTH, 4),
            at(-14, -42, 1, heap(coin(), 3)), at(0, -48, 1, teeth, turn=180),
            slab(-56, -48, 112, 40, 6, WOOD, planks, straps, ink=4),
            slab(-59, -52, 118, 10, 4, GOLD),
            solid("M2-66Q30-74 32-46Q36-20 18-20Q2-22 6-46Z", "#ff7c9c",
                  line("M17-62Q21-48 19-34", RED, 2.5))),
        piece("head", (-40, -88), at(0, -88, 1, teeth),
              solid("M-58-90V-104Q-58-134-28-134H28Q58-134 58-104V-90Z", "#b07444", straps, ink=4),
              slab(-61, -95, 122, 10, 4, GOLD), glare(0, -112, 16, 9), at(0, -90, 0.36, gem(RED))))


def pigeon():
    grey = "#a3aed0"
    wing = solid("M34-78Q72-70 68-26Q58-28 56-36Q48-30 44-40Q32-46 34-78Z", "#8590b8",
                 line("M38-56L68-62M42-46L70-50", NIGHT, 4))
    return boss(
        "strut", 48, piece("tail", (-30, -30), solid("M-26-44L-74-34L-64-24L-68-14L-22-20Z",
                                                     SLATE)),
        *pair("leg", (16, -22), rod("M16-22V-3M6-1L16-5L28-1", PINK, 4, 3)),
        *pair("wing", (34, -74), wing),
        body(
            egg(0, -58, 45, 42, grey, ellipse(2, -44, 28, 26, "#dde2f5", 0),
                ellipse(0, -88, 38, 22, PURPLE, 0), ellipse(0, -94, 36, 18, TEAL, 0), ink=4),
            at(22, -46, 0.7, book(RED), turn=12)),
        piece("head", (0, -88), egg(4, -112, 28, 26, grey, ink=4), eye(-6, -112, 9, ORANGE),
              eye(18, -112, 9, ORANGE), line("M3-113H9M-15-113L-23-117", INK, 3),
              solid("M0-102Q8-108 14-102L14-88Z", GOLD, ink=3, depth=2),
              slab(-16, -142, 40, 15, 3, NIGHT),
              solid("M-36-146L4-160L44-146L4-134Z", "#5d4aa6", depth=3),
              rod("M4-147L-30-142V-126", GOLD, 2, 2)))


def guardian():
    stone, rune = "#8fb0ac", "#7dffe8"
    arm = (slab(42, -84, 22, 34, 5, SLATE)
           + slab(34, -104, 38, 28, 9, stone, ellipse(54, -105, 15, 8, GREEN, 0))
           + slab(38, -58, 42, 40, 11, stone, line("M52-32V-18M66-32V-18", INK, 2.5),
                  line("M36-48H82", GOLD, 6)))
    return boss(
        "boxer", 58,
        *pair("leg", (20, -26), slab(7, -30, 27, 31, 5, stone, line("M6-10H36", GOLD, 4))),
        body(
            solid("M-44-100H44L32-26H-32Z", stone, line("M-36-34H36", GOLD, 8),
                  both(line("M16-66H28V-84M12-52L22-44", rune, 3)), ink=4),
            circle(0, -66, 15, NIGHT, 3.5), glow(0, -66, 22, rune),
            path("M0-77L8-66L0-55L-8-66Z", WHITE, 0)),
        piece(
            "head", (0, -96), solid("M-30-128L-34-152L-14-140L0-160L14-140L34-152L30-128Z", GOLD),
            slab(-27, -134, 54, 42, 9, stone, line("M-8-102V-92M8-102V-92M18-134L14-126", INK,
                                                   2.5)), rect(-20, -121, 40, 13, 5, INK, 0),
            both(line("M7-114H14", rune, 5))), piece("arm_back", (-52, -90), group(arm, flip=True)),
        piece("arm", (52, -90), arm))
