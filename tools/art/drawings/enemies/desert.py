"""The creatures of the dunes."""
from drawings.enemies.creature import Creature, body, boss, eye, glare, maw, pair, piece
from drawings.paint import (BLUE, BONE, COPPER, CREAM, GOLD, GREEN, MOUTH, PINK, RED, SLATE, TEAL,
                            WHITE, YELLOW, ball, both, dots, egg, shine, slab, solid)
from ink import INK, circle, ellipse, line, path, rect, rod, star

WRAP = "#b3a58f"


def insect_legs(colour):
    return (piece("leg_a", (0, -14), rod("M-18-14L-26-1M6-14L8-1", colour, 2, 2.5)),
            piece("leg_b", (0, -14), rod("M-7-14L-10 0M16-14L22 0", colour, 2, 2.5)))


def scorpion():
    shell = "#d9534f"
    joints = (ball(x, y, 8, shell) for x, y in ((-26, -24), (-33, -36), (-30, -50), (-19, -58)))
    return Creature(
        "scurry", 34,
        piece("tail", (-22, -20), *joints, solid("M-13-65Q4-68 6-50Q-2-56-13-52Z", YELLOW)),
        *insect_legs(shell),
        body(egg(0, -22, 26, 15, shell, line("M-14-38Q-20-22-14-6M-4-38Q-9-22-4-6", MOUTH, 2)),
             glare(13, -28, 7, 4.5, WHITE)),
        piece("arm", (18, -14), solid("M20-12Q24-32 48-26L35-17L49-12Q34 2 20-12Z", "#f07a62")))


def cactus():
    ribs = line("M-9-62V-10M11-26V-10", "#33884f", 2.5)
    return Creature(
        "hopper", 24, piece("arm_back", (-14, -34), rod("M-14-32H-27V-46", GREEN, 9, 3.5)),
        piece("arm", (14, -30), rod("M14-28H28V-42", GREEN, 9, 3.5)),
        body(slab(-18, -64, 36, 52, 17, "#5fc46a", ribs), glare(4, -44, 7, 4.5, WHITE),
             maw(4, -33, 0.5), line("M-18-54L-24-58M17-56L23-60M-33-42H-38M34-36H39", INK, 2),
             solid("M-18-16H18L14 0H-14Z", COPPER), slab(-22, -21, 44, 9, 3, COPPER)),
        piece("head", (0, -62), star(-3, -68, 11, 6, 6, PINK, 3), circle(-3, -68, 3, YELLOW, 0)))


def mummy():
    wraps = line("M-24-66L24-58M-24-56L20-72M-22-38L24-42M-16-28L16-22M-16-18L16-14", WRAP, 2.5)
    return Creature(
        "walker", 24, piece("tail", (-16, -56), rod("M-16-56Q-30-58-28-46T-38-36", BONE, 4, 2.5)),
        *pair("leg", (7, -12), slab(2, -14, 12, 15, 5, BONE)),
        body(rod("M8-32H30", "#d6cab4", 7, 3), slab(-15, -38, 30, 29, 9, BONE, wraps)),
        piece("head", (0, -36),
              egg(1, -54, 22, 20, BONE, wraps, path("M-12-57L26-55V-44L-10-46Z", INK, 0)),
              circle(12, -50, 4.5, YELLOW, 0), line("M-4-51H2", YELLOW, 2.5)),
        piece("arm", (0, -26), rod("M2-26H27", BONE, 7, 3)))


def beetle():
    return Creature(
        "scurry", 34, *insect_legs(SLATE),
        piece("head", (16, -20), solid("M30-26Q44-32 38-54L46-48L53-54Q58-22 34-14Z", GOLD),
              ball(25, -20, 14, SLATE), eye(29, -22, 5), line("M23-30L35-26", INK, 3)),
        body(
            solid("M-34-11Q-38-48-6-48Q22-48 19-11Z", "#2fa8a8", line("M-36-15H22", GOLD, 6),
                  dots(GOLD, 4, (-20, -28), (-5, -30), (9, -27))), shine("M-22-37Q-14-44-4-43")))


def pharaoh():
    wraps = line("M-36-66L36-54M-36-50L36-60M-36-40L36-44M-30-108L30-114M-30-86L30-90", WRAP, 2.5)
    stripes = line("".join(f"M-60 {y}H60" for y in range(-132, -64, 15)), "#3f6fd6", 7)
    return boss(
        "brute", 46, *pair("leg", (15, -20), slab(5, -24, 20, 25, 7, BONE)),
        piece("arm_back", (-28, -62), rod("M-28-62L-46-42", BONE, 13, 3.5),
              rod("M-48-38Q-58-26-50-16", BONE, 4, 2.5)),
        body(slab(-30, -78, 60, 54, 16, BONE, wraps), solid("M-30-36H30L36-14Q0-6-36-14Z", WHITE),
             path("M-8-36H8L11-10H-11Z", BLUE, 3), slab(-32, -40, 64, 9, 4, GOLD),
             egg(0, -72, 27, 16, TEAL)),
        piece(
            "head", (0, -76),
            solid(
                "M-26-134Q0-148 26-134Q46-116 54-84L34-66L20-80H-20L-34-66L-54-84"
                "Q-46-116-26-134Z", GOLD, stripes, ink=4), slab(-5, -82, 10, 20, 4, GOLD),
            egg(0, -100, 27, 24, BONE, wraps, rect(-30, -108, 60, 16, 0, INK, 0)),
            both(path("M5-99L20-105Q20-94 11-95Z", "#7dffd8", 0)), slab(-27, -126, 54, 10, 4, GOLD),
            egg(0, -132, 6, 10, RED, ink=3)),
        piece("arm", (28, -62), rod("M56-8L62-104Q64-126 78-120Q86-114 80-102", GOLD, 6, 3.5),
              rod("M28-62L56-50", BONE, 13, 3.5)))


def sandworm():
    hide = "#d9738c"
    teeth = star(4, -104, 27, 15, 9, MOUTH, 2)
    return boss(
        "slither", 66,
        piece(
            "tail", (-48, -8),
            solid("M-62-6Q-72-40-52-58Q-54-30-36-8Z", hide, line("M-70-22H-40M-70-36H-40", CREAM,
                                                                 3))),
        piece(
            "head", (0, -10),
            *(egg(x, y, 33, 22, hide, ellipse(x + 2, y + 6, 18, 18, "#f7c9a8", 0), ink=4)
              for x, y in ((2, -20), (-6, -42), (-4, -64))),
            *(path(d, CREAM, 3) for d in ("M-30-122L-48-140L-20-134Z", "M38-122L56-140L28-134Z")),
            ball(4, -108, 41, hide, ink=4), circle(4, -104, 27, WHITE, 3.5), teeth,
            circle(4, -102, 9, INK, 0), glare(4, -138, 14, 5)),
        body(solid("M-72 2Q-64-14-44-10Q-30-22-12-12Q10-22 26-12Q52-22 64 2Q0 16-72 2Z", "#e8c07a"),
             dots("#b98a4c", 2, (-40, -2), (-6, 0), (34, -4), (18, 3))))
