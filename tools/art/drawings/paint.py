"""The colours and the shaded shapes that the world, its creatures and the icons are made of."""
import zlib

from ink import INK, ellipse, group, line, number, path, shade, svg, tag

WHITE, CREAM, BONE = "#ffffff", "#fff3d6", "#f3ead8"
GOLD, YELLOW, ORANGE, RED, PINK = "#ffc93c", "#ffe066", "#ff9036", "#e8505a", "#f7a6bd"
GREEN, LIME, TEAL, ICE, BLUE = "#4fb35c", "#8fe05a", "#3fcdb8", "#a8ecff", "#52a5f0"
PURPLE, LILAC, NIGHT = "#9a5fe6", "#d68cff", "#4b3a86"
WOOD, LEATHER, COPPER = "#9a6238", "#d09556", "#e08a52"
STEEL, IRON, STONE, SLATE = "#dde5f5", "#9aa7c4", "#aaa6c4", "#5b5478"
MOUTH, FLAME = "#5a2438", "#ffd76a"
RARITIES = {"normal": "#b9c4d6", "rare": "#5ab8fa", "epic": "#bb78f5", "legend": "#ffc445"}
PEN = 3.5  # the outline of an icon 64 across


def at(x, y, scale, *children, **more):
    return group(*children, x=x, y=y, scale=scale, **more)


def both(*children):
    """The children and their mirror image."""
    return "".join(children) + group(*children, flip=True)


def inside(d, *children):
    """The children, cut to the outline `d`."""
    name = f"c{zlib.crc32(d.encode()):x}"
    return tag("clipPath", tag("path", d=d), id=name) + group(*children, clip_path=f"url(#{name})")


def solid(d, colour, *markings, ink=PEN, depth=5):
    """A shape with a shaded underside. The markings stay within its outline."""
    lit = path(d, colour, 0, transform=f"translate({number(depth * 0.4)} {-depth})")
    return (path(d, shade(colour, 0.22), 0) + inside(d, lit, *markings) +
            (line(d, INK, ink) if ink else ""))


def oval(x, y, rx, ry):
    arc = f"a{number(rx)} {number(ry)} 0 1 0"
    return f"M{number(x - rx)} {number(y)}{arc} {number(2 * rx)} 0{arc} {number(-2 * rx)} 0Z"


def egg(x, y, rx, ry, colour, *markings, **more):
    return solid(oval(x, y, rx, ry), colour, *markings, **{"depth": round(ry / 4, 1), **more})


def ball(x, y, r, colour, *markings, **more):
    return egg(x, y, r, r, colour, *markings, **more)


def slab(x, y, width, height, r, colour, *markings, **more):
    wide, tall = width - 2 * r, height - 2 * r
    d = (f"M{x + r} {y}h{wide}q{r} 0 {r} {r}v{tall}q0 {r} {-r} {r}"
         f"h{-wide}q{-r} 0 {-r} {-r}v{-tall}q0 {-r} {r} {-r}Z")
    return solid(d, colour, *markings, **{"depth": min(5, height / 4), **more})


def shine(d, width=3):
    return line(d, WHITE, width, opacity=0.7)


def dots(colour, r, *places):
    return line("".join(f"M{x} {y}h.1" for x, y in places), colour, 2 * r)


def sparkle(x, y, r, colour=WHITE, ink=0):
    d = "M0-10Q2-2 10 0Q2 2 0 10Q-2 2-10 0Q-2-2 0-10Z"
    return at(x, y, r / 10, path(d, colour, ink * 10 / r))


def shadow(width, x=0, y=0):
    return ellipse(x, y, width, width * 0.3, INK, 0, opacity=0.22)


def icon(*children):
    """A 96 x 96 file from a drawing that keeps within 34 of the origin."""
    return svg((-48, -48, 96, 96), group(*children, scale=1.32))


def icon_files(prefix, drawings):
    for name, drawing in drawings.items():
        yield f"Art/{prefix}{name}.svg", icon(drawing)
