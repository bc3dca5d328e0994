"""The ground of each place, around a keep at the origin and as far as the camera sees."""
import random

from drawings.icons import things
from drawings.paint import FLAME, LILAC, ORANGE, TEAL, WHITE, at, both, dots, sparkle
from drawings.places import props
from ink import circle, ellipse, glow, gradient, light, line, path, rect, shade, svg, tag

BOX = LEFT, TOP, WIDTH, HEIGHT = -480, -800, 960, 2030
ROAD = "M10-820Q-50-420 10-200T0 200T-10 700T20 1260"


def scatter(drawing, count, seed, sizes=(0.8, 1.2), area=BOX):
    chance = random.Random(seed)
    return "".join(
        at(round(area[0] + chance.random() * area[2]), round(area[1]
                                                             + chance.random() * area[3]), sizes[0]
           + chance.random() * (sizes[1] - sizes[0]), drawing) for _ in range(count))


def soil(top, bottom):
    patches = (scatter(ellipse(0, 0, 80, 34, colour, 0, opacity=0.3), 26, seed, (0.6, 1.4))
               for seed, colour in enumerate((light(top, 0.16), shade(bottom, 0.08))))
    return gradient("soil", top, bottom) + rect(*BOX, 0, "url(#soil)", 0) + "".join(patches)


def road(colour, verge):
    pebbles = scatter(ellipse(0, 0, 5, 3, verge, 0), 46, 9, area=(-26, TOP, 40, HEIGHT))
    return (line(ROAD, verge, 96) + ellipse(0, 38, 194, 131, verge, 0) + line(ROAD, colour, 80)
            + ellipse(0, 38, 186, 123, colour, 0) + pebbles)


def dusk(colour, strength=0.5):
    """Lantern light in the middle, fading to `colour` far from it."""
    stops = (tag("stop", offset=offset, stop_color=colour, stop_opacity=alpha)
             for offset, alpha in ((0.4, 0), (1, strength)))
    return (tag("radialGradient", *stops, id="dusk", gradientUnits="userSpaceOnUse", cx=0, cy=60,
                r=640, gradientTransform="scale(1 1.7)") + rect(*BOX, 0, "url(#dusk)", 0)
            + glow(0, 0, 330, FLAME, 0.2))


def tuft(colour):
    return line("M-7 0L-10-9M0 0V-13M7 0L10-9", colour, 3.5)


def meadow():
    return (soil("#8fd062", "#62b356") + scatter(tuft("#55a850"), 130, 3)
            + scatter(props.flower(), 26, 4, (0.7, 1)) + scatter(props.flower("#ffd0dc"), 10, 5,
                                                                 (0.6, 0.9))
            + road("#e3cf94", "#c9b273") + dusk("#12352f"))


def desert():
    dune = path("M-110 10Q-40-34 10-20Q50 4 110 10Q30 18 0-8Q-40-10-110 10Z", "#d9a862", 0,
                opacity=0.5)
    return (soil("#f2d08a", "#e0b06c") + scatter(dune, 24, 6) + scatter(tuft("#b9a055"), 30, 7)
            + scatter(line("M-24 0q12-7 24 0t24 0M-12 10q12-7 24 0", "#d4a462", 3), 50, 8)
            + road("#d9a070", "#c48c5e") + dusk("#6a3030", 0.42))


def snowfield():
    bank = path("M-70 6Q-40-26-6-14Q30-28 70 6Q0-2-70 6Z", WHITE, 0, opacity=0.55)
    tracks = dots("#a9bfe0", 3, (0, 0), (10, -8), (16, 4), (27, -4), (33, 8))
    return (soil("#d6e6f7", "#b9d0ee") + scatter(bank, 34, 10) + scatter(tracks, 16, 11)
            + scatter(sparkle(0, 0, 6), 60, 12, (0.5, 1.2)) + scatter(tuft("#93aed0"), 30, 13)
            + road("#b4c2de", "#9fb0d4") + dusk("#2c3a80", 0.45))


def marsh():
    puddle = props.pool("#4a8c8c", line("M-18-4H2M-2 6H18", "#6fb0a8", 2))
    return (soil("#6aa578", "#4f8c72") + scatter(puddle, 22, 14, (1, 2.2))
            + scatter(tuft("#3f7a5e"), 110, 15) + road("#9c9470", "#7c7c5e") + dusk("#1c1c48", 0.6)
            + scatter(glow(0, 0, 12, "#e6ff8a", 0.5) + circle(0, 0, 2, "#f4ffc0", 0), 44, 16))


def wastes():
    crack = "M-44 4L-20-6L-4 6L18-4L44 2M-4 6L0 20M18-4L24-18"
    return (soil("#8c6870", "#70525f") + scatter(line(crack, "#624654", 3), 40, 17)
            + scatter(line(crack, "#a85a50", 8) + line(crack, "#e88a4e", 2.5), 16, 18)
            + road("#a08a8c", "#857078") + dusk("#38101e", 0.6)
            + scatter(circle(0, 0, 2, ORANGE, 0), 60, 19))


def paving(colour, width, height):
    chance = random.Random(width)
    tones = (colour, light(colour, 0.05), shade(colour, 0.05))
    stones = (rect(x - row % 2 * width // 2 + 2, y + 2, width - 4, height - 4, 6,
                   tones[int(chance.random() * len(tones))], 0)
              for row, y in enumerate(range(TOP, TOP + HEIGHT, height))
              for x in range(LEFT, LEFT + WIDTH + width, width))
    return rect(*BOX, 0, shade(colour, 0.16), 0) + "".join(stones)


def aisles(*furniture):
    """The furniture in turn down both sides of a hall."""
    return both(*(at(318, y, 1, furniture[index % len(furniture)])
                  for index, y in enumerate(range(-640, 1200, 210))))


def ring(fill, edge):
    return ellipse(0, 38, 200, 136, fill, 0) + ellipse(0, 38, 186, 123, "none", 0, stroke=edge,
                                                       stroke_width=5)


def vault():
    carpet = rect(-72, TOP, 144, HEIGHT, 0, "#9c4450", 0) + both(line("M60-800V1230", "#c98a58", 5))
    return (paving("#8c7468", 120, 80) + carpet + ring("#9c4450", "#c98a58")
            + scatter(ellipse(0, 0, 7, 5, "#d9ac54", 0), 80, 20) + dusk("#24142c", 0.7) + aisles(
                things.heap(things.coin(), 4, 0.5), props.brazier(),
                at(0, -30, 1.15,
                   things.open_chest("#9a6238", at(0, 12, 1, things.heap(things.coin(), 3))))))


def hall():
    mat = rect(-250, -560, 500, 1100, 24, "#6f9c78", 0) + rect(-234, -544, 468, 1068, 14, "none", 0,
                                                               stroke="#a9c9a0", stroke_width=5)
    marks = line("M-234-300H234M-234 300H234", "#86b088", 5) + circle(
        0, -300, 70, "none", 0, stroke="#86b088", stroke_width=5)
    books = "".join(
        at(x, y, 0.75, things.book(colour), turn=x)
        for x, y, colour in ((-14, -24, "#52a5f0"), (14, -18, "#e8505a")))
    return (paving("#b98c5e", 240, 44) + mat + marks + ring("#86b088", "#c4dcb4")
            + dusk("#2c1c30", 0.55) + aisles(props.dummy(), books, props.brazier()))


def shrine():
    runes = "".join(
        at(0, y, 1, line("M0-30L26 0L0 30L-26 0ZM0-10V10", "#6fd0cc", 4, opacity=0.6))
        for y in range(-720, 1230, 120))
    water = both(rect(372, TOP, 120, HEIGHT, 0, "#3a86a0", 0), line("M372-800V1230", "#7fb4bc", 8))
    return (paving("#5c7c94", 96, 96) + scatter(props.pool("#548c88"), 26, 21, (0.6, 1.5)) + water
            + runes + ring("#4c6888", "#6fd0cc") + dusk("#141438", 0.65)
            + aisles(props.pillar("#8fb0ac", "#7dffe8"), props.brazier(TEAL, WHITE),
                     props.shards(LILAC)))


GROUNDS = {
    "bg01_green": meadow,
    "bg02_desert": desert,
    "bg06_snow": snowfield,
    "bg07_marsh": marsh,
    "bg08_ember": wastes,
    "bg04_dungeon_gold": vault,
    "bg03_floor": hall,
    "bg05_dungeon_legacy": shrine
}


def files():
    for name, draw in GROUNDS.items():
        yield f"Art/BG/{name}.svg", svg(BOX, draw(), data_pivot="0 0")
