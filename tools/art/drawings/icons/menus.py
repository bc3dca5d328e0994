"""The icons of the bottom menu and of the buttons around the battle."""
from drawings.icons import things
from drawings.paint import (BLUE, CREAM, GOLD, IRON, LILAC, LIME, ORANGE, PINK, PURPLE, RED, SLATE,
                            STEEL, STONE, WHITE, WOOD, YELLOW, at, ball, both, dots, egg,
                            icon_files, shine, slab, solid, sparkle)
from ink import INK, circle, ellipse, group, line, path, rect, rod, star


def gate():
    joints = both(line("M28 10H17M26-13L15-6M11-27L6-15", SLATE, 2))
    return (solid("M-29 28V-3Q-29-29 0-29Q29-29 29-3V28Z", STONE, joints)
            + path("M-17 28V1Q-17-15 0-15Q17-15 17 1V28Z", "#6a3fd1", 3)
            + ellipse(0, 11, 10, 14, LILAC, 0) + sparkle(0, 10, 8))


def stall():
    return (slab(-24, -4, 48, 33, 4, "#f3dcae") + rect(-6, 10, 14, 19, 3, WOOD, 3)
            + solid("M-23-26H23L31-2Q21 9 10-2Q0 9-10-2Q-21 9-31-2Z", RED,
                    path("M-7-28H7L11 6H-11Z", WHITE, 0)))


def trophy():
    return (both(rod("M16-20H27Q29-2 12 1", GOLD, 3, 3)) + rect(-5, 4, 10, 16, 0, GOLD, 3.5)
            + solid("M-19-28H19Q22 9 0 10Q-22 9-19-28Z", GOLD) + slab(-17, 18, 34, 12, 3, WOOD)
            + star(0, -12, 10, 5, 5, WHITE, 0))


def cog():
    teeth = [group(rect(-7, -30, 14, 60, 3, IRON, 3.5), turn=turn) for turn in range(0, 180, 45)]
    return ("".join(teeth) + circle(0, 0, 22, IRON, 0) + ball(0, 0, 18, STEEL, ink=0)
            + circle(0, 0, 9, SLATE, 3.5))


def statuette():
    return (slab(-24, 17, 48, 13, 4, WOOD) + rect(-9, 21, 18, 5, 2, GOLD, 0)
            + path("M-22 17V-8Q-22-31 0-31Q22-31 22-8V17Z", "#bfe6fa", 3.5)
            + solid("M-15 13Q-17-2-4-9L0-17Q20-1 15 13Q0 18-15 13Z", PURPLE, ink=2.5)
            + dots(WHITE, 3, (-4, 3), (6, 3)) + dots(INK, 1.5, (-3, 3),
                                                     (7, 3)) + shine("M-16-10Q-15-22-6-25"))


def moon():
    return (solid("M0-28A28 28 0 1 0 27 10Q-12 14 0-28Z", YELLOW)
            + line("M-20 3Q-16 8-11 5", INK, 2.5) + rod("M13-23H26L13-9H26", WHITE, 3, 2.5))


def circling(colour):
    half = rod("M-22-5Q-15-27 12-19", colour, 6, 3) + path("M17-31L27-8L4-9Z", colour, 3)
    return half + group(half, turn=180)


def menu_icons():
    return {
        "growth": things.arrow(),
        "hero": things.helm(),
        "dungeon": gate(),
        "inventory": things.bag(),
        "summon": things.orb(),
        "shop": stall(),
        "mail": slab(-30, -21, 60, 43, 6, CREAM) + line("M-27-17L0 5L27-17", INK, 3)
        + ball(0, 5, 7, RED, ink=2.5),
        "ranking": slab(-31, 6, 21, 23, 2, STEEL) + slab(10, 13, 21, 16, 2, ORANGE)
        + slab(-11, -5, 22, 34, 2, GOLD) + line("M-3 7L1 4V19", INK, 3.5)
        + at(0, -20, 0.48, things.crown()),
        "quest": things.scroll(line("M-12-11H12M-12-2H4M-12 7H-3", WOOD, 3))
        + at(14, 8, 0.55, things.tick()),
        "calendar": things.calendar(RED, things.tick()),
        "calendar_new": things.calendar(BLUE, things.big_star()),
        "options": cog(),
        "menu": "".join(slab(-26, y, 52, 12, 6, CREAM) for y in (-25, -6, 13)),
        "ads_buff": ball(0, 0, 28, PURPLE) + at(0, 0, 0.95, things.bolt()) + sparkle(-16, -14, 6),
        "deal_chart": slab(-28, 6, 16, 22, 3, BLUE) + slab(-8, -10, 16, 38, 3, YELLOW)
        + slab(12, -28, 16, 56, 3, RED) + at(-18, -17, 0.42, things.sword()),
        "figure": statuette(),
        "boss": things.skull(),
        "power_saving": moon(),
        "clock": things.clock(),
        "ads": things.television(),
        "stage_climb": solid("M-30 29V16H-12V4H6V-8H29V29Z", STONE)
        + rod("M13-10V-30", CREAM, 1, 2) + path("M14-32L32-25L14-17Z", RED, 3)
        + at(-15, -12, 0.5, things.arrow(), turn=45),
        "stage_repeat": circling(BLUE),
        "combat_power": group(things.sword(), flip=True) + things.sword(),
        "kill": things.skull(horns=False),
        "offline": at(-5, 0, 0.95, things.hourglass()) + at(18, 17, 0.52, things.coin()),
        "auto": circling(LIME) + at(0, 0, 0.42, things.bolt()),
        "profile": solid("M-26 29Q-26 5 0 5Q26 5 26 29Z", BLUE)
        + egg(0, -9, 20, 19, "#ffd9b8", path("M-22-6L-8-17L0-12L8-17L22-8V-30H-22Z", WOOD, 2.5))
        + dots(INK, 2.5, (-7, -5), (7, -5)) + line("M-3 2Q0 5 3 2", INK, 2),
        "sound": solid("M-29-10H-16L3-26V26L-16 10H-29Z", STEEL)
        + rod("M13-9Q19 0 13 9M22-19Q35 0 22 19", BLUE, 3, 2.5),
        "music": rod("M-9 18V-19L23-26V12M-9-13L23-20", PINK, 4, 3) + egg(-17, 20, 11, 9, PINK)
        + egg(15, 14, 11, 9, PINK),
        "language": ball(
            0, 0, 28, BLUE,
            path("M-24-20L-4-22L0-10L-12-2L-8 12L-18 8L-30-6Z"
                 "M12-8L28-10L24 14L10 24L5 6Z", LIME, 2)),
        "coupon": things.ticket(PINK, things.gift()),
        "notice": group(rect(-17, 6, 10, 20, 4, WOOD, 3),
                        solid("M-28-9H-12L20-25V25L-12 9H-28Z", RED), egg(20, 0, 8, 25, CREAM),
                        turn=-15),
        "info": ball(0, 0, 27, BLUE) + line("M0-2V14M0-14v.1", WHITE, 8),
        "battery": rect(22, -7, 9, 14, 3, STEEL, 3) + slab(-31, -17, 55, 34, 6, STEEL)
        + "".join(rect(x, -10, 12, 20, 2, LIME, 2) for x in (-24, -10, 4)),
        "trophy": trophy(),
        "gift": things.gift(),
        "lantern": at(0, 2, 0.95, things.lantern()),
    }


def sight(face, lines, centre):
    return (circle(0, 0, 32, face) + circle(0, 0, 16.5, "none", 0, stroke=lines, stroke_width=4.5)
            + line("M0-24V-12M0 24V12M-24 0H-12M24 0H12", lines, 4.5) + circle(0, 0, 4.5, centre, 0))


def files():
    yield from icon_files("Lobby/ui_icon_", menu_icons())
    yield from icon_files("Lobby/ui_button_deal_chart_range_", {
        "on": sight("#3f94f0", WHITE, "#ffd83a"),
        "off": sight("#39436e", "#aab3c9", "#aab3c9")
    })
    yield from icon_files(
        "Quest/ui_icon_quest_", {
            "daily": things.scroll(star(0, 0, 17, 11, 8, ORANGE, 2.5), circle(0, 0, 8, YELLOW,
                                                                              2.5)),
            "repeat": things.scroll(at(0, 0, 0.55, circling(BLUE))),
            "guide": things.scroll(at(0, 1, 0.55, things.lantern()))
        })
