"""The white shapes that effects are put together from. Templates tint and size them.

Whatever has a direction points up. Round shapes that mark an area reach the edge of their box.
"""
import math

from ink import circle, ellipse, group, line, number, path, rect, star, svg, tag

WHITE = "#ffffff"
GREY = "#c8c8c8"  # a shade of the tint
EDGE = {"stroke": "#5a5a5a", "stroke_width": 5}  # an outline in a dark tone of the tint
SMALL = (-32, -32, 64, 64)
LARGE = (-128, -128, 256, 256)


def stops(fades):
    return [tag("stop", offset=at, stop_color=WHITE, stop_opacity=alpha) for at, alpha in fades]


def halo(radius, *fades):
    """A disc whose opacity runs through (offset, alpha) pairs from its centre out."""
    return tag("radialGradient", *stops(fades), id="halo") + circle(0, 0, radius, "url(#halo)", 0)


def fade(name, upward, *fades):
    ends = {"x1": 0, "y1": 1, "x2": 0, "y2": 0} if upward else {}
    return tag("linearGradient", *stops(fades), id=name, **ends)


def polar(radius, degrees):
    angle = math.radians(degrees)
    return f"{number(radius * math.sin(angle))} {number(-radius * math.cos(angle))}"


def around(count, thing):
    return "".join(group(thing, turn=360 * index / count) for index in range(count))


def ring(radius, width, **more):
    return circle(0, 0, radius, "none", 0, stroke=WHITE, stroke_width=width, **more)


def sweep(radius, width, degrees):
    """An arc that swells from a thin tail to a round head, turning counter-clockwise."""
    steps = [index / 24 for index in range(25)]
    outer = [polar(radius, -degrees * step) for step in steps]
    inner = [polar(radius - width * math.sin(math.pi * step ** 2.2), -degrees * step)
             for step in reversed(steps)]
    return path("M" + "L".join(outer + inner) + "Z", WHITE, 0)


def beam():
    across = fade("across", False, (0, 0), (0.25, 0.75), (0.5, 1), (0.75, 0.75), (1, 0))
    along = fade("along", True, (0, 0), (0.04, 1), (0.8, 1), (1, 0))
    mask = tag("mask", rect(-32, -256, 64, 256, 0, "url(#along)", 0), id="ends")
    return [across, along, mask, rect(-32, -256, 64, 256, 0, "url(#across)", 0, mask="url(#ends)")]


def bolt():
    stroke = "M4-256L-16-206L14-186L-20-126L16-108L-12-52L8-40L0 0"
    forks = "M-20-126L-38-96L-30-74M14-186L34-160L28-142"
    return [line(stroke, WHITE, 20, opacity=0.3), line(stroke, WHITE, 8), line(forks, WHITE, 4)]


def smoke():
    puffs = ((-13, 6, 15), (12, 7, 16), (0, -9, 18), (0, 12, 15))
    return [*(circle(x, y, r, GREY, 0) for x, y, r in puffs),
            *(circle(x - 1, y - 3, r - 3, WHITE, 0) for x, y, r in puffs)]


def sigil():
    rune = path("M0-116L7-105L0-94L-7-105Z", WHITE, 0)
    return [ring(124, 5), ring(87, 3), around(12, rune),
            star(0, 0, 86, 46, 8, "none", 0, stroke=WHITE, stroke_width=3)]


SHAPES = {
    "glow": (SMALL, [halo(32, (0, 1), (0.3, 0.62), (0.65, 0.17), (1, 0))]),
    "dot": (SMALL, [halo(32, (0, 1), (0.7, 1), (1, 0))]),
    "spark": (SMALL, [path("M0-31Q4-4 31 0Q4 4 0 31Q-4 4-31 0Q-4-4 0-31Z", WHITE, 0)]),
    "streak": ((-8, -32, 16, 64), [path("M0-31Q11-20 0 31Q-11-20 0-31Z", WHITE, 0)]),
    "burst": (LARGE, [star(0, 0, 126, 62, 9, WHITE, 0)]),
    "rays": (LARGE, [tag("radialGradient", *stops(((0.1, 1), (1, 0))), id="out", cx=0, cy=0, r=128,
                         gradientUnits="userSpaceOnUse"),
                     around(12, path("M0 0L-15-127H15Z", "url(#out)", 0))]),
    "ring": (LARGE, [ring(123, 7)]),
    "shock": (LARGE, [halo(128, (0.5, 0), (0.8, 0.28), (0.93, 0.85), (0.97, 1), (1, 0))]),
    "disc": (LARGE, [halo(125, (0, 0.12), (0.7, 0.26), (1, 0.6)), ring(125, 4)]),
    "sigil": (LARGE, sigil()),
    "swirl": (LARGE, [around(3, sweep(127, 15, 105)),
                      group(around(3, sweep(98, 10, 85)), turn=50, opacity=0.75),
                      group(around(2, sweep(72, 7, 110)), turn=15, opacity=0.5)]),
    "dome": (LARGE, [halo(126, (0, 0.04), (0.7, 0.14), (1, 0.7)), ring(125, 3),
                     line("M-96-42A105 105 0 0 1-36-99", WHITE, 9, opacity=0.8)]),
    "reticle": (LARGE, [ring(96, 14), around(4, line("M0-120V-66", WHITE, 15)),
                        circle(0, 0, 14, WHITE, 0)]),
    "crack": (LARGE, [around(5, path("M-7 0L-14-44L2-62L-6-92L8-124L4-90L14-60L0-42L7 0Z", WHITE, 0)),
                      group(around(5, path("M-4 0L6-38L-4-76L14-36L4 0Z", WHITE, 0)), turn=36)]),
    "splat": (LARGE, [circle(0, 0, 92, WHITE, 0), around(7, ellipse(0, -82, 30, 32, WHITE, 0)),
                      group(around(7, circle(0, -117, 8, WHITE, 0)), turn=26)]),
    "slash": ((-128, -64, 256, 128), [path("M-126 56Q-90-60 0-60T126 56Q70-14 0-14T-126 56Z", WHITE, 0)]),
    "cut": ((-16, -128, 32, 256), [path("M0-127Q22 0 0 127Q-22 0 0-127Z", WHITE, 0)]),
    "trail": ((0, -16, 32, 32), [fade("across", True, (0, 0), (0.35, 1), (0.65, 1), (1, 0)),
                                 rect(0, -16, 32, 32, 0, "url(#across)", 0)]),
    "smoke": (SMALL, smoke()),
    "flame": (SMALL, [path("M2-31Q6-16 15-7Q23 2 21 12Q18 30 0 30T-21 12Q-22 2-13-8Q-12-1-8 0"
                           "Q-11-18 2-31Z", GREY, 0),
                      path("M1-6Q13 8 11 17Q9 27 0 27T-11 17Q-11 7 1-6Z", WHITE, 0)]),
    "shard": (SMALL, [path("M0-29L13-4L0 29L-13-4Z", GREY, 0, **EDGE),
                      path("M0-24L-10-4L0 22Z", WHITE, 0)]),
    "chunk": (SMALL, [path("M-22-10L-4-24L20-16L25 8L6 24L-19 16Z", GREY, 0, **EDGE),
                      path("M-18-9L-3-20L16-14L4 2Z", WHITE, 0)]),
    "drop": (SMALL, [path("M0 28Q-17-2-17-11A17 17 0 0 1 17-11Q17-2 0 28Z", WHITE, 0)]),
    "bubble": (SMALL, [circle(0, 0, 27, WHITE, 0, opacity=0.3), ring(27, 5),
                       line("M-16-5A17 17 0 0 1-5-16", WHITE, 5)]),
    "leaf": (SMALL, [path("M0-28Q28-2 0 28Q-28-2 0-28Z", WHITE, 0, **EDGE), line("M0-12V24", GREY, 4)]),
    "snow": (SMALL, [around(6, line("M0 0V-28M-8-23L0-15L8-23", WHITE, 4.5))]),
    "confetti": (SMALL, [rect(-14, -24, 28, 48, 4, WHITE, 0)]),
    "star": (SMALL, [star(0, 2, 29, 14, 5, WHITE, 0, **EDGE)]),
    "heart": (SMALL, [path("M0 26Q-28 6-28-9A14 14 0 0 1 0-13A14 14 0 0 1 28-9Q28 6 0 26Z", WHITE, 0,
                           **EDGE)]),
    "note": (SMALL, [path("M1-28Q10-20 22-14Q26-4 19 2Q18-8 9-10V16A14 12 0 1 1 1 5Z", WHITE, 0, **EDGE)]),
    "plus": (SMALL, [path("M-9-27H9V-9H27V9H9V27H-9V9H-27V-9H-9Z", WHITE, 0, **EDGE)]),
    "arrow": (SMALL, [path("M0-28L24 0H10V27H-10V0H-24Z", WHITE, 0, **EDGE)]),
    "shield": (SMALL, [path("M0-28L24-20Q26 14 0 29Q-26 14-24-20Z", GREY, 0, **EDGE),
                       path("M0-23L-20-17Q-21 11 0 24Z", WHITE, 0)]),
}


def files():
    for name, (box, children) in SHAPES.items():
        yield f"Art/Fx/{name}.svg", svg(box, *children)
    # These stand on their lower end.
    yield "Art/Fx/beam.svg", svg((-32, -256, 64, 256), *beam(), data_pivot="0 0")
    yield "Art/Fx/bolt.svg", svg((-48, -268, 96, 280), *bolt(), data_pivot="0 0")
