"""The creatures of the snowfield."""
from drawings.enemies.creature import Creature, body, boss, eye, glare, maw, pair, piece
from drawings.paint import (BLUE, CREAM, GOLD, ICE, IRON, NIGHT, ORANGE, RED, WHITE, WOOD, YELLOW,
                            ball, both, dots, egg, shine, solid)
from ink import INK, circle, ellipse, group, line, path, rod

SNOW = "#f4f8ff"


def penguin():
    coat = "#3d4a7e"
    return Creature(
        "walker", 25, *pair("leg", (9, -6), ellipse(10, -3, 10, 4.5, ORANGE, 3)),
        piece("arm", (18, -34), rod("M30-24L40-52", ICE, 5, 3), path("M40-50L36-64L51-59Z", ICE, 3),
              rod("M18-34L31-28", coat, 7, 3)),
        body(
            line("M-4-62L-10-71M1-63V-73", INK, 3),
            egg(0, -34, 23, 29, coat, ellipse(7, -22, 15, 18, WHITE, 0),
                ellipse(8, -46, 14, 10, WHITE, 0)), glare(8, -47, 7, 3.8, WHITE),
            path("M6-43L25-39L7-34Z", ORANGE, 2.5)),
        piece("arm_back", (-14, -36), solid("M-12-38Q-32-32-28-12Q-12-20-12-38Z", coat)))


def snowman():
    return Creature(
        "hopper", 27, piece("arm_back", (-18, -28), rod("M-18-28L-36-38M-29-34L-30-44", WOOD, 2,
                                                        2)),
        body(egg(0, -19, 24, 20, SNOW), dots(INK, 2.5, (7, -22), (8, -12))),
        piece("head", (0, -36), ball(1, -50, 18, SNOW),
              rod("M-13-36Q0-30 15-36M-10-34L-15-22", RED, 5, 2.5), glare(6, -52, 7, 3, INK),
              path("M7-50L31-45L7-43Z", ORANGE, 2.5),
              group(solid("M-14-62L-10-80H10L14-62Z", IRON), turn=-8, x=6)),
        piece("arm", (18, -26), rod("M20-26L35-30", WOOD, 2, 2), ball(39, -34, 8, SNOW, ink=3)))


def wolf():
    fur = "#6f93cf"
    return Creature(
        "scurry", 36,
        piece("tail", (-24, -28),
              solid("M-22-24Q-52-22-50-54Q-26-50-22-24Z", fur, circle(-50, -52, 13, WHITE, 0))),
        piece("leg_a", (0, -18), rod("M-19-18L-22-4M9-18V-4", "#55729f", 6, 3)),
        piece("leg_b", (0, -18), rod("M-11-18V-3M17-18L20-3", fur, 6, 3)),
        body(egg(-3, -27, 27, 15, fur), solid("M6-36H28L24-18L17-22L13-14L8-22L2-20Z", WHITE,
                                              ink=3)),
        piece(
            "head", (14, -36), path("M18-56L27-72L32-52Z", "#55729f", 3.5),
            solid("M2-38L5-52L7-72L20-58Q32-58 36-48L50-44Q48-30 26-29Z", fur,
                  ellipse(36, -32, 22, 9, WHITE, 0)), circle(49, -44, 3.5, INK, 0),
            eye(26, -47, 4.5, YELLOW), line("M20-55L32-50M28-35L42-36", INK, 2.5),
            path("M33-35L36-28L39-35Z", WHITE, 1.5)))


def yeti():
    skin = "#7fb4e8"
    arm = solid("M34-92Q70-88 72-40L62-44L56-34L48-44L40-38Z", SNOW) + ball(
        57, -30, 15, skin) + line("M52-26V-17M61-26V-17", INK, 2.5)
    return boss(
        "brute", 56,
        *pair("leg", (20, -16), egg(23, -8, 19, 10, skin), line("M24-6V1M32-6V0", INK, 2.5)),
        piece("arm_back", (-40, -84), group(arm, flip=True)),
        body(
            solid(
                "M-36-96H36Q56-56 44-20L32-22"
                "L24-10L12-17L0-8L-12-17L-24-10L-32-22L-44-20Q-56-56-36-96Z", SNOW,
                line("M-16-46L-8-38L0-46L8-38L16-46", "#b9c8e8", 3), ink=4, depth=9)),
        piece(
            "head", (0, -74), both(solid("M26-122Q52-124 48-148Q38-134 20-134Z", ICE)),
            solid(
                "M-38-92Q-42-130-12-136L-6-148L3-138"
                "L12-146L15-135Q42-128 38-92L40-76L26-76L18-62L0-68"
                "L-18-62L-26-76L-40-76Z", SNOW, ink=4), egg(0, -101, 26, 22, skin),
            glare(0, -108, 11, 5.5), maw(0, -94, 1.15)),
        piece("arm", (40, -84), arm))


def owl():
    down = "#5d62b8"
    wing = solid("M34-98Q66-128 100-110Q98-94 86-92Q90-78 74-76Q76-60 58-62Q52-48 36-56Z", NIGHT,
                 line("M50-96L86-92M50-86L74-76M46-78L58-62", down, 3),
                 dots(YELLOW, 2, (72, -108), (58, -104)))
    chest = ellipse(0, -50, 27, 28, "#d8dcf7", 0) + line(
        "M-17-58l5 5l5-5M7-58l5 5l5-5M-5-48l5 5l5-5M-17-40l5 5l5-5M7-40l5 5l5-5", down, 2.5)
    return boss(
        "flyer", 44, *pair("wing", (34, -80), wing),
        body(both(rod("M15-28V-16M15-24L7-17M15-24L23-17", GOLD, 3, 2.5)),
             egg(0, -66, 42, 42, down, chest, ink=4)),
        piece(
            "head", (0, -86),
            solid("M-42-100L-48-148L-18-134Q0-138 18-134L48-148L42-100Q38-76 0-76Q-38-76-42-100Z",
                  down, ink=4), both(circle(18, -104, 19, CREAM, 0)),
            glare(0, -104, 18, 11, ORANGE), solid("M-7-98H7L0-80Z", GOLD, ink=3, depth=2),
            dots(BLUE, 3, (0, -128)), shine("M-39-136L-36-124")))
