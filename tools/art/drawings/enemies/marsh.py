"""The creatures of the marsh."""
from drawings.enemies.creature import Creature, body, boss, glare, pair, piece
from drawings.paint import (CREAM, GOLD, LILAC, LIME, MOUTH, NIGHT, ORANGE, PINK, PURPLE, RED,
                            STEEL, WHITE, WOOD, YELLOW, at, ball, both, dots, egg, shine, slab,
                            solid)
from ink import INK, circle, ellipse, group, line, path, rect, rod


def toadstool():
    return Creature(
        "walker", 26, *pair("leg", (8, -8), slab(2, -11, 13, 12, 5, WOOD)),
        body(slab(-17, -44, 34, 37, 12, CREAM), glare(4, -27, 7, 4, WHITE),
             line("M0-16Q4-19 8-16", INK, 2.5)),
        piece(
            "head", (0, -40),
            solid("M-33-42Q-30-74 0-74Q30-74 33-42Q0-32-33-42Z", PURPLE,
                  dots(LIME, 6, (-17, -56), (6, -65), (21, -49)), dots(LIME, 3, (-1, -47)))),
        piece("arm", (14, -22), rod("M22-6L38-40", WOOD, 2, 2.5),
              path("M33-41L44-54L43-36Z", STEEL, 2.5), circle(27, -19, 5, CREAM, 3)))


def frog():
    skin = "#b5d94a"
    return Creature(
        "hopper", 32,
        body(
            ball(20, -42, 9, skin),
            egg(3, -22, 29, 21, skin, ellipse(18, -8, 20, 13, CREAM, 0),
                dots("#7fa53a", 3, (-14, -32), (-6, -27))), ball(3, -43, 10, skin),
            glare(12, -43, 8, 5.5, ORANGE), line("M4-24Q18-19 31-26", INK, 3),
            rod("M22-22Q26-14 33-15", PINK, 3, 2), egg(-18, -13, 13, 12, skin),
            rod("M-22-2H-6M10-10L12-2H18", skin, 4, 3)))


def ghost():
    sheet = "#e4e6ff"
    return Creature(
        "flyer", 20, piece("arm", (18, -42), egg(28, -42, 10, 6, sheet)),
        body(
            solid(
                "M-22-50Q-22-78 2-78Q26-78 25-50"
                "L23-20L13-26L5-15L-4-24L-14-15Q-26-14-38-26Q-22-28-22-50Z", sheet),
            at(7, -56, 1, both(ellipse(8, 0, 4, 6.5, INK, 0))), ellipse(8, -41, 4, 5, MOUTH, 2),
            dots(PINK, 3, (-7, -47), (20, -47))),
        piece("head", (0, -70), solid("M-18-68Q-16-90 4-86Q18-84 22-72Q0-78-18-68Z", PURPLE),
              rod("M-12-80Q-26-84-28-70", PURPLE, 5, 3), ball(-28, -66, 5, YELLOW, ink=2.5)))


def moth():
    wing = (solid("M6-42Q36-44 32-22Q16-12 6-42Z", ORANGE)
            + solid("M6-48Q22-80 48-70Q54-40 6-42Z", "#f2d6a0") + circle(31, -58, 7, PURPLE, 2)
            + circle(31, -58, 2.5, WHITE, 0))
    return Creature(
        "flyer", 20, *pair("wing", (6, -45), wing),
        body(egg(0, -34, 9, 15, WOOD, line("M-9-34H9M-9-27H9", CREAM, 3)),
             egg(0, -44, 13, 7, WHITE, ink=3), both(rod("M4-64Q6-76 14-79", CREAM, 2, 2)),
             ball(0, -55, 12, CREAM), glare(2, -54, 5.5, 4, RED)))


def toad():
    skin = "#a3a84a"
    warts = dots("#77803a", 4, (-44, -58), (-36, -70), (46, -54), (38, -68))
    return boss(
        "hopper", 66,
        body(
            both(egg(50, -24, 19, 22, skin), rod("M46-3H70", skin, 6, 3.5), ball(27, -92, 17,
                                                                                 skin)),
            egg(0, -48, 56, 47, skin, warts, ellipse(0, -20, 38, 30, CREAM, 0), ink=4),
            glare(0, -93, 27, 10, ORANGE),
            circle(27, -93, 14, "none", 0, stroke=GOLD, stroke_width=3),
            line("M40-88Q52-74 48-62", GOLD, 2), line("M-40-58Q-30-70 0-66Q30-70 40-58", INK, 4),
            dots(INK, 2, (-5, -76), (5, -76)), both(solid("M0-46L18-55V-36Z", RED, ink=3, depth=3)),
            circle(0, -46, 4.5, RED, 3), both(rod("M30-30L24-4M15-2H32", skin, 8, 3.5))),
        piece(
            "head", (0, -100),
            group(slab(-17, -36, 34, 36, 4, NIGHT, rect(-20, -14, 40, 9, 0, LILAC, 0)),
                  slab(-27, -5, 54, 9, 4, NIGHT), shine("M-10-29V-20"), y=-111, scale=0.85)))


def treant():
    bark, leaves = "#8a6248", "#7a55b8"
    grain = line("M-24-100V-86M-28-50V-26M26-54V-30M14-28V-14M-12-26V-16", "#5e4034", 3)
    bough = rod("M32-74Q58-72 66-48M66-48L58-34M66-48L72-32M66-48L82-46", bark, 8, 3.5)
    return boss(
        "brute", 54, *pair("leg", (18, -20), solid("M6-26H34Q34-10 50 0H28L22-6L16 2H4Z", bark)),
        piece("arm_back", (-32, -74), group(bough, flip=True)),
        body(solid("M-36-116H36Q28-64 40-20Q0-6-40-20Q-28-64-36-116Z", bark, grain, ink=4),
             both(path("M6-78L26-88Q28-68 15-69Z", INK, 2), circle(17, -76, 4.5, LIME, 0)),
             path("M-19-54L-10-58L-4-51L4-58L11-51L19-56L15-36L6-41L0-34L-8-41L-15-36Z", INK, 2)),
        piece(
            "head", (0, -104),
            solid(
                "M-52-104Q-76-124-48-140Q-44-168-10-162"
                "Q20-178 38-152Q74-146 62-118Q64-96 32-102Q14-90-4-102"
                "Q-30-90-52-104Z", leaves, ink=4, depth=11),
            line("M-36-140Q-30-152-16-150M12-154Q22-158 28-146", LILAC, 4),
            *(at(x, y, 1, ball(0, 0, 6, ORANGE, ink=2.5))
              for x, y in ((-34, -118), (6, -130), (40, -122)))),
        piece("arm", (32, -74), bough))
