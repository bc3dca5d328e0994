"""The house style: flat shapes with a round-joined ink outline, lit from above.

Each function returns SVG text. Extra keywords become attributes (stroke_width -> stroke-width).
"""
import math

INK = "#2a1e3a"
OUTLINE = 4  # on a figure 120 tall


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{number(value)}"'
                     for key, value in attributes.items() if value is not None)
    return f"<{name}{listed}>{''.join(children)}</{name}>" if children else f"<{name}{listed}/>"


def shape(name, fill, ink, **attributes):
    """`ink` is the outline's width; 0 draws none."""
    outline = {"stroke": INK, "stroke_width": ink} if ink else {}
    return tag(name, **{"fill": fill, **outline, **attributes})


def path(d, fill, ink=OUTLINE, **more):
    return shape("path", fill, ink, d=d, **more)


def circle(x, y, r, fill, ink=OUTLINE, **more):
    return shape("circle", fill, ink, cx=x, cy=y, r=r, **more)


def ellipse(x, y, rx, ry, fill, ink=OUTLINE, **more):
    return shape("ellipse", fill, ink, cx=x, cy=y, rx=rx, ry=ry, **more)


def rect(x, y, width, height, radius, fill, ink=OUTLINE, **more):
    return shape("rect", fill, ink, x=x, y=y, width=width, height=height, rx=radius, **more)


def line(d, colour=INK, width=OUTLINE, **more):
    return tag("path", d=d, fill="none", stroke=colour, stroke_width=width, **more)


def rod(d, colour, width, ink=OUTLINE):
    """A thick outlined stroke: a staff, a tail, a limb."""
    return line(d, INK, width + 2 * ink) + line(d, colour, width)


def star(x, y, outer, inner, points, fill, ink=OUTLINE, **more):
    corners = []
    for index in range(points * 2):
        radius, angle = inner if index % 2 else outer, math.pi * index / points
        corners.append(f"{number(x + radius * math.sin(angle))} "
                       f"{number(y - radius * math.cos(angle))}")
    return path("M" + "L".join(corners) + "Z", fill, ink, **more)


def group(*children, x=0, y=0, turn=0, scale=1, flip=False, **more):
    moves = [f"translate({number(x)} {number(y)})" if x or y else "",
             f"rotate({number(turn)})" if turn else "",
             f"scale({number(-scale if flip else scale)} {number(scale)})"
             if flip or scale != 1 else ""]
    return tag("g", *children, transform="".join(moves) or None, **more)


def mix(colour, other, amount):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def shade(colour, amount=0.25):
    return mix(colour, INK, amount)


def light(colour, amount=0.4):
    return mix(colour, "#ffffff", amount)


def gradient(name, *colours):
    """Top to bottom. Use it as fill=f"url(#{name})"."""
    stops = (tag("stop", offset=index / (len(colours) - 1), stop_color=colour)
             for index, colour in enumerate(colours))
    return tag("linearGradient", *stops, id=name, x1=0, y1=0, x2=0, y2=1)


def glow(x, y, r, colour, opacity=0.9):
    name = f"glow{colour[1:]}{round(opacity * 100)}"
    stops = (tag("stop", offset=offset, stop_color=colour, stop_opacity=alpha)
             for offset, alpha in ((0, opacity), (1, 0)))
    return tag("radialGradient", *stops, id=name) + circle(x, y, r, f"url(#{name})", 0)


def part(name, *children, pivot=(0, 0), parent=None):
    """One piece of a cut-out figure; with no children, a marker."""
    return tag("g", *children, id=name, data_pivot=" ".join(map(number, pivot)), data_parent=parent)


def svg(box, *children, **more):
    """A whole file. `box` is (left, top, width, height)."""
    return tag("svg", "\n", *(child + "\n" for child in children),
               xmlns="http://www.w3.org/2000/svg", viewBox=" ".join(map(number, box)),
               stroke_linejoin="round", stroke_linecap="round", **more) + "\n"
