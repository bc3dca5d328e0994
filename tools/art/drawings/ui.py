"""The interface's own marks. White ones are meant to be tinted."""
import math

from ink import circle, gradient, group, line, path, rect, rod, star, svg, tag

WHITE = "#ffffff"
ICON = (-24, -24, 48, 48)


def chevron(turn):
    return [group(rod("M-5-13L8 0L-5 13", WHITE, 7, 3), turn=turn)]


def arrow(turn, top, bottom):
    return [gradient("face", top, bottom),
            group(path("M0-19L17 1H8V18H-8V1H-17Z", "url(#face)", 3.5), turn=turn)]


def padlock(shackle):
    return [gradient("brass", "#ffe07a", "#f0a024"), rod(shackle, "#c9d3e6", 4.5, 3),
            rect(-16, -4, 32, 24, 6, "url(#brass)", 3.5),
            rect(-11, -0.5, 22, 3, 1.5, WHITE, 0, opacity=0.55),
            circle(0, 7, 3.4, "#2a1e3a", 0), line("M0 8V13", width=3)]


def badge(top, bottom, *mark):
    return [gradient("face", top, bottom), circle(0, 0, 20, "url(#face)", 3.5), *mark]


def spinner():
    for index in range(10):
        angle = math.tau * index / 10
        yield circle(36 * math.sin(angle), -36 * math.cos(angle), 4 + index * 0.55, "#ffd83a", 0,
                     opacity=0.15 + index * 0.094)


def fading(*stops, **attributes):
    """Light that loses its green as it fades: tinted yellow, it reddens instead of going olive."""
    return tag("radialGradient", *(tag("stop", offset=offset, stop_color=colour, stop_opacity=alpha)
                                   for offset, colour, alpha in stops), id="fade", **attributes)


def halo():
    return [fading((0, WHITE, 1), (0.45, "#ffb4ff", 0.55), (1, "#e060ff", 0)),
            circle(0, 0, 64, "url(#fade)", 0)]


def rays():
    yield fading((0, WHITE, 1), (0.25, "#ffdcff", 0.8), (0.5, "#ff96ff", 0.45),
                 (0.75, "#e060ff", 0.18), (1, "#c040ff", 0),
                 gradientUnits="userSpaceOnUse", cx=0, cy=0, r=160)
    for index in range(12):
        half = 14 if index % 2 else 25
        yield group(path(f"M0 0L-{half}-160H{half}Z", "url(#fade)", 0), turn=index * 30)


def hand():
    return [path("M-7 4Q-7-3 0-3Q7-3 7 4V24Q13 19 19 26Q26 22 31 30Q41 27 42 38V52Q42 62 35 69H2"
                 "Q-8 60-21 42Q-24 36-19 33Q-13 31-7 41Z", WHITE),
            path("M40 40V52Q40 61 34 67H22Q36 58 40 40Z", "#d5dcf0", 0),
            line("M7 24V36M19 26V37M31 30V39", width=3), rect(-2, 66, 41, 13, 5, "#3f94f0")]


ICONS = {
    "close": [rod("M-12-12L12 12M12-12L-12 12", WHITE, 7, 3)],
    "check": [rod("M-14 1L-4 12L15-11", "#9bea62", 7, 3)],
    "plus": [rod("M0-14V14M-14 0H14", WHITE, 7, 3)],
    "minus": [rod("M-14 0H14", WHITE, 7, 3)],
    "arrow_right": chevron(0),
    "arrow_down": chevron(90),
    "arrow_left": chevron(180),
    "arrow_up": chevron(270),
    "rise": arrow(0, "#9bea62", "#4cc13a"),
    "fall": arrow(180, "#ec4a4a", "#ff8a73"),
    "becomes": arrow(90, "#ffe066", "#ffb627"),
    "lock": padlock("M-9-3V-9A9 9 0 0 1 9-9V-3"),
    "unlock": padlock("M-9-3V-10A8.5 8.5 0 0 1 8-13"),
    "info": badge("#7fd0ff", "#3f94f0", circle(0, -9.5, 3.4, WHITE, 0), line("M0-1V11", WHITE, 6)),
    "help": badge("#7fd0ff", "#3f94f0", circle(0, 11, 3, WHITE, 0),
                  line("M-6.5-6A6.5 6.5 0 1 1 3-0.5Q0 1 0 3.5", WHITE, 5)),
    "warning": badge("#ff8a73", "#ec4a4a", circle(0, 10.5, 3.4, WHITE, 0),
                     line("M0-11V2", WHITE, 6)),
    "clock": badge(WHITE, "#c9d3e6", line("M0-11V0L8 5", width=4)),
    "sort": [rod("M-9 14V-13M-16-6L-9-14L-2-6M9-14V13M2 6L9 14L16 6", WHITE, 4.5, 3)],
    "refresh": [rod("M13 7A14.5 14.5 0 1 1 11-9M14-17V-7H4", WHITE, 5.5, 3)],
    "search": [rod("M6 6L16 16", "#c98a4b", 6, 3), circle(-4, -4, 15, WHITE, 3.5),
               circle(-4, -4, 9.5, "#7fd0ff", 0)],
    "star": [gradient("face", "#fff08a", "#ffb627"), star(0, 2, 22, 11, 5, "url(#face)", 3.5)],
    "star_empty": [star(0, 2, 22, 11, 5, "#39436e", 3.5)],
    "sparkle": [path("M0-23Q3-3 23 0Q3 3 0 23Q-3 3-23 0Q-3-3 0-23Z", WHITE, 0)],
}

OTHERS = {
    "red_dot": svg((-12, -12, 24, 24), circle(0, 0, 10, "#ff4757", 3),
                   circle(-3, -3.5, 2.8, WHITE, 0, opacity=0.75)),
    "spinner": svg((-48, -48, 96, 96), *spinner()),
    "rays": svg((-160, -160, 320, 320), *rays()),
    "glow": svg((-64, -64, 128, 128), *halo()),
    "hand": svg((-26, -8, 74, 92), *hand(), data_pivot="0 0"),
    "tail": svg((-16, -4, 32, 24), path("M-13-4V0L0 16L13 0V-4Z", WHITE, 0),
                line("M-13 2L0 16L13 2")),
}


def files():
    for name, shapes in ICONS.items():
        yield f"Art/UI/{name}.svg", svg(ICON, *shapes)
    for name, text in OTHERS.items():
        yield f"Art/UI/{name}.svg", text
