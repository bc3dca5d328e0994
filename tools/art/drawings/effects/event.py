"""The great phoenix of the scripted event, seen from above and flying up."""
from ink import circle, ellipse, group, line, path, svg

RED, ORANGE, GOLD, CREAM = "#ec4a3a", "#ff9036", "#ffd24a", "#fff4c4"
EDGE = {"stroke": "#8a1f2e"}


def feather(length, width, fill, x, y, turn, ink=4):
    """A flame-shaped feather that hangs down from (x, y)."""
    outline = (f"M0 0C{width} {length * .25} {width * 1.1} {length * .65} {-width * .3} {length}"
               f"C{-width * .2} {length * .7} {-width * 1.2} {length * .4} 0 0Z")
    vein = line(f"M0 {length * .2}Q{width * .3} {length * .45} {width * .15} {length * .7}", CREAM, 3, opacity=.55)
    return group(path(outline, fill, ink, **EDGE), vein, x=x, y=y, turn=turn)


def wing():
    rows = []
    for fill, reach, width in ((RED, 1, 30), (ORANGE, .7, 27), (GOLD, .42, 23)):
        for step in range(9, -1, -1):
            along = step / 9
            rows.append(feather((130 + 45 * along) * reach, width, fill, 20 + 165 * along,
                                -50 - 95 * along ** .8, -8 - 88 * along ** 1.5))
    arm = path("M10-40Q60-140 190-152Q215-152 236-160Q210-132 180-130Q85-112 24-20Z", CREAM, 4, **EDGE)
    return group(*rows, arm)


def half_tail():
    return group(feather(190, 30, RED, 8, 30, -32), feather(240, 32, RED, 5, 30, -14),
                 feather(160, 24, ORANGE, 5, 30, -18))


def phoenix():
    sides = [group(half_tail(), wing(), feather(62, 14, RED, 6, -150, -150), flip=flip) for flip in (False, True)]
    return [*sides, feather(270, 34, ORANGE, 0, 30, 0), feather(170, 24, GOLD, 0, 30, 0),
            path("M0 80C-52 20-44-60-18-105C-36-135-24-172 0-174C24-172 36-135 18-105C44-60 52 20 0 80Z",
                 GOLD, 4, **EDGE),
            ellipse(0, -25, 18, 52, CREAM, 0),
            path("M-11-164L0-204L11-164Q0-156-11-164Z", ORANGE, 4, **EDGE),
            circle(-13, -146, 4.5, "#2a1e3a", 0), circle(13, -146, 4.5, "#2a1e3a", 0)]


def files():
    yield "Art/Fx/event_phoenix.svg", svg((-370, -230, 740, 540), *phoenix())
