"""The pick-up summon's banners and tabs: a featured hero before a sky of its own."""
from ink import circle, glow, gradient, group, light, mix, path, rect, svg

from . import legend, props
from .materials import ORANGE, clipped, frame, sparkle

SPARKLES = ((60, 60, 9), (190, 34, 6), (300, 96, 12), (640, 44, 14), (130, 190, 5), (652, 210, 8))
RAY = "M0 0L-70-700H70Z"


def sky(width, height, colours, *art):
    return svg((0, 0, width, height), gradient("sky", *colours),
               clipped(frame(width, height, 16), rect(0, 0, width, height, 0, "url(#sky)", 0),
                       *art))


def rays(x, y, colour):
    return group(*(group(path(RAY, colour, 0), turn=turn) for turn in range(0, 360, 30)),
                 x=x, y=y, opacity=0.13)


def clouds(colour, y):
    return "".join(circle(x, y + x * 7 % 36, 58, colour, 0) for x in range(0, 760, 76))


def waves(colour, y):
    return path(f"M{-y % 90 - 90} {y}" + "q50 26 90-14q-4 12 6 14" * 9 + "V400H-90Z", colour, 0)


def peaks(colour, y):
    return path(f"M{-y % 170 - 170} {y + 30}" + "l70-74l26 6l44 60l30-22l40 30" * 5 + "V400H-170Z",
                colour, 0)


def banner(hero, colours, horizon, motif):
    top, middle, bottom = colours
    motifs = (group(motif, x=x, y=y, scale=scale)
              for x, y, scale in ((270, 150, 1.3), (320, 56, 0.9), (620, 90, 1.2)))
    return sky(680, 400, colours, rays(460, 210, light(bottom)), glow(460, 210, 260, light(bottom)),
               *(sparkle(*spot, light(bottom, 0.7)) for spot in SPARKLES), *motifs,
               horizon(mix(middle, bottom, 0.25), 345), horizon(top, 385),
               hero.standing(455, 412, 2.4))


def tab(hero, colours):
    return sky(216, 96, colours, rays(160, 50, light(colours[2])),
               glow(160, 50, 70, light(colours[2])),
               hero.standing(160, 122, 0.88))


def files():
    meteor = group(props.comet(ORANGE), turn=130)
    for hero, colours, horizon, motif in (
            (legend.aurelia(), ("#5a2160", "#c8413f", "#ffc24a"), clouds, props.phoenix()),
            (legend.marin(), ("#1c2a6e", "#2f7fd6", "#6ff0e6"), waves,
             group(props.harpoon(), turn=-35)),
            (legend.ember(), ("#2a1848", "#7a2f8f", "#ff7a4a"), peaks, meteor)):
        yield f"Art/Pickup/ui_pickup_banner_{hero.id}.svg", banner(hero, colours, horizon, motif)
        yield f"Art/Pickup/ui_pickup_tap_{hero.id}.svg", tab(hero, colours)
