"""The shop's wares, its labels, and the banners of its packages and of the summons."""
from drawings.heroes import legend, normal
from drawings.icons import artifacts, equipment, figures, things
from drawings.icons.goods import cauldron, currencies
from drawings.icons.things import bag, chest, coin, gem, gift, heap, open_chest
from drawings.paint import (BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW, at,
                            both, shadow, shine, slab, solid, sparkle)
from drawings.places.banners import banner
from drawings.story.scenery import rays
from ink import glow, gradient, light, path, rect, shade, star, svg

GLINTS = sparkle(-56, -46, 11, YELLOW, 2.5) + sparkle(58, -30, 8, WHITE, 2.5)


def flanked(middle, left, right=None):
    """One big thing with two small ones at its foot."""
    return (shadow(62, y=56) + at(0, 0, 1.8, middle) + at(-48, 42, 0.8, left, turn=-14)
            + at(48, 42, 0.8, right or left, turn=14))


def piled(thing, rows, scale):
    return shadow(62, y=52) + at(0, 58, 1, heap(thing, rows, scale))


def hoard(colour, thing):
    return open_chest(colour, at(0, 9, 1, heap(thing, 3, 0.36)))


def fan(*cards):
    return "".join(
        at(side * 26, side * 24, 1.45, card, turn=side * 12)
        for side, card in zip((-1, 0, 1), cards))


def gear(job, slot, rank):
    return equipment.SLOTS[slot](job, equipment.Finish(*equipment.PALETTES[job][rank], rank))


def emptied(colour):
    return (shadow(62, y=56) + path("M-42-2L-30-20H30L42-2Z", shade(colour, 0.6))
            + both(solid("M42-2L66-22L54-38L30-20Z", shade(colour, 0.15)))
            + slab(-42, -2, 84, 58, 5, shade(colour, 0.3),
                   rect(-8, -6, 16, 70, 0, shade(YELLOW, 0.3), 3)))


def wares():
    goods, relics = currencies(), artifacts.wonders()
    tickets = [goods[f"gacha_{kind}_ticket"] for kind in ("arti", "equip_normal", "char")]
    return {
        "dia_1": piled(gem(), 2, 0.95),
        "dia_2": piled(gem(), 3, 0.85),
        "dia_3": flanked(bag(BLUE, gem()), gem()),
        "dia_4": flanked(hoard(WOOD, gem()), gem()),
        "dia_5": flanked(hoard(PURPLE, gem()), gem(), gem(PINK)) + GLINTS,
        "dia_6": glow(0, 0, 80, YELLOW) + at(0, -22, 1.55, hoard(RED, gem()))
        + at(0, 0, 0.9, things.crown()) + both(at(38, 70, 1, heap(gem(), 3, 0.5)))
        + at(0, 46, 0.85, gem(PINK)) + GLINTS,
        "gold_1": piled(coin(), 3, 0.85),
        "gold_2": flanked(bag(badge=coin()), coin()),
        "gold_3": flanked(hoard(RED, coin()), coin()) + GLINTS,
        "exp": flanked(cauldron(), things.potion()),
        "tickets": fan(*[tickets[2]] * 3) + GLINTS,
        "equip": flanked(gear("tanker", "helmet", 1), tickets[1], goods["equip_exp"]),
        "arti": flanked(relics["chalice"], tickets[0]),
        "keys": "".join(
            at(x, 0, 1.55, key(), turn=45 - x // 3)
            for x, key in ((-42, things.exp_key), (42, things.relic_key), (0, things.gold_key))),
        "dice": flanked(things.die(), things.die(YELLOW), things.die(PINK, WHITE)),
        "daily": flanked(things.calendar(GREEN, star(0, 0, 32, 20, 8, ORANGE)), gem(), coin()),
        "weekly": flanked(things.calendar(BLUE, things.big_star()), gem(), tickets[2]),
        "monthly": flanked(things.calendar(PURPLE, things.crown()), gem(), chest(RED)) + GLINTS,
        "free_currency": flanked(gift(BLUE), gem()) + GLINTS,
        "free_currency_soldout": emptied(BLUE),
        "free_daily_week": flanked(gift(GREEN), coin(), things.potion()) + GLINTS,
        "free_daily_week_soldout": emptied(GREEN),
    }


def showcase(colour, *subject):
    backdrop = (gradient("cloth", light(colour, 0.15), shade(colour, 0.35))
                + rect(0, 0, 640, 240, 0, "url(#cloth)", 0) + rays(490, 120, 420, WHITE, 0.45)
                + glow(490, 120, 150, WHITE, 0.5))
    return banner(
        240, backdrop,
        at(490, 118, 1.4, *subject, sparkle(-84, -56, 9), sparkle(88, -60, 7), sparkle(-104, 8, 5)))


def showcases():
    goods, relics, models = currencies(), artifacts.wonders(), figures.statuettes()
    ticket = goods["gacha_char_ticket"]
    return {
        "Shop/shop_package_1": showcase(TEAL, flanked(things.no_ads(), gem(), things.bolt())),
        "Shop/shop_package_2": showcase(GREEN, at(62, -22, 0.9, things.arrow()),
                                        flanked(bag(badge=coin()), things.potion(), gem())),
        "Shop/shop_package_3": showcase(BLUE,
                                        normal.lark().standing(-50, 52, 0.8),
                                        normal.mittens().standing(46, 52, 0.8),
                                        at(-24, 58, 0.85, ticket), at(28, 58, 0.85, ticket,
                                                                      turn=26)),
        "Shop/shop_package_4": showcase(ORANGE,
                                        legend.aurelia().standing(14, 58, 0.9),
                                        at(-60, 42, 1.1, hoard(RED, gem())),
                                        at(68, 52, 0.75, goods["char_piece_legend_empty"])),
        "Shop/shop_package_5": showcase(
            RED,
            flanked(gear("melee", "helmet", 3), goods["equip_exp"],
                    goods["gacha_equip_rare_ticket"])),
        "Shop/shop_package_6": showcase(
            PURPLE, flanked(relics["moon"], things.die(), goods["gacha_arti_ticket"])),
        "Shop/shop_package_figure": showcase(PINK, at(-62, 16, 0.58, models["penguin"]),
                                             at(62, 16, 0.58, models["slime"]),
                                             at(0, 2, 0.85, models["ogre"]),
                                             at(48, 60, 0.6, goods["figure_coin"])),
        "Summon/summon_equip_normal": showcase(BLUE, at(0, 34, 1.8, things.anvil()),
                                               at(4, -26, 1.2, gear("tanker", "helmet", 1)),
                                               at(-66, -18, 0.8, gear("ranged", "boots", 1)),
                                               at(68, -16, 0.8, gear("melee", "glove", 1))),
        "Summon/summon_equip_rare": showcase(ORANGE, at(0, 0, 1.9, gear("tanker", "armor", 3)),
                                             at(-72, 40, 0.9, gear("supporter", "helmet", 3)),
                                             at(72, 40, 0.9, gear("ranged", "boots", 2))),
        "Summon/summon_arti": showcase(PURPLE,
                                       flanked(relics["chalice"], relics["moon"], relics["crown"])),
    }


def files():
    for name, drawing in wares().items():
        yield f"Art/Shop/shop_{name}.svg", svg((-80, -80, 160, 160), drawing)
    for name, picture in showcases().items():
        yield f"Art/{name}.svg", picture
    for name, colour in {"free": GREEN, "hot": RED, "sale": PURPLE}.items():
        yield f"Art/Shop/ui_icon_{name}_tag.svg", svg(
            (0, 0, 96, 44), solid("M9 3H93L84 22L93 41H9Q3 41 3 35V9Q3 3 9 3Z", colour),
            shine("M11 9H60", 2.5))
    for name, colour in {"green": GREEN, "red": RED}.items():
        yield f"Art/Shop/ui_icon_shop_sale_{name}.svg", svg((-48, -48, 96, 96),
                                                            star(0, 0, 45, 37, 14, colour),
                                                            star(0, 0, 36, 31, 14,
                                                                 light(colour, 0.15), 0))
