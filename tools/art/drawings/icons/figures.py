"""The collectible statuettes and their display case."""
from drawings.enemies import desert, dungeons, ember, marsh, meadow, snow
from drawings.paint import BLUE, GOLD, GREEN, ICE, PURPLE, WHITE, WOOD, at, shine, solid, sparkle
from drawings.places import keep
from ink import ellipse, light, path, rect, svg

BOX = (-80, -80, 160, 160)
DOME = "M-72 66V-26Q-72-77 0-77Q72-77 72-26V66Z"


def statuette(colour, model, scale):
    plinth = (solid("M-48 50V62Q-46 74 0 74Q46 74 48 62V50Z", colour)
              + ellipse(0, 50, 48, 12, light(colour), 3.5) + rect(-13, 64, 26, 7, 2, GOLD, 2))
    return plinth + at(0, 52, scale, model)


def statuettes():
    """The colour of the plinth tells the collection: stage, growth or dungeon."""
    collections = {
        GREEN: {
            "rat": (meadow.rat("front"), 1.55),
            "ogre": (meadow.ogre(), 0.8),
            "pharaoh": (desert.pharaoh(), 0.8),
            "yeti": (snow.yeti(), 0.8),
            "dragon": (ember.dragon(), 0.72)
        },
        BLUE: {
            "slime": (meadow.slime(), 1.4),
            "penguin": (snow.penguin(), 1.4),
            "toadstool": (marsh.toadstool(), 1.45),
            "cactus": (desert.cactus(), 1.45)
        },
        PURPLE: {
            "mimic": (dungeons.mimic(), 0.76),
            "pigeon": (dungeons.pigeon(), 0.75),
            "guardian": (dungeons.guardian(), 0.75),
            "ghost": (marsh.ghost(), 1.35),
            "snuffer": (ember.snuffer(), 0.68)
        }
    }
    drawn = {
        name: statuette(colour, model.still(), scale)
        for colour, models in collections.items() for name, (model, scale) in models.items()
    }
    return {**drawn, "keep": statuette(BLUE, at(0, -96, 1, keep.whole()), 0.38)}


def files():
    for name, drawing in statuettes().items():
        yield f"Art/Figure/figure_{name}.svg", svg(BOX, drawing)
    yield "Art/Figure/case_back.svg", svg(BOX, path(DOME, ICE, 0, opacity=0.22))
    yield "Art/Figure/case_front.svg", svg(BOX, path(DOME, WHITE, 3, fill_opacity=0.1, stroke=ICE),
                                           shine("M-61 10V-24Q-60-52-36-62M-61 24V30", 5),
                                           sparkle(50, -44, 10), rect(-77, 65, 154, 12, 5, WOOD,
                                                                      3.5))
