"""The altar on which heroes are summoned, the night behind the results, and the cards' back."""
import random

from drawings.icons import things
from drawings.paint import YELLOW, at, both, dots, egg, inside, shine, slab, solid, sparkle
from ink import ellipse, glow, gradient, line, path, rect, svg

STONE = "#8f88bd"
FRAME = "M16 0H664q16 0 16 16V684q0 16-16 16H16Q0 700 0 684V16Q0 0 16 0Z"


def sky(width, height, *colours):
    return gradient("sky", *colours) + rect(0, 0, width, height, 0, "url(#sky)", 0)


def stars(width, top, bottom, count):
    chance = random.Random(7)
    places = [(chance.randrange(16, width - 16), chance.randrange(top, bottom))
              for _ in range(count)]
    return (dots("#9c8fe0", 1.6, *places[count // 5:])
            + "".join(sparkle(x, y, 4 + x % 5, "#ffeeb0") for x, y in places[:count // 5]))


def pillar():
    """With its lantern, to the right of the origin."""
    return at(282, 0, 1,
              slab(-24, -190, 48, 190, 6, STONE, line("M-24-130H24M-24-66H24M0-130V-66", "#6f68a0", 3)),
              slab(-33, -206, 66, 24, 7, "#aaa4d6"), slab(-33, -14, 66, 26, 7, "#aaa4d6"),
              glow(0, -248, 84, "#ffe07a", 0.7),
              at(0, -244, 1.25, things.lantern()))


def dais():
    runes = "".join(sparkle(x, y, 9, "#ffe07a") for x, y in
                    ((-236, 12), (-130, 52), (0, 64), (130, 52), (236, 12)))
    return (egg(0, 34, 322, 104, "#5d5690", ink=4) + egg(0, 10, 296, 96, STONE, ink=4, depth=18)
            + ellipse(0, -2, 214, 54, "#ffe07a", 0, opacity=0.9)
            + ellipse(0, -2, 207, 50, "#7a5fc8", 0) + ellipse(0, -2, 150, 34, "#c9a4ff", 0, opacity=0.6)
            + runes)


def altar():
    return svg((0, 0, 680, 700), inside(
        FRAME, sky(680, 700, "#241a5c", "#5a34a8", "#e07aa8", "#ffb27a"), stars(680, 110, 380, 50),
        path("M0 450Q90 380 190 440T400 430T680 420V700H0Z", "#5b3c94", 0),
        path("M0 500Q160 450 340 490T680 480V700H0Z", "#37296b", 0),
        at(340, 510, 1, both(pillar())), at(340, 540, 1, dais())))


def night():
    return svg((0, 0, 720, 1280), sky(720, 1280, "#141234", "#2a1f5e", "#472a80"),
               stars(720, 130, 1000, 90),
               path("M0 1080Q120 1000 260 1060T520 1050T720 1030V1280H0Z", "#2b1f5c", 0),
               path("M0 1140Q200 1080 380 1130T720 1110V1280H0Z", "#1a1640", 0))


def card_back():
    return svg((0, 0, 104, 132), slab(2, 2, 100, 128, 15, "#4b3f9e"),
               line("M20 11H84Q93 11 93 20V109Q93 118 84 118H20Q11 118 11 109V20Q11 11 20 11Z",
                    YELLOW, 2),
               solid("M52 26L84 65L52 104L20 65Z", "#372d7d", ink=0, depth=0),
               at(52, 66, 0.8, things.lantern()), sparkle(24, 25, 6, YELLOW),
               sparkle(80, 105, 6, YELLOW), shine("M60 6H84", 2))


def files():
    yield "Art/Summon/altar.svg", altar()
    yield "Art/Summon/night.svg", night()
    yield "Art/Summon/card_back.svg", card_back()
