"""The legendary heroes: every one carries a light of its own."""
from ink import INK, circle, ellipse, glow, group, line, path, rect, rod, star

from . import props
from .anatomy import (BLUNT, EYES, PARTED, ROBE, SWEPT, TUNIC, belt, boots, cape, collar, eyes,
                      fringe, happy_eyes, head, hem)
from .hero import Hero
from .materials import (AQUA, BONE, BRASS, BROWN, COAL, DARK, FAIR, GOLD, ICE, IRON, NAVY, ORANGE,
                        PEACH, PINK, RED, STEEL, WHITE, dots, gleam, mirrored, oval, puffs, solid,
                        sparkle)


def orrin():
    night = "#4a55c4"
    beard = (solid("M-30-72Q-34-42-10-32Q2-24 2-12Q38-34 34-72Q22-62 12-67Q-6-58-30-72Z", WHITE,
                   ink=3.5)
             + mirrored(path("M11-66Q-2-68-10-53Q6-51 11-60Z", WHITE, 2.5), about=11)
             + ellipse(11, -67, 5, 4.2, "#f7a58c", 2.2))
    orrery = (glow(3, -62, 30, "#ffe98a")
              + group(line(oval(0, 0, 21, 8), ICE, 2.5), x=3, y=-60, turn=-25)
              + star(3, -61, 15, 7.5, 5, GOLD, 3) + circle(22, -69, 3.5, PINK, 2))
    return Hero(
        20, "Orrin", "cast", night, PEACH, back=cape(NAVY),
        body=solid(ROBE, night, hem(GOLD, -8), sparkle(-14, -20, 5, GOLD),
                   sparkle(20, -20, 4, GOLD)),
        head=head(PEACH, None) + beard,
        eyes=group(happy_eyes(), y=1) + line(oval(22, -75, 8, 8), GOLD, 2.5),
        hat=solid("M-32-96Q-20-130-4-160Q20-130 33-96Z", night, sparkle(-12, -116, 5, GOLD),
                  sparkle(-2, -140, 5, GOLD), group(props.crescent(GOLD), x=10, y=-119, scale=0.45))
        + rod("M-34-93Q0-104 35-93", GOLD, 7, 3.5) + star(-4, -161, 8, 4, 5, GOLD, 2.5)
        + puffs(WHITE, (-33, -80, 7), (-34, -69, 6), ink=3),
        weapon=props.shaft(-48, GOLD) + orrery,
        shot=props.comet("#8f9bff", star(0, 0, 11, 5.5, 5, GOLD, 2)))


def aurelia():
    scarlet = "#ee4444"
    wing = ("M-14-46Q-44-56-58-100Q-72-84-66-68L-84-78Q-86-56-70-48"
            "L-86-46Q-78-28-58-30L-66-18Q-30-14-14-30Z")
    blade = (glow(0, -44, 32, "#ffb030")
             + path("M-7-12Q-16-28-8-38Q-14-54 0-80Q4-62 11-56Q7-46 13-38Q12-24 7-12Z", ORANGE, 3)
             + path("M-3-12V-46L0-60L4-46V-12Z", "#fff6c8", 0) + props.shaft(-6, GOLD, 9)
             + path("M-17-20L0-13L17-20Q12-5 0-6Q-12-5-17-20Z", GOLD, 3))
    return Hero(
        21, "Aurelia", "swing", GOLD, BROWN, legs=boots(GOLD),
        back=solid(wing, ORANGE, line("M-20-38L-58-76M-20-36L-68-56M-20-34L-62-38", GOLD, 6),
                   ink=3.5),
        mane=solid("M-10-110Q-34-134-50-128Q-42-122-44-114Q-54-100-44-82Q-52-60-36-46L-16-54H26"
                   "Q44-52 38-84Z", scarlet),
        body=solid(ROBE, WHITE, hem(scarlet, -8), path("M-24-56H24V-32L4-22L-24-32Z", GOLD, 2.5))
        + star(4, -38, 7, 5, 2, scarlet, 2),
        head=head(BROWN, "smirk"), eyes=eyes(GOLD, lashes=True),
        hat=fringe(scarlet, PARTED) + line("M-26-92Q-22-102-12-104", ORANGE, 3.5)
        + solid("M-22-104L-30-128L-12-118L-10-136L0-124L7-146L14-123L25-134L24-116L37-122L29-100"
                "Q4-110-22-104Z", GOLD, ink=3.2, depth=4) + star(6, -116, 8, 5, 2, scarlet, 2),
        weapon=blade, shot=glow(4, 0, 26, "#ffb030") + props.crescent("#ffb030"))


def volta():
    storm, yellow = "#7358c9", "#ffe94a"
    return Hero(
        23, "Volta", "cast", storm, DARK,
        legs=puffs("#e4e2fa", (-22, -6, 8), (-8, -6, 10), (9, -6, 10), (23, -6, 8), ink=3.5),
        back=path("M-16-50L-50-54L-42-42L-68-30L-34-26L-38-36L-16-36Z", yellow, 3.2),
        mane=puffs("#e4e2fa", (-38, -72, 13), (-42, -94, 16), (-26, -116, 17), (0, -124, 18),
                   (24, -114, 16), (34, -94, 11)),
        body=solid(TUNIC, storm, line("M-26-22L-14-16L-6-24L4-15L12-24L26-17", yellow, 4))
        + collar(yellow),
        head=head(DARK, "grin"), eyes=eyes(yellow, lashes=True),
        hat=puffs("#f6f5ff", (-26, -92, 9), (-12, -101, 11), (6, -103, 11), (23, -99, 9), ink=3)
        + group(props.zap(), x=-28, y=-112, turn=-20, scale=0.7)
        + group(props.zap(), x=-29, y=-60, scale=0.4),
        weapon=props.shaft(-40, STEEL) + glow(6, -58, 30, yellow) + group(props.zap(), x=5, y=-58),
        shot=glow(0, 0, 24, yellow) + group(props.zap(), turn=-108, scale=1.15))


def cairn():
    stone, moss, rune = "#a5a9c2", "#74c25a", "#6ff6ff"
    hammer = (props.shaft(-30, IRON, 12) + glow(2, -46, 30, rune, 0.7)
              + solid("M-19-58L-14-62H17L23-57V-36L17-31H-14L-19-35Z", "#7d82a6",
                      line("M-11-62V-31M15-62V-31", GOLD, 4), star(2, -46, 11, 6, 2, rune, 2)))
    return Hero(
        25, "Cairn", "swing", stone, stone, legs=mirrored(rect(-25, -17, 21, 18, 5, IRON)),
        back=group(props.rock(stone, rune), x=-56, y=-84, turn=-15, scale=0.55),
        body=solid("M-30-56H30L35-30L22-10H-22L-35-30Z", stone, line("M18-12L15-22L22-28", INK, 2))
        + glow(4, -32, 16, rune) + star(4, -32, 10, 7, 2, rune, 2.5),
        shield=group(props.rock(), x=-35, y=-24, scale=0.8)
        + group(props.rock(), x=-34, y=-46, turn=70),
        head=solid("M-34-96L-20-110H24L36-94L34-60L20-50H-22L-36-62Z", stone,
                   line("M-34-72L-24-70L-20-60M4-60H20", INK, 2.5),
                   rect(-12, -86, 44, 19, 8, COAL, 0)),
        eyes="".join(glow(x, -76, 10, rune) + rect(x - 4, -81, 8, 10, 3, rune, 0) for x in EYES),
        hat=group(props.shard(rune), x=-20, y=-122, turn=-110, scale=0.8)
        + group(props.shard(rune), x=-4, y=-127, turn=-86)
        + solid("M-38-94Q-32-116 0-115Q32-116 38-96Q30-88 22-97Q12-90 4-98Q-8-88-16-95Q-28-80-38-94Z",
                moss, ink=3.2, depth=4) + star(20, -112, 8, 4.5, 5, PINK, 2)
        + dots(GOLD, (20, -112, 2.4)),
        weapon=group(hammer, turn=14), shot=group(props.rock(stone, rune), scale=0.85))


def marin():
    hair = "#3fd0dc"
    gun = (group(props.harpoon(), x=34, y=-10) + path("M-18 4L-16-14H30V-4L-4-2L-10 8Z", NAVY, 3.2)
           + rect(6, -25, 20, 8, 3, GOLD, 2.8) + line("M24-13V-5", GOLD, 4)
           + circle(15, 2, 7, GOLD, 2.8) + dots(INK, (15, 2, 2)))
    anchor = line("M9-122V-108M4-118H14M2-112Q9-103 16-112", GOLD, 2.8)
    return Hero(
        27, "Marin", "shoot", NAVY, FAIR, back=cape(NAVY), legs=boots(WHITE),
        mane=solid("M-26-100Q-56-98-54-68Q-54-54-68-56Q-62-34-42-42Q-30-40-18-54H26Q44-52 36-86Z",
                   hair,
                   line("M-44-84Q-42-58-54-48", WHITE, 3, opacity=0.7)),
        body=solid(TUNIC, WHITE, hem(NAVY, -15), path("M-22-54H24L4-34Z", NAVY, 0))
        + path("M4-40L-4-26H11Z", RED, 2.2) + rect(-30, -53, 17, 8, 4, GOLD, 2.8),
        head=head(FAIR, "smirk"), eyes=eyes("#3f94f0", lashes=True),
        hat=fringe(hair, SWEPT)
        + solid("M-31-98L-44-114Q0-144 44-120L33-98Z", WHITE, circle(9, -114, 11, NAVY, 0), anchor)
        + rod("M-30-98H31", NAVY, 5, 3) + path("M0-97H34Q46-92 44-88Q18-86 0-97Z", GOLD, 3),
        weapon=gun, shot=props.harpoon())


def luna():
    fur, lilac = "#fbf6ff", "#b08cf0"
    ears = (solid("M2-104Q-4-150 16-162Q34-144 22-102Z", fur)
            + line("M12-112Q12-134 16-146", PINK, 7)
            + solid("M-26-98Q-34-122-34-132Q-46-124-58-122Q-50-152-26-150Q-10-136-6-104Z", fur)
            + line("M-17-110L-24-134", PINK, 7))
    return Hero(
        29, "Luna", "swing", lilac, fur, legs=boots(fur), mane=ears,
        back=rod("M-16-48Q-44-66-50-46Q-52-30-66-36", "#ffe98a", 4, 2.8)
        + puffs(fur, (-34, -18, 8)),
        body=solid(ROBE, lilac, hem(NAVY, -9), line("M-10-54L6-36L16-54", WHITE, 4), belt(NAVY)),
        head=head(fur, "cat"), eyes=eyes("#ff5f9a", lashes=True),
        hat=line("M-32-90Q0-102 32-92", lilac, 4)
        + group(props.crescent(GOLD), x=10, y=-100, turn=90,
                                                         scale=0.48),
        weapon=props.shaft(-34, STEEL, 22) + glow(0, -50, 30, "#d6c2ff")
        + group(props.crescent("#ffe98a"), x=0, y=-54, turn=62, scale=1.2)
        + circle(0, -30, 4.5, lilac, 2.5) + sparkle(-3, -62, 7),
        shot=glow(4, 0, 24, "#d6c2ff") + group(props.crescent("#ffe98a"), scale=0.9))


def rattle():
    royal, soul = "#7a3fd1", "#7dffb0"
    skull = "M-34-78Q-34-108 0-108Q35-108 35-78Q35-66 27-62V-50H-12V-58Q-34-60-34-78Z"
    crown = (solid("M-24 0L-29-27L-13-14L0-32L13-14L29-27L24 0Z", GOLD, ink=3.5, depth=4)
             + circle(0, -10, 4.5, soul, 2) + dots(RED, (-15, -6, 2.6), (15, -6, 2.6)))
    return Hero(
        30, "Rattle", "swing", IRON, BONE, back=cape(royal), legs=boots(IRON),
        body=solid(TUNIC, COAL, line("M6-48V-24M-4-38H17M-2-31H15", BONE, 3.5), hem(royal, -15))
        + puffs(WHITE, (-19, -51, 7), (-7, -48, 6), (7, -48, 6), (20, -51, 6), ink=3),
        head=solid(skull, BONE, line("M-26-96L-18-90L-20-82", INK, 2))
        + dots(INK, (-2, -76, 9.5), (22, -76, 8.5)) + path("M11-69L8-63H14Z", INK, 1.5)
        + line("M-2-57V-51M6-57V-51M14-57V-51M21-57V-51", width=2.2),
        eyes="".join(glow(x, -76, 9, soul) + dots(soul, (x, -76, 3.6)) for x in (-1, 23)),
        hat=group(crown, x=-5, y=-101, turn=-10),
        shield=group(props.round_shield(royal, emblem=group(props.skull(), scale=0.6)), x=-23,
                     y=-28),
        weapon=glow(0, -38, 28, soul, 0.7) + props.sword("#b8ffd6", 62, 7),
        shot=props.comet("#5fe89a", group(props.skull(), scale=0.65)))


def cog():
    key = rod("M-20-36H-44", GOLD, 4, 3) + puffs(GOLD, (-50, -45, 7), (-50, -29, 7), ink=3)
    gun = (rect(-14, -18, 28, 18, 6, IRON, 3.2) + rod("M14-9H38", COAL, 5, 3)
           + glow(44, -9, 18, AQUA)
           + "".join(ellipse(x, -9, 3.5, r, AQUA, 2.5) for x, r in ((19, 12), (28, 10)))
           + circle(42, -9, 6, "#d8ffff", 2.8))
    return Hero(
        31, "Cog", "shoot", RED, STEEL, legs=boots(COAL),
        back=key + dots(INK, (-51, -45, 2.6), (-51, -29, 2.6)),
        body=solid(TUNIC, RED, line("M-16-52L22-20M18-52L-20-20", WHITE, 4.5), belt(COAL, AQUA)),
        head=solid("M-33-90Q-33-104-18-104H20Q35-104 35-90V-64Q35-50 20-50H-18Q-33-50-33-64Z",
                   BRASS,
                   rect(-13, -88, 44, 24, 10, "#22304f", 2.5),
                   line("M2-59V-54M9-59V-54M16-59V-54", INK, 2))
        + star(-30, -74, 13, 9.5, 8, STEEL, 2.5) + dots(INK, (-30, -74, 3.5)),
        eyes="".join(glow(x, -76, 10, AQUA) + ellipse(x, -76, 4, 6, "#aaffff", 0) for x in (0, 19)),
        hat=rod("M4-136V-148", STEEL, 2.5, 2.5) + glow(4, -153, 15, AQUA)
        + circle(4, -153, 6, AQUA, 3)
        + solid("M-25-101L-29-134Q0-142 31-134L27-101Z", NAVY,
                line("M-30-131Q0-139 32-131", GOLD, 5))
        + star(7, -118, 10, 7, 8, GOLD, 2) + path("M-28-104H30L42-95H-28Z", COAL, 3),
        weapon=gun, shot=glow(0, 0, 22, AQUA) + rect(-22, -5, 44, 10, 5, AQUA, 2.5)
        + gleam("M-8 0H16"))


def ember():
    red, hair = "#e2553f", "#ffb347"
    return Hero(
        32, "Ember", "cast", red, PEACH, back=cape("#8f2f4a"),
        mane=solid("M-30-94Q-52-80-46-62L-58-62Q-52-42-32-42L-18-54H26Q42-50 36-90Z", hair,
                   line("M-60-52Q-40-38-20-48", "#ff7a2e", 14)),
        body=solid(ROBE, red, path("M-32-6L-20-20L-12-9L-2-22L6-9L16-21L32-6V4H-32Z", GOLD, 0))
        + collar("#8f2f4a") + circle(5, -42, 4.5, GOLD, 2.2),
        head=head(PEACH, "open"), eyes=eyes("#ff7a2e", lashes=True),
        hat=fringe(hair, BLUNT)
        + solid("M-28-100Q-22-134-4-146Q-22-150-42-136Q-22-170 10-154Q24-136 30-100Z", red,
                line("M-30-110H32", GOLD, 10))
        + solid("M-58-90Q0-120 54-95Q0-86-58-90Z", "#c8413f", depth=3) + gleam("M8-142L15-126")
        + group(props.flame(), x=-45, y=-128, scale=0.5),
        weapon=props.shaft(-38) + glow(5, -54, 32, "#ff8a2a") + group(props.flame(), x=4, y=-54)
        + path("M-10-44Q2-26 14-44Q2-38-10-44Z", GOLD, 2.8),
        shot=props.comet("#ff7a2e"))


HEROES = (orrin, aurelia, volta, cairn, marin, luna, rattle, cog, ember)
