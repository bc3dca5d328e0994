"""The creatures of the meadow."""
from drawings.enemies.creature import Creature, body, boss, eye, glare, maw, pair, piece
from drawings.icons.things import crown
from drawings.paint import (CREAM, MOUTH, NIGHT, ORANGE, PINK, RED, STEEL, WHITE, WOOD, YELLOW, at,
                            ball, both, dots, egg, shine, slab, solid)
from ink import INK, circle, ellipse, group, line, path, rod

FUR, SNOUT, SCALES, GLOOM = "#8f88a8", "#a8a1c0", "#f0a03c", "#a96bf0"


def rat(facing):
    ear = ball(0, 0, 11, FUR) + circle(0, 0, 5.5, PINK, 0) * (facing != "back")
    paws = pair("leg", (12, -8), ellipse(13, -3, 7, 4, PINK, 3))
    if facing == "side":
        head = (at(6, -46, 1, ear), solid("M4-34Q24-48 46-22Q30-6 6-14Q0-24 4-34Z", SNOUT),
                circle(46, -23, 4, "#ff7c9c", 2.5), circle(25, -29, 4, "#ff4d4d",
                                                           2), path("M32-15L36-7L39-17Z", WHITE, 2))
        return Creature("scurry", 34,
                        piece("tail", (-26, -14), rod("M-26-14Q-52-12-48-38", PINK, 3, 3)), *paws,
                        body(egg(-4, -22, 28, 18, FUR)), piece("head", (8, -24), *head))
    ears = both(at(17, -44, 1, ear))
    if facing == "front":
        face = (ears, solid("M0-8Q-24-20-19-36Q0-52 19-36Q24-20 0-8Z",
                            SNOUT), rod("M0-9V-5", WHITE, 4, 2), glare(0, -29, 9, 4, "#ff4d4d"),
                both(line("M9-16L25-19M9-13L23-9", INK, 1.5)), circle(0, -14, 4, "#ff7c9c", 2.5))
        return Creature("scurry", 27, piece("tail", (0, -44), rod("M0-44Q14-58 2-70", PINK, 3,
                                                                  3)), *paws,
                        body(egg(0, -29, 23, 24, FUR)), piece("head", (0, -24), *face),
                        facing=facing)
    return Creature("scurry", 27,
                    piece("head", (0, -36), group(ears, egg(0, -42, 16, 14, SNOUT), y=-6)), *paws,
                    body(egg(0, -25, 23, 21, FUR), line("M-5-36L0-31L5-36", SNOUT, 3)),
                    piece("tail", (0, -14), rod("M0-14Q-8 6 18 6", PINK, 3, 3)), facing=facing)


def bat(facing):
    wing = solid("M12-52Q34-76 58-58Q48-54 50-42Q40-48 34-36Q26-44 14-38Z", "#7a5cc8",
                 line("M32-64L34-38M34-64L49-44", NIGHT, 2), depth=3)
    far, near = pair("wing", (12, -46), wing)
    trunk = (both(path("M16-54L17-77L3-63Z", NIGHT), line("M6-28V-22", INK, 4))
             + ball(0, -46, 19, "#58449c"))
    if facing == "back":
        return Creature("flyer", 20,
                        body(trunk, line("M-5-52L0-47L5-52M-5-42L0-37L5-42", "#8d74d6", 2.5)), far,
                        near, facing=facing)
    if facing == "front":
        return Creature("flyer", 20, far, near, body(trunk, glare(0, -48, 8, 4.5),
                                                     maw(0, -38, 0.6)), facing=facing)
    near = piece("wing_b", (12, -46), group(wing, x=4, y=-12, scale=0.76))
    return Creature("flyer", 20, near, body(trunk, glare(7, -48, 7, 4.5), maw(8, -38, 0.55)), far)


def snake(facing):
    bands = line("M-20-26V2M-6-26V2M8-26V2M21-26V2", "#b8562e", 5)
    coil = body(egg(0, -10, 27, 11, SCALES, bands), egg(-1, -21, 19, 9, SCALES, bands))
    tail = piece("tail", (-22, -10), rod("M-22-10Q-38-12-36-26", SCALES, 6, 3.5),
                 egg(-36, -30, 5, 7, CREAM, ink=3))
    if facing == "side":
        head = (rod("M4-24Q18-32 8-48", SCALES, 13,
                    3.5), line("M32-47H43L47-51M43-47L47-43", RED,
                               2.5), solid("M-2-52Q0-68 18-65Q36-60 35-49Q20-38 2-44Z", SCALES),
                eye(17, -56, 5, YELLOW), line("M11-64L23-59M20-47L33-49", INK, 2.5))
    else:
        face = (line("M0-42V-34L-4-30M0-34L4-30", RED, 2.5) + glare(0, -55, 9, 4.5)
                + dots(INK, 1.2, (-3, -46), (3, -46)))
        head = (rod("M0-24Q7-34 0-48", SCALES, 13, 3.5), egg(0, -54, 19, 13, SCALES),
                face if facing == "front" else path("M0-63L7-54L0-45L-7-54Z", "#b8562e", 0))
    head = piece("head", (2, -24), *head)
    order = (head, coil, tail) if facing == "back" else (tail, coil, head)
    return Creature("slither", 30, *order, facing=facing)


def slime():
    return Creature(
        "hopper", 32,
        body(
            solid("M-32-6Q-36-34-10-48Q-2-52 0-62Q8-54 14-48Q38-32 32-6Q0 6-32-6Z", GLOOM, ink=4,
                  depth=9), shine("M-20-30Q-16-39-8-42", 4), glare(10, -26, 9, 6, WHITE)))


def ogre():
    hide = "#79b98f"
    club = at(50, -46, 1, solid("M-5 14L-14-58Q0-78 14-58L5 14Z", WOOD),
              path("M12-54L24-50L11-42ZM-12-46L-24-40L-10-34Z", STEEL, 3), ball(0, 0, 12, hide),
              turn=22)
    return boss(
        "brute", 50, *pair("leg", (18, -20), slab(6, -22, 24, 23, 8, "#5f9a7a")),
        body(egg(0, -52, 46, 40, hide, ellipse(4, -44, 26, 24, "#b9e0b0", 0), ink=4),
             solid("M-40-31Q0-16 40-31L32-10L18-16L6-6L-8-16L-30-10Z", "#8a5a44")),
        piece("head", (0, -78), both(solid("M24-112Q42-120 36-140Q26-126 12-122Z", CREAM)),
              egg(0, -98, 33, 27, hide, ink=4), glare(0, -103, 12, 5.5),
              path("M-19-88Q0-94 19-88Q0-72-19-88Z", MOUTH, 3),
              both(path("M9-87L14-97L17-86Z", WHITE, 2))),
        piece("arm", (36, -66), rod("M37-66L49-48", hide, 16, 3.5), club),
        piece("arm_back", (-40, -64), egg(-45, -48, 13, 20, hide)))


def slime_king():
    swallowed = dots("#d3adff", 5, (-38, -26), (40, -34)) + dots("#d3adff", 3, (-28, -16),
                                                                 (34, -20))
    return boss(
        "hopper", 64,
        body(
            solid("M-62-8Q-72-96 0-102Q72-96 62-8Q52 4 36-1Q0 10-36-1Q-52 4-62-8Z", GLOOM,
                  swallowed, ink=4, depth=14), shine("M-46-58Q-42-80-24-88", 6),
            glare(0, -62, 19, 10, WHITE), maw(0, -34, 1.3),
            both(
                solid("M0-46Q16-54 26-42Q34-40 38-48Q36-28 16-34Q4-36 0-46Z", WHITE, ink=3,
                      depth=3))), piece("head", (0, -98), at(6, -116, 1.05, crown(), turn=8)),
        piece("arm", (58, -40), rod("M64-20L74-84", YELLOW, 4, 3), ball(75, -90, 10, ORANGE),
              ball(66, -42, 11, GLOOM)))
