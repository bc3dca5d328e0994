"""A glimpse of each place, with its master at the right, for the menus."""
from drawings.enemies import desert, dungeons, ember, marsh, meadow, snow
from drawings.icons import things
from drawings.paint import FLAME, LILAC, TEAL, WHITE, at, inside
from drawings.places import grounds, props
from ink import INK, glow, rect, svg, tag


def frame(height):
    return f"M16 0H624Q640 0 640 16V{height - 16}q0 16-16 16H16q-16 0-16-16V16Q0 0 16 0Z"


def banner(height, backdrop, subject):
    """640 wide. The left of the backdrop is darkened, so that it can be written on."""
    stops = (tag("stop", offset=offset, stop_color=INK, stop_opacity=alpha)
             for offset, alpha in ((0, 0.6), (0.65, 0)))
    return svg((0, 0, 640, height), tag("linearGradient", *stops, id="margin"),
               inside(frame(height), backdrop, rect(0, 0, 640, height, 0, "url(#margin)", 0),
                      subject))


def files():
    masters = {
        "bg01_green": meadow.ogre,
        "bg02_desert": desert.pharaoh,
        "bg06_snow": snow.yeti,
        "bg07_marsh": marsh.toad,
        "bg08_ember": ember.dragon,
        "bg04_dungeon_gold": dungeons.mimic,
        "bg03_floor": dungeons.pigeon,
        "bg05_dungeon_legacy": dungeons.guardian
    }
    dressing = {
        **props.obstacles(), "bg04_dungeon_gold": (things.heap(things.coin(), 4,
                                                               0.5), props.brazier()),
        "bg03_floor": (props.dummy(), at(0, -30, 1, things.potion())),
        "bg05_dungeon_legacy": (props.brazier(TEAL, WHITE), props.shards(LILAC))
    }
    for name, master in masters.items():
        left, right = dressing[name][:2]
        yield f"Art/Lobby/banner_{name}.svg", banner(
            200, at(490, 590, 1.8, grounds.GROUNDS[name]()),
            glow(490, 100, 170, FLAME, 0.5) + at(366, 160, 1, left) + at(604, 170, 0.95, right)
            + at(490, 186, 1.1,
                 master().still()))
