"""The rare heroes: travellers who stopped at the keep and stayed."""
from ink import INK, circle, ellipse, glow, group, line, path, rect, rod, shade, star

from . import props
from .anatomy import (JOWLY, PARTED, ROBE, SPIKY, STOUT, TUNIC, belt, boots, cape, collar, eye,
                      eyes, fringe, happy_eyes, head, hem, keen_eyes, snout, wide_eyes)
from .hero import Hero
from .materials import (BLUE, COAL, CREAM, DARK, FAIR, GOLD, IRON, LEATHER, NAVY, ORANGE, PEACH,
                        PINK, RED, STEEL, TAN, VIOLET, WHITE, WOOD, ball, dots, gleam, mirrored,
                        oval, puffs, solid)


def torvald():
    ginger = "#f0803a"
    beard = (solid("M-29-70Q-32-40-8-34L-2-24L8-31L17-24L21-35"
                   "Q38-44 34-70Q22-62 12-67Q-6-58-29-70Z",
                   ginger, ink=3.5)
             + mirrored(path("M11-65Q0-68-8-54Q6-52 11-59Z", "#ffa35c", 2.5), about=11)
             + ellipse(11, -67, 5.5, 4.5, "#f7a58c", 2.2))
    return Hero(
        6, "Torvald", "swing", "#8a5a44", PEACH, back=cape("#5d7fa8"),
        body=solid(STOUT, "#8a5a44", belt(COAL), hem(CREAM)),
        head=head(PEACH, None) + beard, eyes=group(keen_eyes(), y=-1),
        hat=mirrored(solid("M-30-96Q-60-98-54-134Q-44-114-24-111Z", CREAM, depth=3))
        + solid("M-35-90Q-32-121 0-121Q32-121 35-90Z", "#9aa7c4", line("M2-122V-92", TAN, 8))
        + rect(-38, -97, 76, 11, 5.5, TAN, 3.5) + gleam("M12-113Q20-111 24-105")
        + dots(CREAM, *((x, -91.5, 1.8) for x in range(-28, 30, 14))),
        shield=group(props.round_shield(RED, IRON), x=-27, y=-30, scale=0.85),
        weapon=group(props.axe(), y=-18, scale=1.3), shot=group(props.axe(), turn=40, scale=0.8))


def wick():
    wax = "#fff0cf"
    drips = "M-32-104Q0-113 32-104Q38-88 30-88Q24-88 24-94Q18-84 12-94Q0-98-8-92Q-12-76-19-90" \
            "Q-22-64-32-70Q-39-84-32-104Z"
    return Hero(
        7, "Wick", "cast", wax, wax, legs=boots(GOLD),
        back=line(oval(-39, -30, 9, 10), INK, 11) + line(oval(-39, -30, 9, 10), GOLD, 4.5),
        body=solid(TUNIC, "#e8763c", line("M4-50V-20", GOLD, 3))
        + solid("M-35-24Q0-14 35-24Q30-6 0-6Q-30-6-35-24Z", GOLD, depth=3) + collar(GOLD),
        head=head("#ffdfae", "open", shape="M-29-104H30L32-58Q0-42-31-58Z"), eyes=eyes(ORANGE),
        hat=path(drips, "#fffaf0", 3.5) + glow(0, -134, 34, "#ffb030") + line("M0-106V-118")
        + group(props.flame(), y=-133, scale=1.2),
        weapon=props.shaft(-44, "#f2cf94") + ellipse(0, -46, 7, 9, RED, 3)
        + group(props.flame(), y=-61, scale=0.7),
        shot=group(props.flame(), turn=-90))


def hoot():
    tawny = "#b98250"
    disc = dots("#ffefcf", (-4, -74, 18), (22, -74, 16))
    crossbow = (line("M22-30L4-8L22 14", WHITE, 1.8) + rod("M-14-4L-4-8H34", WOOD, 6, 3)
                + rod("M22-30Q42-8 22 14", IRON, 4, 3) + path("M36-14L50-8L36-2Z", STEEL, 2.5))
    return Hero(
        8, "Hoot", "shoot", NAVY, tawny, legs=boots(GOLD),
        back=solid("M-18-30L-50-22L-42-16L-46-6L-18-12Z", tawny),
        mane=mirrored(solid("M-34-82L-50-116L-38-112L-36-120L-14-102Z", tawny, depth=3)),
        body=solid(STOUT, NAVY, belt(COAL), dots(GOLD, (6, -44, 2.4), (6, -35, 2.4))),
        head=solid(oval(0, -78, 38, 30), tawny, disc) + path("M4-68Q10-74 17-68L11-55Z", GOLD, 2.5),
        eyes=group(wide_eyes("#ffc93a", 9.5), x=-1, y=1),
        hat=solid("M-24-100Q-24-134 2-134Q28-134 27-100Z", NAVY) + ball(2, -137, 4.5, STEEL, ink=3)
        + path("M-29-102Q2-108 33-101L36-93Q2-99-29-95Z", COAL, 3)
        + star(9, -117, 10, 5, 6, GOLD, 2.2),
        weapon=crossbow, shot=props.arrow(NAVY))


def sigrid():
    blonde, sky = "#ffe38a", "#6cb8f5"
    wing = solid("M-30-92Q-58-98-58-136Q-48-130-44-122L-43-136Q-32-124-24-104Z", WHITE,
                 line("M-34-100L-50-118", sky, 2.5), ink=3.5, depth=3)
    return Hero(
        9, "Sigrid", "swing", STEEL, FAIR, back=cape(sky), legs=boots(IRON),
        mane=puffs(blonde, (-37, -70, 9), (-43, -58, 8), (-49, -47, 7), (-54, -38, 5), ink=3.5),
        body=solid(TUNIC, STEEL, hem(sky, -16), belt(GOLD, sky)),
        head=head(FAIR, "smirk"), eyes=keen_eyes("#4aa8ff"),
        hat=fringe(blonde, PARTED) + mirrored(wing)
        + solid("M-35-92Q-32-121 0-121Q32-121 36-92L12-97L7-88L0-97Z", STEEL)
        + star(7, -106, 8, 5, 2, sky, 2.2) + gleam("M16-114Q23-111 26-105"),
        shield=group(props.kite_shield(BLUE, star(0, -1, 11, 4, 4, WHITE, 0)), x=-19, y=-28),
        weapon=props.shaft(-46, GOLD, 22)
        + solid("M0-42L-9-54L0-78L9-54Z", WHITE, ink=3.2, depth=8),
        shot=props.shard("#cfe6ff"))


def posy():
    wing = solid("M-16-46Q-38-72-66-62Q-64-52-56-50L-62-43Q-54-36-46-38L-48-30Q-28-24-16-34Z",
                 WHITE,
                 ink=3.5, depth=4)
    return Hero(
        10, "Posy", "cast", WHITE, DARK, back=wing, legs=boots(PINK),
        mane=puffs(PINK, (-36, -102, 13), (-44, -92, 10), (-32, -68, 10), (30, -106, 12)),
        body=solid(ROBE, WHITE, hem(PINK, -9)) + group(props.heart(), x=5, y=-32, scale=0.45),
        head=head(DARK), eyes=eyes("#5fe8bf", lashes=True),
        hat=fringe(PINK, "Q28-82 24-91Q14-80 5-91Q-6-78-16-87Q-22-78-25-64")
        + gleam("M-2-106Q10-108 19-103") + star(-24, -95, 9, 5, 5, WHITE, 2.2)
        + dots(GOLD, (-24, -95, 2.8)) + rod(oval(0, -130, 21, 6), GOLD, 3.5, 2.8),
        weapon=props.shaft(-44, GOLD) + glow(2, -58, 26, "#6ff0c8")
        + group(props.heart("#6ff0c8"), x=1, y=-56, scale=0.9),
        shot=group(props.heart("#6ff0c8"), turn=-90, scale=0.8))


def gruff():
    skin, pelt = "#7fb07a", "#8f93ad"
    wolf = (mirrored(path("M-31-104L-34-136L-9-117Z", pelt), about=-2)
            + solid("M-44-58L-40-72L-46-76Q-42-120 0-120Q24-120 32-109L50-104Q52-91 38-90L-16-88"
                    "L-24-54L-32-62Z", pelt)
            + "".join(path(f"M{x}-89l4 7l4-7Z", WHITE, 2) for x in (-12, 7, 27))
            + ellipse(48, -103, 5, 4, INK, 0) + path("M6-109L20-104L9-101Z", GOLD, 2))
    cleaver = solid("M-5-12V-62H22L18-50L24-45L19-37L24-31L18-12Z", STEEL,
                    line("M-3-62V-12", RED, 8), ink=3.5, depth=3)
    return Hero(
        15, "Gruff", "swing", skin, skin, back=cape(pelt),
        body=solid(STOUT, skin, line("M-20-52L26-22", LEATHER, 7), hem(RED, -14), belt(RED, STEEL)),
        head=head(skin, None, line("M-14-72L-8-62M-8-74L-3-65", RED, 3), shape=JOWLY)
        + line("M0-57Q12-61 25-57", width=2.8)
        + mirrored(path("M0-57L1-67L7-58Z", WHITE, 2), about=13),
        eyes=keen_eyes("#ff5a4a"), hat=wolf,
        weapon=props.shaft(-12, LEATHER, 10) + cleaver, shot=props.crescent("#ff6a5e"))


def jingle():
    horn = "M2-98Q-2-140-32-134Q-52-128-54-106Q-40-118-33-110L-35-92Z"
    wand = (props.shaft(-42, WHITE, 20) + line("M-2-12L2-16M-2-22L2-26M-2 14L2 10", RED, 3)
            + group(props.bell(), y=-48))
    return Hero(
        17, "Jingle", "cast", GOLD, WHITE, legs=boots(VIOLET),
        body=solid(TUNIC, VIOLET, path("M3-56H30V0H3Z", GOLD, 0), star(-8, -24, 8, 5, 2, GOLD, 0),
                   star(13, -24, 8, 5, 2, VIOLET, 0))
        + puffs(WHITE, (-16, -48, 6), (-5, -44, 6), (7, -44, 6), (18, -48, 6), ink=3),
        head=head(FAIR, "grin") + circle(12, -68, 4.2, RED, 2)
        + star(-13, -70, 6, 2.5, 4, VIOLET, 0),
        eyes=eye(1, VIOLET) + line("M27-79L18-75L26-72", width=3),
        hat=fringe("#4fd6c0", SPIKY) + group(solid(horn, GOLD), flip=True, y=-4, turn=-8)
        + solid(horn, VIOLET) + rod("M-34-92Q0-104 34-94", RED, 5, 3)
        + group(props.bell(), x=-55, y=-100, scale=0.55)
        + group(props.bell(), x=41, y=-113, scale=0.55),
        weapon=wand, shot=group(props.bell(), scale=0.9))


def barley():
    fur, honey = "#c98a45", "#ffc531"
    dipper = props.shaft(-30, TAN, 12) + "".join(
        rect(-half, y, 2 * half, 9, 4.5, honey, 3) for y, half in ((-36, 11), (-45, 15), (-54, 11)))
    bee = (ellipse(-2, -8, 4, 6, WHITE, 2)
           + solid(oval(0, 0, 9, 6.5), honey, line("M-3-7V7M2-7V7", INK, 2.5), ink=2.5, depth=1))
    return Hero(
        26, "Barley", "swing", fur, fur, legs=boots(shade(fur)),
        mane=mirrored(ball(-28, -103, 12, fur) + dots("#f2cf94", (-29, -104, 5.5))),
        body=group(props.barrel(), y=-32, scale=1.45),
        head=head(fur, None, shape=JOWLY) + snout("#ffe3b0"), eyes=group(happy_eyes(), y=-4),
        hat=group(props.honey_pot(), x=2, y=-121, turn=10, scale=0.95) + group(bee, x=-48, y=-128),
        weapon=dipper, shot=group(bee, scale=1.6) + dots(INK, (10, -2, 1.8)))


HEROES = (torvald, wick, hoot, sigrid, posy, gruff, jingle, barley)
