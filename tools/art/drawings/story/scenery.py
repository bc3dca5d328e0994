"""Skies, hills and lights for the 720 x 1280 pictures."""
from drawings.paint import CREAM, FLAME, WHITE, YELLOW, at, both, dots, sparkle
from drawings.places import keep
from drawings.places.grounds import scatter, tuft
from ink import circle, glow, gradient, group, line, mix, path, rect, shade, svg, tag

PAGE = (0, 0, 720, 1280)
EVENING = ("#2b2a70", "#7a4aa0", "#f08a7a", "#ffd28a")
MIDNIGHT = ("#12122e", "#26235a", "#4b3a86")
DAWN = ("#4a62b8", "#d98ab0", "#ffc48a", "#fff0b0")


def sky(colours, horizon=800, stars=50):
    above = (0, 0, 720, horizon * 0.65)
    return (gradient("sky", *colours) + rect(*PAGE, 0, colours[-1], 0)
            + rect(0, 0, 720, horizon, 0, "url(#sky)", 0)
            + scatter(circle(0, 0, 2, WHITE, 0, opacity=0.7), stars, 1, (0.5, 1.2), above)
            + scatter(sparkle(0, 0, 8, CREAM), stars // 6, 2, area=above))


def moon(x, y, r):
    return glow(x, y, r * 2, "#d8d0ff", 0.4) + at(x, y, r / 50, circle(
        0, 0, 50, "#f0eaff", 0), dots("#dcd2f5", 9, (-22, -16),
                                      (24, 14)), dots("#dcd2f5", 5, (10, -30), (-14, 26)))


def cloud(x, y, scale, colour):
    return at(
        x, y, scale,
        path("M-110 0Q-104-24-70-20Q-56-54-14-42Q20-62 48-28Q100-34 110 0Z", colour, 0,
             opacity=0.45))


def ridge(colour, *heights):
    """Rolling land through evenly spaced heights, filled to the foot of the page."""
    step = 720 // (len(heights) - 1)
    curves = (
        f"C{index * step + step // 2} {a} {index * step + step // 2} {b} {(index + 1) * step} {b}"
        for index, (a, b) in enumerate(zip(heights, heights[1:])))
    return path(f"M0 1280V{heights[0]}{''.join(curves)}V1280Z", colour, 0)


def knoll(colour, top):
    """The hill of the last keep, with the road that climbs it."""
    road = path("M-26 150Q-80 240-30 330T-150 900H150Q130 420 70 320T26 150Z",
                mix(colour, "#d9bf8e", 0.75), 0)
    return (at(360, top, 1, path("M-360 130Q0-130 360 130V900H-360Z", colour, 0))
            + scatter(tuft(shade(colour, 0.2)), 46, 3, (1, 1.6),
                      (0, top + 130, 720, 1150 - top)) + at(360, top, 1, road))


def firs(colour, *places):
    fir = path("M0-110L26-62H14L38-22H20L44 14H-44L-20-22H-38L-14-62H-26Z", colour, 0)
    return "".join(at(x, y, scale, fir) for x, y, scale in places)


def far_keep(x, y, scale, lit=True):
    smoke = line("M0-210Q-40-260 0-300T0-400", "#8d84b8", 16, opacity=0.5)
    if lit:
        return glow(x, y - 160 * scale, 330 * scale, FLAME, 0.6) + at(x, y, scale, keep.whole())
    return at(x, y, scale, smoke, dimmed(keep.whole(lit=False)))


def dimmed(*children):
    """As seen by moonlight."""
    tone = tag("feColorMatrix", values=".4 0 0 0 .04 0 .38 0 0 .03 0 0 .52 0 .12 0 0 0 1 0")
    return (tag("filter", tone, id="moonlit", color_interpolation_filters="sRGB")
            + group(*children, filter="url(#moonlit)"))


def rays(x, y, reach, colour=FLAME, opacity=0.3):
    stops = (tag("stop", offset=offset, stop_color=colour, stop_opacity=alpha)
             for offset, alpha in ((0, opacity), (1, 0)))
    name = f"rays{colour[1:]}{reach}"
    beam = path(f"M0 0L{-reach // 8} {-reach}H{reach // 8}Z", f"url(#{name})", 0)
    return (
        tag("radialGradient", *stops, id=name, gradientUnits="userSpaceOnUse", cx=0, cy=0, r=reach)
        + at(x, y, 1, *(group(beam, turn=turn) for turn in range(15, 360, 30))))


def watchers(*places):
    eyes = glow(0, 0, 30, YELLOW, 0.25) + both(path("M4 0L18-7Q19 6 10 6Z", YELLOW, 0))
    return "".join(at(x, y, 1, eyes) for x, y in places)


def fireflies(top, count=22):
    return scatter(
        glow(0, 0, 12, FLAME, 0.6) + circle(0, 0, 2.2, CREAM, 0), count, 5, area=(0, top, 720, 460))


def page(*children):
    """The foot of the page darkens, for a caption and buttons."""
    stops = (tag("stop", offset=offset, stop_color="#15132e", stop_opacity=alpha)
             for offset, alpha in ((0, 0), (0.35, 0.78), (1, 0.96)))
    return svg(PAGE, *children, tag("linearGradient", *stops, id="foot", x2=0, y2=1),
               rect(0, 900, 720, 380, 0, "url(#foot)", 0))
