"""The heroes' palette, and shapes that shade themselves."""
import zlib

from ink import INK, OUTLINE, circle, group, line, mix, path, star, tag

WHITE, CREAM, BONE = "#ffffff", "#fff3d6", "#f3ecdc"
GOLD, BRASS, STEEL, IRON, COAL = "#ffd24a", "#e0a444", "#d7dff0", "#8794b5", "#484263"
WOOD, TAN, LEATHER = "#9a6238", "#d29a5c", "#6b4a3e"
RED, ORANGE, PINK, VIOLET = "#e0484f", "#ff9236", "#ff9ec4", "#9257dc"
BLUE, NAVY, ICE, AQUA, LEAF = "#3f7fe0", "#35458f", "#a8ecff", "#4fe0e6", "#4fb35c"
FAIR, PEACH, OLIVE, BROWN, DARK = "#ffe6d2", "#ffd9b8", "#eab583", "#c98a5c", "#9c6446"


def oval(x, y, rx, ry):
    """The path of an ellipse."""
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def frame(width, height, r):
    """The path of a rounded rectangle."""
    return (f"M{r} 0H{width - r}q{r} 0 {r} {r}V{height - r}q0 {r} {-r} {r}H{r}q{-r} 0 {-r} {-r}"
            f"V{r}q0 {-r} {r} {-r}Z")


def clipped(d, *children):
    name = f"clip{zlib.crc32(d.encode()):x}"
    return (tag("clipPath", tag("path", d=d), id=name)
            + tag("g", *children, clip_path=f"url(#{name})"))


def solid(d, colour, *markings, ink=OUTLINE, depth=7):
    """A shape shaded along its lower left edge, with `markings` kept inside it."""
    shadow = mix(colour, "#5a2a6e", 0.22)
    lit = group(path(d, colour, 0), x=depth, y=-depth * 0.6)
    return path(d, shadow, 0) + clipped(d, lit, *markings) + path(d, "none", ink)


def ball(x, y, r, colour, *markings, ink=3.5):
    return solid(oval(x, y, r, r), colour, *markings, ink=ink, depth=r / 4)


def gleam(d, width=3.5):
    return line(d, WHITE, width, opacity=0.7)


def dots(colour, *spots):
    """Each spot is (x, y, radius)."""
    return "".join(circle(x, y, r, colour, 0) for x, y, r in spots)


def sparkle(x, y, r, colour=WHITE):
    return star(x, y, r, r * 0.3, 4, colour, 0)


def puffs(colour, *spots, ink=OUTLINE):
    """Circles merged into one outlined cloud: wool, curls, smoke."""
    return (dots(INK, *((x, y, r + ink) for x, y, r in spots))
            + dots(mix(colour, "#5a2a6e", 0.2), *spots)
            + dots(colour, *((x + 1, y - 2, r - 2) for x, y, r in spots)))


def mirrored(*children, about=0):
    """The shapes and their reflection in the upright line x = about."""
    return "".join(children) + group(*children, x=2 * about, flip=True)
