"""The creatures of the ember wastes, and their king."""
from drawings.enemies.creature import Creature, body, boss, glare, maw, pair, piece
from drawings.icons.things import crown, sword
from drawings.paint import (BONE, CREAM, GOLD, IRON, LILAC, NIGHT, ORANGE, PURPLE, RED, SLATE,
                            WHITE, WOOD, YELLOW, at, ball, both, dots, egg, shine, slab, solid,
                            sparkle)
from ink import INK, circle, ellipse, group, line, path, rod


def imp():
    skin = "#f2604f"
    return Creature(
        "walker", 22,
        piece("tail", (-8, -16), rod("M-8-16Q-30-10-30-28", skin, 2, 2.5),
              path("M-37-26L-31-40L-23-28Z", skin, 3)),
        *pair("leg", (6, -12), slab(2, -13, 10, 14, 4, NIGHT)), body(egg(0, -22, 14, 14, skin)),
        piece(
            "head", (0, -32),
            both(solid("M8-60Q18-64 18-76Q28-62 17-53Z", CREAM, ink=3),
                 path("M17-52L31-53L18-40Z", skin, 3)), egg(0, -46, 20, 17, skin),
            glare(4, -48, 7, 4.5), maw(4, -39, 0.6)),
        piece(
            "arm", (10, -24),
            group(rod("M0 18V-32M-8-31V-22H8V-31", GOLD, 2, 2.5), circle(0, 0, 5, skin, 3), x=25,
                  y=-22, turn=26)))


def skeleton():
    return Creature(
        "walker", 23, *pair("leg", (6, -16), rod("M6-16V-3H11", BONE, 3, 3)),
        body(slab(-12, -38, 24, 23, 8, BONE, line("M-12-29H-3M3-29H12M-12-23H-3M3-23H12", INK, 2))),
        piece("head", (0, -38),
              solid("M-8-42Q-22-46-20-58Q-18-73 2-73Q22-73 22-56Q22-46 16-43V-35H-8Z", BONE),
              dots(INK, 5.5, (-2, -54), (13, -54)), dots("#7dffd8", 2, (-1, -54), (14, -54)),
              line("M0-41V-36M8-41V-36M-8-72L-5-66L-9-63", INK, 2)),
        piece("arm", (10, -30), rod("M11-30L23-23", BONE, 3, 3), at(32, -38, 0.68, sword(IRON,
                                                                                         30))),
        piece("arm_back", (-12, -30), ball(-17, -25, 12, WOOD), circle(-17, -25, 4, IRON, 2.5)))


def golem():
    rock = "#857a94"
    cracks = line("M-22-26L-10-22L-4-30L8-20L20-26M-4-30V-36M8-20L6-10", ORANGE, 3)
    fist = solid("M22-44L36-44L44-24L38-12L24-14Z", rock, line("M28-26L42-28", ORANGE, 2.5))
    return Creature(
        "brute", 34, *pair("leg", (12, -12), slab(4, -14, 17, 15, 4, SLATE)),
        piece("arm_back", (-26, -42), group(fist, flip=True)),
        body(solid("M-27-46L-14-56H16L28-46L21-10H-20Z", rock, cracks)),
        piece("head", (2, -44), path("M-8-64L-8-78L-1-72L5-84L9-72L15-76L14-64Z", ORANGE, 3),
              slab(-13, -67, 34, 26, 7, rock),
              at(6, -53, 1, both(path("M3 0L11-4V4H3Z", YELLOW, 1.5)))),
        piece("arm", (26, -42), fist))


def dragon():
    hide = "#e2553f"
    wing = solid("M26-80Q46-140 98-130Q88-116 94-96Q78-100 74-80Q60-88 52-66Z", "#77698f",
                 line("M52-120L92-98M50-118L73-82M46-112L52-68", NIGHT, 3))
    belly = ellipse(0, -40, 24, 34, "#ffd98a", 0) + line("M-22-50H22M-23-37H23M-19-24H19",
                                                         "#d9a55a", 2.5)
    return boss(
        "brute", 54, *pair("wing", (28, -80), wing),
        piece("tail", (-28, -22), rod("M-28-22Q-68-10-70-42", hide, 13, 3.5),
              path("M-82-40L-72-64L-58-42Z", GOLD, 3.5)),
        *pair("leg", (24, -22), egg(27, -16, 17, 17, hide),
              path("M16 1L21-8L26 1L31-8L36 1Z", CREAM, 2)),
        body(egg(0, -50, 37, 40, hide, belly, ink=4), both(rod("M32-66L24-52", hide, 10, 3))),
        piece(
            "head", (0, -82),
            both(solid("M12-130Q26-138 26-160Q44-138 27-120Z", CREAM),
                 path("M28-118L48-120L40-108L46-100L28-98Z", GOLD, 3)),
            egg(0, -110, 32, 26, hide, ink=4), glare(0, -116, 14, 6.5), maw(0, -85, 1.3),
            egg(0, -96, 23, 12, "#f07a5a"), dots(INK, 2.5, (-8, -99), (8, -99))))


def snuffer():
    stars = "".join(
        sparkle(x, y, 5, YELLOW)
        for x, y in ((-30, -34), (24, -26), (-8, -22), (30, -56), (-22, -62)))
    cone = solid("M0-22L18 14Q0 22-18 14Z", GOLD) + shine("M-2-10L-10 10")
    return boss(
        "brute", 52, *pair("leg", (16, -12), egg(19, -5, 14, 7, LILAC)),
        piece("arm_back", (-30, -78), solid("M-26-88Q-56-76-62-44L-38-40Z", NIGHT),
              ball(-52, -38, 9, "#b7aee0")),
        body(
            solid("M-28-96H28Q44-56 52-10L34-16L18-6L0-14L-18-6L-34-16L-52-10Q-44-56-28-96Z", NIGHT,
                  stars, ink=4, depth=8), rod("M-30-84Q0-64 30-84", WHITE, 10, 3),
            ball(0, -72, 7, RED, ink=3)),
        piece(
            "head", (0, -86), egg(0, -106, 31, 26, "#251c48", ink=4),
            both(path("M5-106L23-111Q23-96 13-97Q6-98 5-106Z", YELLOW, 0),
                 line("M8-92Q15-89 21-93", PURPLE, 2)),
            solid("M30-122Q26-172-14-170Q-46-168-58-134Q-38-152-26-146L-30-122Z", PURPLE, ink=4),
            ball(-58, -128, 8, WHITE), at(0, -136, 0.95, crown()),
            slab(-33, -124, 66, 10, 5, WHITE)),
        piece("arm", (30, -78), rod("M58-12L62-134Q64-152 84-142", GOLD, 4, 3),
              at(86, -120, 1, cone), solid("M26-88Q50-82 58-68L44-50Z", NIGHT),
              ball(59, -60, 9, "#b7aee0")))
