"""The epic heroes: masters of one craft each."""
from ink import INK, circle, ellipse, glow, group, line, path, rect, rod

from . import props
from .anatomy import (EYES, JOWLY, PARTED, ROBE, SPIKY, STOUT, SWEPT, TUNIC, WHISKERED, belt, boots,
                      cape, collar, eye, eyes, fringe, head, hem, keen_eyes, pointed_ears, scarf,
                      snout)
from .hero import Hero
from .materials import (BLUE, COAL, CREAM, FAIR, GOLD, ICE, LEAF, LEATHER, OLIVE, ORANGE, PEACH,
                        RED, STEEL, TAN, WHITE, WOOD, ball, dots, gleam, mirrored, oval, puffs,
                        solid, sparkle)


def nivi():
    face = head(OLIVE) + fringe("#6cc8ff", SWEPT)
    return Hero(
        11, "Nivi", "cast", "#5aa0f0", WHITE, legs=boots(WHITE),
        body=solid(ROBE, "#5aa0f0", hem(WHITE, -9), line("M5-50V-8", WHITE, 6))
        + ball(-4, -38, 4.5, WHITE, ink=2.5) + ball(14, -38, 4.5, WHITE, ink=2.5),
        head=mirrored(ball(-28, -113, 12, WHITE) + dots(ICE, (-29, -115, 5.5)))
        + solid(oval(-1, -82, 42, 37), WHITE) + group(face, x=4, y=-11, scale=0.82),
        eyes=group(eyes("#6cc8ff", lashes=True), x=4, y=-8, scale=0.86),
        hat=dots(INK, (-8, -111, 2.2), (16, -111, 2.2)) + ellipse(4, -109, 4, 2.8, INK, 0),
        weapon=props.shaft(-44, STEEL) + glow(4, -60, 28, "#8fe6ff")
        + group(props.snowflake(), x=3, y=-60, scale=0.9),
        shot=group(props.snowflake(), scale=0.8))


def bonnie():
    coat, hair = "#c9304c", "#ff7a3c"
    cannon = (solid("M-8-18L38-21V5L-8 2Q-20-8-8-18Z", "#666a8c", line("M6-22V6", GOLD, 5), depth=4)
              + rect(34, -25, 10, 34, 4, GOLD, 3.2) + gleam("M14-14L28-15", 3))
    return Hero(
        12, "Bonnie", "shoot", coat, PEACH, back=cape(coat), legs=boots(COAL),
        mane=puffs(hair, (-36, -80, 12), (-41, -63, 12), (-30, -53, 9), (33, -70, 9)),
        body=solid(TUNIC, coat, path("M-4-54H14L12-10H-2Z", WHITE, 2), belt(COAL)),
        head=head(PEACH, "grin") + line("M-26-90L33-70", width=2.5)
        + ellipse(22, -74, 7, 7.5, INK, 0),
        eyes=eye(1, "#5fd68a") + line("M-2-77L-7-80", width=2.5),
        hat=fringe(hair, SWEPT) + circle(-26, -61, 4.5, GOLD, 2.2)
        + solid("M-54-96Q-48-116-30-114Q-20-138 2-138Q24-138 32-114Q50-116 56-98Q0-86-54-96Z", COAL,
                line("M-54-99Q-48-113-28-110Q-20-134 2-134Q24-134 30-110Q50-113 56-100", GOLD, 4))
        + group(props.skull(), x=3, y=-112, scale=0.72),
        weapon=cannon, shot=line("M-12-6H-26M-12 6H-22", CREAM, 3) + ball(0, 0, 11, "#666a8c"))


def momiji():
    fur = "#f7883a"
    ear = (solid("M-33-88Q-44-112-36-136Q-16-124-8-104Z", fur, line("M-44-128L-24-134", COAL, 14))
           + path("M-29-98L-32-117L-18-104Z", CREAM, 0))
    katana = (props.shaft(-8, RED, 12) + rect(-9, -13, 18, 5, 2.5, GOLD, 2.8)
              + solid("M-4-13Q-2-48-12-76Q8-60 5-13Z", WHITE, ink=3, depth=3))
    return Hero(
        13, "Momiji", "swing", WHITE, fur, legs=boots(COAL), mane=mirrored(ear),
        back=solid("M-18-16Q-68-6-68-46Q-68-62-58-74Q-52-58-40-52Q-28-44-18-30Z", fur,
                   path("M-74-44L-62-50L-56-42L-50-52L-38-48L-56-82Z", CREAM, 0)),
        body=solid(ROBE, WHITE, path("M-34-28H34V2H-34Z", "#d63c48", 2.5),
                   line("M-10-54L6-34L16-54", RED, 4), line("M-30-28H30", COAL, 6)),
        head=head(fur, "cat", path("M-46-72Q-10-78 12-66Q26-78 46-72V-40H-46Z", CREAM, 0),
                  shape=WHISKERED),
        eyes=keen_eyes(GOLD) + ellipse(0, -88, 4, 2.4, CREAM, 0)
        + ellipse(21, -88, 4, 2.4, CREAM, 0),
        hat=group(props.maple("#d63c48"), x=0, y=-110, turn=24, scale=0.65),
        weapon=katana, shot=group(props.maple(), turn=90, scale=0.85))


def sleet():
    indigo, hair = "#4b4fb0", "#e6f6ff"
    mask = path("M-38-70Q-8-62 11-69Q24-64 38-70V-44H-38Z", indigo, 3)
    return Hero(
        14, "Sleet", "shoot", indigo, FAIR, legs=boots(COAL),
        back=solid("M-16-52Q-42-66-72-54L-60-46L-70-34Q-46-48-16-42Z", ICE, ink=3.5, depth=3),
        mane=solid("M-14-106Q-16-142-46-138L-40-130L-62-122L-50-116L-62-96L-44-102L-30-94Z", hair),
        body=solid(TUNIC, indigo, line("M-14-52L14-26", COAL, 4), belt(ICE, STEEL)) + collar(ICE),
        head=solid(oval(0, -78, 34, 30), FAIR, mask), eyes=group(keen_eyes(ICE), y=-2),
        hat=fringe(hair, SPIKY) + rod("M-34-92Q0-103 34-94", indigo, 7, 3)
        + rect(-3, -104, 24, 13, 3, STEEL, 2.8) + sparkle(9, -97.5, 6, BLUE),
        weapon="".join(group(group(props.kunai(), x=18), turn=turn) for turn in (-42, 14, -14)),
        shot=props.kunai())


def morel():
    cap = solid("M-58-90Q-52-142 0-142Q50-142 56-92Q0-106-58-90Z", "#f0525a",
                dots(CREAM, (-32, -114, 9), (0, -129, 8), (26, -114, 10), (-6, -108, 4),
                     (-52, -98, 5)))
    spores = dots("#c8f57a", (17, -72, 2.5), (-6, -80, 2), (21, -40, 2))
    return Hero(
        18, "Morel", "cast", "#8fc45a", CREAM,
        body=solid(ROBE, CREAM) + solid("M-20-52H20L29-28L16-33L9-22L0-32L-12-22L-17-33L-29-28Z",
                                        "#8fc45a", ink=3, depth=4),
        mane=ellipse(-1, -90, 55, 13, "#e6c49c"),
        head=head(CREAM, "open", dots(TAN, (-14, -69, 1.2), (-9, -70, 1.2))), eyes=eyes("#b5683a"),
        hat=cap, weapon=rod("M0 28Q-4-4 4-30", WOOD, 4.5, 3.2) + glow(6, -38, 24, "#b6f05a")
        + group(props.toadstool("#a6e650"), x=6, y=-36, scale=0.8) + group(spores, y=14),
        shot=group(props.toadstool(), turn=90, scale=0.8))


def fern():
    hair = "#ffe38a"
    quiver = (group(props.arrow(WHITE), x=-42, y=-52, turn=58, scale=0.8)
              + rod("M-38-46L-22-20", LEATHER, 11, 3.2))
    bow = (line("M4-40V32", WHITE, 1.8) + rod("M2-42Q32-4 2 34", TAN, 4.5, 3.2)
           + group(props.arrow(LEAF), x=22, y=-5, scale=0.85))
    return Hero(
        19, "Fern", "shoot", LEAF, FAIR, back=cape("#33884f") + quiver,
        mane=solid("M0-121Q44-114 41-72Q38-48 0-48Q-40-48-42-80Q-46-100-66-108Q-36-128 0-121Z",
                   LEAF),
        body=solid(TUNIC, "#e8dcae", belt()) + collar(LEAF),
        head=head(FAIR), eyes=eyes("#5fd68a", lashes=True),
        hat=fringe(hair, PARTED) + pointed_ears(FAIR)
        + path("M-38-88Q-34-122 2-120Q36-118 40-88Q22-106 4-106Q-18-106-38-88Z", "#66cc6c", 3.5)
        + path("M-18-108Q-30-124-16-138Q-4-124-18-108Z", "#d4f57a", 2.8)
        + puffs(hair, (-22, -56, 5.5), (-19, -47, 5), (-16, -39, 4), ink=2.8),
        weapon=group(bow, x=6), shot=props.arrow(LEAF))


def rambert():
    muzzle, plum = "#f0cfae", "#a0489a"
    horn = (ball(-36, -92, 17, TAN, ink=4)
            + line("M-22-98Q-42-108-45-92Q-44-80-34-84Q-30-92-37-93", width=3))
    lance = (props.shaft(0, plum, 12) + solid("M-11-10L0-80L11-10Z", WHITE,
             line("M-12-18L12-30M-12-38L12-50M-12-56L12-68", plum, 6), ink=3.2, depth=3)
             + rect(-15, -13, 30, 7, 3.5, GOLD, 3))
    return Hero(
        22, "Rambert", "swing", STEEL, COAL, back=cape(plum), legs=boots(COAL),
        mane=group(horn, x=-2, y=-4, flip=True),
        body=solid(STOUT, STEEL, path("M-8-54H18V0H-8Z", plum, 2.5), belt())
        + puffs(CREAM, (-18, -50, 8), (-5, -46, 8), (9, -46, 8), (21, -50, 7), ink=3),
        head=head(muzzle, None) + snout(CREAM, "#b5607a"), eyes=group(keen_eyes(GOLD), y=-2),
        hat=puffs(CREAM, (-20, -104, 12), (-4, -112, 14), (14, -108, 12), (25, -99, 8), (2, -99, 9))
        + horn, weapon=lance, shot=group(group(lance, y=36), turn=90, scale=0.65))


def bao():
    jade = "#35b08a"
    patches = (group(ellipse(0, 0, 9, 12, COAL, 0), x=x, y=-74, turn=turn)
               for x, turn in ((-3, 24), (25, -24)))
    launcher = (group(props.rocket(BLUE), x=27, y=-9)
                + solid("M-14-17H18L32-23Q37-9 32 5L18-1H-14Q-19-9-14-17Z", RED,
                        line("M-6-20V2M18-20V2", GOLD, 5), sparkle(7, -10, 6, GOLD), ink=3.2,
                        depth=3))
    return Hero(
        24, "Bao", "shoot", COAL, COAL, legs=boots(COAL),
        back=group(props.rocket(BLUE), x=-46, y=-44, turn=-125) + rod("M-36-30L-22-18", TAN, 14, 3),
        mane=mirrored(ball(-29, -102, 12, COAL)),
        body=solid(STOUT, jade, hem(GOLD), line("M-2-42H12M-2-32H12", GOLD, 3)),
        head=head(WHITE, None, *patches, shape=JOWLY) + snout(WHITE),
        eyes="".join(dots(WHITE, (x, -76, 4.6)) + dots(INK, (x + 1, -76, 2.9)) for x in (-1, 23)),
        hat=solid("M-19-104Q-18-125 1-125Q20-125 21-104Q0-99-19-104Z", RED,
                  line("M-20-106Q0-101 22-106", GOLD, 6), ink=3.5) + ball(1, -129, 5, GOLD, ink=3),
        weapon=launcher, shot=props.rocket())


def gourdon():
    coat, lit = "#6a4aa0", "#fff08a"
    ribs = line("M-14-108Q-34-78-14-48M14-108Q40-78 18-48", "#dd6a26", 3)
    mallet = (props.shaft(-34, bottom=12) + solid("M-18-58H20Q25-45 20-32H-18Q-23-45-18-58Z", TAN,
              line("M-11-58V-32M13-58V-32", "#7be08a", 5), ink=3.5, depth=4))
    return Hero(
        28, "Gourdon", "swing", coat, GOLD, back=scarf("#7be08a"), legs=boots(TAN),
        body=path("M-20-20L-24-6L-12-11L-6-4L2-11L12-4L16-11L26-7L20-20Z", GOLD, 2.5)
        + solid(TUNIC, coat, rect(4, -32, 12, 11, 1, ORANGE, 2)) + collar("#7be08a"),
        head=solid("M0-104Q40-114 40-78Q40-44 0-49Q-40-44-40-78Q-40-114 0-104Z", ORANGE, ribs)
        + path("M-12-67L-2-63L3-67L9-62L16-67L21-63L31-68Q26-53 9-53Q-6-53-12-67Z", lit, 2.5),
        eyes="".join(path(f"M{x - 10}-74l7-14l8 14Z", lit, 2.5) for x in EYES),
        hat=group(solid("M-20 0L-13-28L4-25L16-32L21 0Z", coat, line("M-22-6H22", "#7be08a", 7)),
                  solid("M-44 6Q0-12 44 2L34 7L30 4Q0 12-44 6Z", coat, ink=3.5), x=-6, y=-106,
                  turn=-10),
        weapon=group(mallet, turn=16), shot=group(props.pumpkin(), scale=0.8))


HEROES = (nivi, bonnie, momiji, sleet, morel, fern, rambert, bao, gourdon)
