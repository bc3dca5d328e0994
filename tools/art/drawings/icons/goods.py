"""Currencies, tickets, keys and boxes."""
from drawings.icons import things
from drawings.paint import (BLUE, COPPER, CREAM, GOLD, GREEN, ICE, IRON, LILAC, LIME, NIGHT, ORANGE,
                            PINK, PURPLE, RARITIES, RED, SLATE, STEEL, STONE, TEAL, WHITE, WOOD,
                            YELLOW, at, both, dots, egg, icon_files, shine, slab, solid, sparkle)
from ink import circle, glow, group, light, line, path, rect, rod, shade

TWINKLES = sparkle(-25, -24, 9, YELLOW, 2) + sparkle(27, -19, 7, WHITE, 2)


def ingot():
    return (solid("M-31 10L-23-5L12-21L25-15L31 2L-10 24Z", "#86b4e8")
            + path("M-23-5L12-21L25-15L-11 3Z", ICE, 2.5) + line("M-11 3L-10 23", SLATE, 2.5)
            + sparkle(16, -22, 10, WHITE, 2))


def crystals():
    shard = path("M-10 26L-13-14L0-31L13-14L10 26Z", "#ff7a66", 3.5) + path(
        "M0-27L-10-13L-8 24H0Z", "#ffc0a8", 0)
    return (both(at(16, 9, 0.65, shard, turn=28)) + shard
            + solid("M-24 30L-18 20L0 23L17 19L25 30Z", SLATE, depth=3))


def rune(colour, mark=""):
    return solid("M-12-31L15-29L30-10L28 17L10 31L-17 29L-30 10L-28-15Z", colour,
                 path("M-10-24L12-22L23-8L21 12L8 23L-14 21L-23 7L-21-12Z", shade(colour, 0.3), 0),
                 depth=3) + shine("M-24-13L-11-27", 2) + mark


def urn():
    return (both(rod("M12-16Q32-20 20 4", GOLD, 2, 3))
            + solid("M-14-28H14L9-15Q34 6 11 23L15 29H-15L-11 23Q-34 6-9-15Z", GOLD,
                    line("M-24 4H24", TEAL, 7)))


def cauldron():
    return (both(rect(11, 20, 9, 11, 3, SLATE, 3)) + egg(0, 6, 28, 21, SLATE)
            + solid("M-23-8Q-22-22-9-17Q0-28 10-18Q24-22 23-8Z", LIME)
            + slab(-30, -11, 60, 9, 4, IRON) + circle(-13, -28, 4, LIME, 2.5)
            + circle(17, -29, 3, LIME, 2.5) + at(0, 12, 0.34, things.big_star()))


def piece(colour):
    d = "M-24-16H-9C-19-37 15-37 5-16H19V-2C39-12 39 22 19 12V28H4C12 10-16 10-8 28H-24Z"
    return solid(d, colour) + shine("M-18 0V-10H-12") + sparkle(1, 0, 11)


def card(colour):
    return (group(slab(-22, -27, 40, 54, 6, shade(colour)), turn=-14)
            + group(slab(-18, -28, 42, 56, 6, colour), rect(-13, -23, 32, 44, 3, light(colour), 0),
                    at(3, 0, 0.55, things.helm()), turn=8))


def crate(colour, emblem, fine):
    trim, body = (GOLD, colour) if fine else (colour, "#c08a52")
    corners = both(path("M28-26H14L28-12ZM28 28H14L28 14Z", trim, 2.5))
    planks = line("M-28-8H28M-28 10H28", shade(body, 0.35), 2)
    return (slab(-28, -26, 56, 54, 4, body, planks, corners) + at(0, 1, 0.62, emblem) +
            (TWINKLES if fine else ""))


def currencies():
    return {
        "gold": things.coin(),
        "dia": things.gem(),
        "acc_exp": things.book(BLUE),
        "char_exp": things.potion(),
        "char_break_exp": crystals(),
        "equip_exp": ingot(),
        "arti_exp": solid("M-18-4Q-12-24 0-24Q12-24 18-4Z", LILAC,
                          dots(WHITE, 1.5, (-5, -15),
                               (6, -12))) + solid("M-18-2Q-36 29 0 29Q36 29 18-2Z", NIGHT)
        + slab(-23, -8, 46, 10, 5, PURPLE) + sparkle(0, 14, 9, LILAC) + TWINKLES,
        "dice": things.die(),
        "ad_remove": things.no_ads(),
        "summon_rune": rune(STONE, line("M-5 16V-17L10-8L-5 1L10 14", ICE, 4)),
        "figure_coin": things.coin(
            TEAL,
            rect(-13, 7, 26, 7, 2, GOLD, 2) + path("M-11 7Q-13-4-3-10L0-16Q15-3 11 7Z", PURPLE, 2)
            + dots(WHITE, 2, (-3, -1), (5, -1))),
        "gacha_char_ticket": things.ticket(YELLOW, things.helm()),
        "gacha_equip_normal_ticket": things.ticket(BLUE, things.anvil()),
        "gacha_equip_rare_ticket": things.ticket(RED, things.anvil()) + TWINKLES,
        "gacha_arti_ticket": things.ticket(PURPLE, urn()),
        "dungeon_gold_key": things.gold_key(),
        "dungeon_exp_key": things.exp_key(),
        "dungeon_arti_key": things.relic_key(),
        "gold_package": at(0, 2, 0.9, things.bag(badge=things.coin())),
        "gold_package_hour": things.bag(NIGHT, things.coin()) + at(-21, 22, 0.38, things.coin())
        + at(22, 19, 0.45, things.clock(RED)),
        "char_exp_package": both(at(15, 0, 0.62, things.potion(), turn=14))
        + at(0, 7, 0.75, things.potion()),
        "char_exp_package_hour": cauldron(),
        "char_piece_epic_empty": piece(RARITIES["epic"]),
        "char_piece_legend_empty": piece(RARITIES["legend"]),
        **{f"hero_amount_card_{name}": card(colour)
           for name, colour in RARITIES.items()},
    }


def boxes():
    spots = dots(WHITE, 2.5, (-15, 8), (-12, 20), (14, 6), (15, 19))
    stripes = line("M-30 14L0-10M-26 30L20-8M0 30L30 4", WHITE, 3, opacity=0.6)
    drawn = {
        "item_0": things.chest(WOOD, "#c9a06a"),
        "item_1": things.chest("#7a4a3c", COPPER),
        "item_2": things.chest(SLATE, STEEL),
        "item_3": things.chest(GREEN, CREAM, things.gem(TEAL)),
        "item_4": things.chest(RED, GOLD, things.gem(PINK)),
        "item_rare": things.chest(BLUE, GOLD, things.gem()) + TWINKLES,
        "item_acc_lv": things.gift(BLUE, WHITE) + at(19, 16, 0.5, things.arrow()),
        "quest_1": at(0, 4, 0.85, things.gift("#d9b382", CREAM)),
        "quest_2": things.gift(GREEN, CREAM),
        "quest_3": things.gift(TEAL, PINK, spots),
        "quest_4": things.gift(PURPLE, YELLOW, stripes),
        "quest_5": things.gift(GOLD, RED, spots) + TWINKLES,
        "char_epic": things.chest(PURPLE, LILAC, at(0, 0, 1.2, things.helm())),
        "char_legend": glow(0, 0, 36, YELLOW)
        + things.chest(ORANGE, YELLOW, at(0, 0, 1.2, things.helm(GOLD))) + TWINKLES,
    }
    jobs = {
        "": (SLATE, things.anvil()),
        "_tanker": (BLUE, things.shield(STEEL)),
        "_fighter": (RED, things.sword()),
        "_ranged": (GREEN, things.bow()),
        "_supporter": (PURPLE, things.heart(PINK))
    }
    for job, (colour, emblem) in jobs.items():
        drawn[f"equip{job}"] = crate(colour, emblem, fine=False)
        drawn[f"equip{job}_rare"] = crate(colour, emblem, fine=True)
    return drawn


def files():
    yield from icon_files("Goods/ui_icon_", currencies())
    yield from icon_files("Goods/ui_icon_box_", boxes())
    yield from icon_files("Summon/ui_frame_rune_",
                          {name: at(0, 0, 1.08, rune(colour))
                           for name, colour in RARITIES.items()})
