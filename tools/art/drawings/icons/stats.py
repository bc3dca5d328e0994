"""Stats, jobs, stars, grades, buffs and medals."""
from drawings.icons import things
from drawings.paint import (BLUE, COPPER, CREAM, GOLD, GREEN, ICE, IRON, LILAC, LIME, ORANGE,
                            PURPLE, RED, SLATE, STEEL, TEAL, WHITE, YELLOW, at, ball, both,
                            icon_files, solid, sparkle)
from ink import circle, glow, group, light, line, path, rod, star

GLYPHS = {
    "d": "M-8-13V13Q12 13 11 0Q12-13-8-13Z",
    "c": "M9-9C-14-24-16 24 9 9",
    "b": "M-8 0V-13C12-15 12 0-3 0C15-1 15 15-8 13Z",
    "a": "M-11 13L0-13L11 13M-6 6H6",
    "s": "M8-10C-8-20-15-3 0 0C15 3 8 20-9 10",
    "1": "M-6-7L2-13V13",
    "2": "M-8-7C-4-19 18-12 2 3L-8 12H9",
    "3": "M-8-10C8-20 14-1-2-1C17-1 9 21-9 10"
}


def glyph(name):
    return rod(GLYPHS[name], WHITE, 5, 2.5)


def target():
    return (ball(0, 0, 27, RED) + circle(0, 0, 18, WHITE, 0) + circle(0, 0, 10, RED, 0)
            + rod("M0 0L22-22", CREAM, 2, 2.5)
            + path("M15-15V-25L23-32L24-24L32-23L25-15Z", BLUE, 2.5))


def burst(colour):
    return star(0, 0, 32, 19, 9, colour, 3.5) + star(0, 0, 21, 12, 9, light(colour, 0.55), 0)


def raised(drawing):
    return at(-3, -2, 0.92, drawing) + at(20, 18, 0.45, things.arrow())


def spell():
    return raised(things.flame(PURPLE, ICE))


def badge(colour, emblem):
    return ball(0, 0, 31, colour, ink=4) + at(0, 0, 0.74, emblem)


def grade(letters, colour):
    plate = solid("M0-32L29-16V16L0 32L-29 16V-16Z", colour)
    if len(letters) == 1:
        return plate + glyph(letters)
    return plate + at(-10, 0, 0.9, glyph(letters[0])) + at(11, 0, 0.9, glyph(letters[1]))


def medal(place, metal, ribbon):
    return (both(solid("M2 10L16 33L20 23L30 23L16 2Z", ribbon, ink=3))
            + star(0, -5, 28, 24, 12, metal, 3.5) + circle(0, -5, 18, light(metal), 0)
            + at(0, -5, 0.85, glyph(place)))


def files():
    yield from icon_files(
        "Growth/ui_icon_", {
            "atk": things.sword(),
            "hp": things.heart(),
            "def": things.shield(),
            "atk_speed": things.bolt(),
            "atk_range": things.bow(),
            "crit_chance": target(),
            "crit_dmg": burst(ORANGE) + at(0, 0, 0.72, things.sword()),
            "enhanced_dmg": raised(things.sword(ICE)) + sparkle(-18, -18, 11, YELLOW, 2),
            "skill_dmg": spell(),
            "boss_dmg": raised(things.skull()),
            "growth_up": things.arrow(),
            "growth_down": group(things.arrow(RED), turn=180)
        })
    grades = {"d": IRON, "c": GREEN, "b": BLUE, "a": PURPLE, "s": GOLD, "ss": RED}
    yield from icon_files("Growth/ui_icon_unit_dice_",
                          {name: grade(name, colour)
                           for name, colour in grades.items()})
    yield from icon_files(
        "Growth/ui_button_", {
            "dice": things.die(IRON, SLATE),
            "dice_on": glow(0, 0, 36, YELLOW) + things.die() + sparkle(24, -24, 9, YELLOW, 2)
        })
    yield from icon_files(
        "Hero/ui_icon_class_", {
            "tanker": badge("#3f7fe0", things.shield(STEEL)),
            "melee": badge(RED, things.sword()),
            "ranged": badge(GREEN, things.bow()),
            "supporter": badge(
                PURPLE,
                both(solid("M10 8Q36 6 34-20Q22-8 10-10Z", WHITE))
                + at(0, 2, 0.75, things.heart("#ff9ec0"))),
            "all": badge(ORANGE, things.big_star(CREAM))
        })
    yield from icon_files(
        "Hero/ui_icon_star_", {
            "yellow": things.big_star("#ffd83a"),
            "red": things.big_star("#ff5d5d"),
            # A star still to earn is an empty socket, so that the earned ones stand out.
            "gray": things.empty_star()
        })
    yield from icon_files(
        "AdsBuff/ui_icon_buff_", {
            "SkillDamage": spell(),
            "BossDamage": raised(things.skull()),
            "SkillCoolDown": at(-3, 0, 0.92, things.clock(TEAL)) + at(21, 14, 0.58, things.bolt()),
            "StageGold": raised(things.coin()),
            "bonus": burst(LILAC) + at(0, 0, 0.66, things.crown())
            + line("M24-30v10m-5-5h10", LIME, 4)
        })
    yield from icon_files("Rank/ui_icon_ranking_", {
        "1": medal("1", GOLD, RED),
        "2": medal("2", "#c3cee6", BLUE),
        "3": medal("3", COPPER, GREEN)
    })
