"""The title picture and the seven pages of the opening story."""
from drawings.enemies import dungeons, ember, marsh, meadow
from drawings.heroes import epic, legend, normal, rare
from drawings.icons.things import lantern
from drawings.paint import CREAM, FLAME, ORANGE, RED, SLATE, WHITE, WOOD, at, shadow, slab, solid
from drawings.places import keep, props
from drawings.story.scenery import (DAWN, EVENING, MIDNIGHT, cloud, dimmed, far_keep, fireflies,
                                    firs, knoll, moon, page, rays, ridge, sky, watchers)
from ink import glow, line, rect, rod

HEROES = {draw.__name__: draw for rank in (normal, rare, epic, legend) for draw in rank.HEROES}


def hero(name, x=0, y=0, scale=1, flip=False):
    return at(x, y, scale, shadow(31), HEROES[name]().standing(0, 0, 1), flip=flip)


def creature(figure, x, y, scale):
    """Turned toward the middle of the page."""
    return at(x, y, scale, figure.still(grounded=figure.gait != "flyer"), flip=x > 360)


def manned_keep():
    return keep.whole(*(hero(name)
                        for name in ("ember", "fern", "torvald", "mittens", "pip", "lark")))


def cottage(x, y, scale):
    return at(x, y, scale, shadow(56), slab(16, -104, 16, 40, 3, SLATE),
              slab(-42, -56, 84, 58, 4, "#f3dcae"), solid("M-56-50L0-102L56-50Z", RED),
              slab(-28, -36, 22, 38, 5, WOOD), glow(18, -28, 40, FLAME),
              rect(7, -39, 22, 22, 4, "#ffe98a", 3))


def title():
    return page(sky(EVENING), cloud(90, 520, 1.3, "#ffc0b0"), cloud(640, 440, 1.1, "#e0a0c8"),
                rays(360, 500, 620, opacity=0.5), ridge("#8a5a9c", 680, 620, 720, 640, 690),
                ridge("#4f5a8c", 730, 780, 750, 720),
                firs("#34466e", (30, 800, 1.2), (96, 810, 0.8), (690, 790, 1.3), (625, 810, 0.8)),
                knoll("#4f9c62", 740), glow(360, 800, 380, FLAME, 0.4),
                at(360, 750, 1.6, manned_keep()), fireflies(480),
                creature(meadow.bat("side"), 90, 640, 1.1),
                creature(meadow.bat("side"), 630, 590, 0.9), creature(meadow.slime(), 80, 930, 1.3),
                creature(meadow.rat("side"), 630, 940, 1.3),
                firs("#1f3048", (10, 1200, 2.4), (715, 1220, 2.6)))


def bright_days():
    return page(sky(EVENING, 640), cloud(150, 300, 1.4, "#ffc0b0"), cloud(600, 210, 1, "#e0a0c8"),
                ridge("#9a6aa4", 520, 450, 530, 420, 500), far_keep(180, 440, 0.26),
                far_keep(540, 410, 0.26), ridge("#5f7f96", 590, 640, 560, 660, 600),
                far_keep(360, 550, 0.42), far_keep(690, 590, 0.36),
                ridge("#5aa56a", 740, 690, 790, 830, 780), far_keep(170, 690, 0.85),
                ridge("#6fba66", 900, 870, 840, 860), cottage(470, 860, 1.15),
                cottage(620, 910, 1.4), at(60, 930, 1.3, props.tree()),
                hero("barley", 230, 950, 0.95), hero("lark", 360, 955, 0.95, flip=True),
                fireflies(520))


def the_snuffer():
    return page(sky(MIDNIGHT), moon(330, 360, 240), cloud(110, 520, 1.6, "#6a5aa8"),
                cloud(640, 190, 1.2, "#6a5aa8"), at(300, 850, 3.5,
                                                    ember.snuffer().still()),
                ridge("#2c2c5c", 800, 850, 830, 790, 770), far_keep(600, 750, 0.95),
                ridge("#20244a", 900, 880, 930, 910), firs("#161836", (50, 940, 1.5),
                                                           (150, 950, 1)),
                creature(meadow.bat("front"), 90, 250, 1),
                creature(meadow.bat("front"), 610, 190, 0.8))


def the_last_light():
    return page(sky(MIDNIGHT, 640), moon(580, 170, 56), ridge("#34306c", 500, 430, 520, 410, 490),
                far_keep(180, 420, 0.28, lit=False), far_keep(540, 400, 0.28, lit=False),
                ridge("#2a2c5c", 570, 640, 660, 620, 560), far_keep(60, 570, 0.46, lit=False),
                far_keep(660, 560, 0.46, lit=False), knoll("#2f5560", 760),
                glow(360, 820, 260, FLAME, 0.35), far_keep(360, 800, 1.05),
                hero("pip", 394, 826, 0.6),
                firs("#161f3a", (40, 960, 1.9), (130, 990, 1.2), (680, 970, 2)))


def the_creatures():
    return page(
        sky(MIDNIGHT, 520), ridge("#2a2c5c", 400, 330, 400), far_keep(360, 320, 0.55),
        ridge("#2f4a5c", 470, 520, 500, 460),
        firs("#161f3a", (30, 520, 2.6), (140, 500, 1.6), (690, 520, 2.7), (580, 500, 1.5)),
        watchers((36, 400), (140, 450), (684, 380), (585, 460)), glow(360, 760, 420, "#9a5fe6",
                                                                      0.45),
        dimmed(creature(marsh.treant(), 590, 700, 1.4), creature(dungeons.guardian(), 110, 700,
                                                                 1.2)),
        creature(meadow.ogre(), 350, 790, 2.1), creature(meadow.bat("side"), 190, 330, 1.3),
        creature(marsh.ghost(), 540, 350, 1.5), creature(ember.skeleton(), 120, 830, 1.8),
        creature(marsh.toadstool(), 620, 850, 1.7), creature(meadow.rat("side"), 140, 950, 1.9),
        creature(meadow.slime(), 355, 950, 1.9), creature(meadow.snake("side"), 560, 960, 1.8))


def the_beacon():
    return page(sky(MIDNIGHT, 700), rays(520, 380, 760, opacity=0.6),
                ridge("#3c3878", 600, 580, 540, 460, 520), far_keep(520, 460, 0.5),
                ridge("#2f3868", 660, 620, 700, 640),
                line("M520 520Q620 600 480 660T440 900", "#b9a582", 14, opacity=0.5),
                firs("#222a52", (620, 760, 1.1), (690, 790, 1.5), (560, 790, 0.8)),
                ridge("#2f5560", 780, 800, 900, 960), at(60, 800, 2.2, dimmed(props.tree())),
                glow(260, 800, 240, FLAME, 0.25), hero("fern", 120, 890, 1.6),
                hero("torvald", 290, 940, 1.75), fireflies(420))


def the_band():
    steam = line("M-12-56Q-24-76-10-92M14-56Q2-80 18-104", WHITE, 5, opacity=0.5)
    supper = (glow(0, -20, 130, ORANGE, 0.5) + rod("M-30 2L30-6M-30-6L30 2", WOOD, 8, 3)
              + solid("M-32-48H32Q38-8 0-8Q-38-8-32-48Z", SLATE) + slab(-37, -54, 74, 11, 5, CREAM)
              + steam)
    return page(sky(EVENING, 560), ridge("#6a5a9c", 460, 400, 480, 420), knoll("#4f9c62", 440),
                far_keep(360, 420, 1.15), hero("orrin", 90, 680, 1.2), hero("posy", 230, 690, 1.2),
                hero("sigrid", 490, 690, 1.2, flip=True), hero("luna", 630, 680, 1.2, flip=True),
                at(360, 850, 1.4, supper), hero("ember", 70, 880, 1.45),
                hero("mittens", 650, 880, 1.45, flip=True), hero("pip", 205, 950, 1.6),
                hero("barley", 520, 950, 1.6, flip=True), fireflies(300))


def to_the_wall():
    parapet = "".join(slab(x, 900, 110, 130, 12, "#cfcbe0", ink=6) for x in range(-20, 720, 162))
    return page(sky(DAWN, 820, stars=12), rays(360, 300, 800, WHITE, 0.6),
                cloud(90, 520, 1.5, WHITE), cloud(650, 440, 1.2, WHITE),
                ridge("#b98aa8", 620, 570, 640, 580), rod("M360 400V700", SLATE, 22, 7),
                glow(360, 300, 280, FLAME), at(360, 280, 4.6, lantern()),
                slab(-20, 660, 760, 380, 10, "#c9975e", ink=6),
                hero("ember", 215, 710, 1.5, flip=True), hero("torvald", 500, 710, 1.5),
                hero("lark", 125, 915, 1.6, flip=True), hero("mittens", 595, 915, 1.6),
                hero("pip", 350, 920, 1.9), slab(-20, 960, 760, 340, 10, "#9a94b8", ink=6), parapet)


PAGES = (bright_days, the_snuffer, the_last_light, the_creatures, the_beacon, the_band, to_the_wall)


def files():
    yield "Art/Story/title.svg", title()
    for index, draw in enumerate(PAGES):
        yield f"Art/Story/page_{index}.svg", draw()
