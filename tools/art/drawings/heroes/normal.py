"""The normal heroes: the keep's own townsfolk."""
from ink import INK, circle, ellipse, group, line, path, rect, rod, shade, star

from . import props
from .anatomy import (JOWLY, SPIKY, STOUT, SWEPT, TUNIC, WHISKERED, belt, boots, cape, collar, eyes,
                      fringe, happy_eyes, head, pointed_ears, scarf, wide_eyes)
from .hero import Hero
from .materials import (BLUE, BRASS, BROWN, COAL, CREAM, GOLD, IRON, LEATHER, ORANGE, PEACH, PINK,
                        RED, STEEL, TAN, WHITE, WOOD, ball, dots, gleam, mirrored, solid)


def lark():
    teal, hair = "#2fb8a6", "#5a3540"
    lute = (rod("M0 0V-40", WOOD, 5, 3) + rect(-6, -54, 12, 15, 3, TAN, 3)
            + solid("M0-18Q22 8 14 19Q0 30-14 19Q-22 8 0-18Z", "#f0b25e", ink=3.5, depth=5)
            + circle(0, 8, 5, INK, 0) + line("M-5 19H5", width=3) + line("M0 17V-46", CREAM, 1.5))
    return Hero(
        1, "Lark", "cast", teal, BROWN, back=cape(GOLD),
        mane=solid("M-30-92Q-50-70-42-50Q-26-44-16-56Z", hair),
        body=solid(TUNIC, teal, line("M-6-50V-10M12-50V-10", CREAM, 4), belt()) + collar(WHITE),
        head=head(BROWN, "open"), eyes=happy_eyes(),
        hat=fringe(hair, SWEPT)
        + solid("M-12-112Q-24-150-58-142Q-52-134-54-130L-44-128L-46-121Q-30-108-12-112Z", PINK)
        + line("M-14-113Q-28-132-46-137", WHITE, 2.5)
        + solid("M-42-92Q-50-118-6-124Q40-128 46-106Q42-96 26-100Q-10-102-42-92Z", teal)
        + gleam("M8-118Q24-119 33-113") + circle(-16, -108, 5.5, GOLD, 3),
        weapon=group(lute, x=-3, y=6, turn=24), shot=props.note("#6ff0d8"))


def mittens():
    ear = path("M-33-90L-36-122L-10-105Z", COAL) + path("M-29-100L-30-113L-19-105Z", PINK, 0)
    bow = mirrored(path("M4-44L-7-50V-38Z", RED, 2.5), about=4) + circle(4, -44, 3, RED, 2.5)
    top_hat = (solid("M-15 0L-19-32Q0-37 19-32L15 0Z", COAL, line("M-20-7H20", RED, 9))
               + rect(-25, -3, 50, 8, 4, COAL, 3.5) + gleam("M11-27L10-17", 3))
    return Hero(
        2, "Mittens", "swing", COAL, WHITE, legs=boots(WHITE),
        back=rod("M-18-20Q-50-14-46-38Q-42-52-52-56", COAL, 8, 3.5) + dots(WHITE, (-52, -56, 4.2)),
        mane=mirrored(ear),
        body=solid(TUNIC, COAL, path("M-9-52H17L6-14Z", WHITE, 0), dots(INK, (5, -31, 1.8))),
        head=head(COAL, "cat", path("M11-90Q6-66-22-62L-10-44H40V-66Q16-68 11-90Z", WHITE, 0),
                  shape=WHISKERED) + line("M36-66L48-69M36-61L47-59", width=2) + group(bow, y=2),
        eyes=wide_eyes("#c8f060"), hat=group(top_hat, x=5, y=-106, turn=9),
        weapon=path("M-4-10L-3-58L0-72L3-58L4-10Z", WHITE, 3) + path("M-12-3Q0-22 12-3Z", GOLD, 3),
        shot=props.crescent("#e4ecff"))


def pip():
    musket = (path("M-20 4L-18-8L10-12V-2L-6 0L-12 8Z", WOOD, 3.2)
              + solid("M2-14H28Q38-15 44-22V4Q38-3 28-4H2Z", GOLD, ink=3.2, depth=3)
              + ellipse(44, -9, 4, 13, "#fff6c8", 3) + line("M22-3V4", width=2.5)
              + group(props.lantern(), x=22, y=16, scale=0.85))
    return Hero(
        3, "Pip", "shoot", BLUE, PEACH, back=scarf(RED),
        body=solid(TUNIC, BLUE, line("M-16-48L20-24", CREAM, 5), belt()) + collar(RED),
        head=head(PEACH, "smile",
                  dots("#d98a5c", (-12, -68, 1.1), (-7, -66, 1.1), (-11, -63, 1.1))),
        eyes=eyes("#5aa8ff"),
        hat=fringe("#b5683a", SPIKY)
        + solid("M2-120Q-2-152-40-140Q-26-134-32-118Q-16-124-8-114Z", RED)
        + solid("M-33-96Q-32-126 0-126Q32-126 33-96Z", STEEL, line("M-34-104H34", BLUE, 8))
        + solid("M-46-88Q-38-101 0-101Q38-101 47-89Q0-96-46-88Z", STEEL, depth=3)
        + gleam("M6-120Q17-119 22-113") + star(12, -107, 8, 4, 4, GOLD, 2.2),
        weapon=musket, shot=group(props.comet("#ffd24a"), scale=0.8))


def birch():
    fur = "#b5764a"
    plaid = line("M-16-56V-6M0-56V-6M16-56V-6M-36-40H36M-36-26H36", INK, 5, opacity=0.3)
    return Hero(
        4, "Birch", "swing", RED, fur,
        back=solid("M-18-16Q-58-6-64-40Q-60-60-44-50Q-32-38-18-28Z", LEATHER,
                   line("M-62-44L-36-14M-52-52L-28-22M-62-30L-44-48M-52-18L-36-38", INK, 1.6)),
        mane=mirrored(ball(-33, -94, 9, fur)),
        body=solid(STOUT, RED, plaid, line("M-36-14Q0-4 36-14", "#3d5fa8", 15)),
        head=head(fur, None, ellipse(13, -60, 19, 11, "#f2cf94", 0), shape=JOWLY)
        + rect(7, -61, 13, 13, 2, WHITE, 2.5) + ellipse(13, -67, 6, 4, INK, 0)
        + line("M13.5-60V-50M1-63Q7-58 13-63Q19-58 25-63", width=2.2),
        eyes=group(eyes(), y=-4),
        hat=ball(-3, -129, 8, CREAM) + solid("M-27-100Q-26-125 0-125Q26-125 28-100Z", "#3f9a62")
        + rect(-31, -105, 63, 13, 6, "#62c183", 3.5)
        + line("M-19-102V-96M-7-102V-96M5-102V-96M17-102V-96", "#3f9a62", 2.5),
        weapon=group(props.log(), x=3, y=-22, turn=-90, scale=1.25),
        shot=group(props.log(), scale=0.8))


def fizz():
    green = "#8fd05a"
    goggles = (line("M-33-92Q0-102 33-92", LEATHER, 7) + circle(-1, -97, 9, BRASS, 3)
               + circle(20, -97, 9, BRASS, 3) + dots("#bff4ff", (-1, -97, 5), (20, -97, 5)))
    return Hero(
        5, "Fizz", "swing", green, green, legs=boots(COAL),
        back=group(props.rocket(), x=-33, y=-42, turn=-115),
        mane=group(pointed_ears(green), flip=True)
        + solid("M-26-96L-40-120L-20-114L-22-140L-4-122L6-146L13-120L30-130L22-100Z", "#ff5a8c"),
        body=solid(TUNIC, COAL, path("M-3-54H13L10-26H0Z", ORANGE, 0), belt(RED, STEEL)),
        head=head(green, "grin") + pointed_ears(green) + line("M12-62V-55", width=1.6),
        eyes=wide_eyes("#fff08a"), hat=goggles,
        weapon=group(props.bomb(), x=8, y=-16, turn=-20, scale=1.15),
        shot=group(props.bomb(), scale=0.75))


def digby():
    fur, yellow = "#9a82a6", "#ffc93a"
    dungarees = path("M-12-40H18L34-20V0H-34V-22Z", "#4d78c9", 2.5)
    return Hero(
        16, "Digby", "swing", fur, PINK,
        body=solid(STOUT, fur, dungarees, line("M-10-40L-14-54M16-40L18-54", "#4d78c9", 5),
                   dots(GOLD, (-7, -35, 2.5), (13, -35, 2.5))),
        head=head(fur, None, ellipse(12, -60, 17, 12, "#e6d2dc", 0), shape=JOWLY)
        + path("M4-58H20Q12-46 4-58Z", "#e8566c", 2.2) + line("M30-64L44-67M30-59L43-56", width=2)
        + ellipse(13, -66, 8.5, 6, "#ff86a8", 2.5) + dots(WHITE, (15, -68, 1.8)),
        eyes="".join(circle(x, -78, 8, "#e3f6ff", 2.8) + dots(INK, (x + 1, -78, 2.6))
                     for x in (-2, 19))
        + line("M-10-79L-31-82", width=2.5),
        hat=solid("M-33-94Q-32-124 0-124Q32-124 33-94Z", yellow,
                  line("M-8-124Q-16-110-14-94", shade(yellow, 0.2), 4))
        + rect(-39, -98, 84, 9, 4.5, yellow, 3.5) + circle(19, -109, 11, IRON, 3.2)
        + circle(21, -109, 7, "#fffbe0", 2),
        weapon=group(props.shaft(-36, bottom=12),
                     solid("M-23-24Q0-60 25-24Q0-36-23-24Z", STEEL, ink=3.2, depth=3), turn=36),
        shot=group(props.rock("#c59a6a"), scale=0.8))


HEROES = (lark, mittens, pip, birch, fizz, digby)
