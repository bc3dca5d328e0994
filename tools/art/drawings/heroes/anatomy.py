"""Heads, faces and clothes. A head is centred on (0, -78) and the face turned a little right."""
from ink import INK, circle, ellipse, group, line, mix, path, rect, shade

from .materials import GOLD, LEATHER, WHITE, clipped, dots, oval, solid

ROUND = oval(0, -78, 34, 30)
JOWLY = "M-30-92Q-24-108 0-108Q26-108 32-90Q46-50 2-48Q-44-48-30-92Z"
WHISKERED = "M-33-84Q-30-107 0-107Q32-107 35-82L43-70L36-67L39-60Q2-37-38-60L-35-67L-43-70Z"

TUNIC = "M-19-50Q0-58 19-50L24-14Q0-5-24-14Z"
ROBE = "M-17-50Q0-58 17-50Q22-26 30-8Q0 2-30-8Q-22-26-17-50Z"
STOUT = "M-22-52Q0-60 22-52Q36-32 28-13Q0-3-28-13Q-36-32-22-52Z"

EYES = (1, 21)
MOUTHS = {
    "smile": line("M8-62Q12-58 16-62", width=2.5),
    "smirk": line("M8-60Q14-58 18-63", width=2.5),
    "flat": line("M9-60L15-60", width=2.5),
    "open": path("M6-63L18-63Q17-54 12-54Q7-54 6-63Z", "#e8566c", 2.2),
    "grin": path("M3-63Q12-61 22-65Q20-54 12-54Q5-55 3-63Z", WHITE, 2.2),
    "cat": line("M5-62Q8-57 12-63Q16-57 19-62", width=2.2)
    + path("M9-68H15L12-64Z", "#ff7f9f", 1.5),
    None: "",
}


def head(skin, mouth="smile", *markings, shape=ROUND):
    cheeks = (ellipse(x, -64, rx, 3.4, "#ff7f86", 0, opacity=0.55) for x, rx in ((-9, 6), (29, 4)))
    return solid(shape, skin, *markings, *cheeks) + MOUTHS[mouth]


def eye(x, iris=None):
    colour = ellipse(x, -71, 2.7, 2.4, iris, 0) if iris else ""
    return ellipse(x, -74, 4.9, 7, INK, 0) + colour + dots(WHITE, (x + 1.4, -77, 1.9))


def eyes(iris=None, lashes=False):
    flicks = line("M-2-77L-7-80M24-77L29-80", width=2.5) if lashes else ""
    return flicks + "".join(eye(x, iris) for x in EYES)


def keen_eyes(iris=None):
    """Cut by a frowning lid."""
    return (clipped("M-8-82L11-76L30-82V-60H-8Z", eyes(iris))
            + line("M-6-81L7-77M15-77L28-81", width=3))


def happy_eyes():
    return line("M-4-73Q1-81 6-73M16-73Q21-81 26-73", width=3.2)


def wide_eyes(colour=WHITE, r=7):
    return "".join(circle(x, -76, r, colour, 2.5)
                   + ellipse(x + 1.5, -76, r * 0.45, r * 0.62, INK, 0)
                   + dots(WHITE, (x + 3, -79, 1.5)) for x in (0, 22))


def snout(colour, nose=INK):
    return (ellipse(13, -61, 14, 10, colour, 0) + ellipse(14, -66, 5, 3.6, nose, 0)
            + line("M14-64V-60M8-59Q11-56 14-60Q17-56 20-59", width=2.2))


def fringe(colour, edge):
    """A cap of hair; `edge` draws the hairline from the right temple (36, -80) leftwards."""
    return solid(f"M-35-66Q-46-112 0-113Q40-113 36-80{edge}Z", colour, ink=3.5)


SPIKY = "L28-91L20-84L11-94L0-85L-7-94L-18-80L-22-86L-26-66"
SWEPT = "Q26-84 20-97Q4-80-20-82L-26-64"
PARTED = "Q20-84 12-99Q0-82-20-80L-25-60"
BLUNT = "L28-86L17-85L14-93L10-85L-19-84L-23-62"


def boots(colour=LEATHER):
    return "".join(group(path("M-7-16H6V-8Q11-6 10 1H-7Z", colour, 3.8), x=x) for x in (-11, 9))


def belt(colour=LEATHER, buckle=GOLD):
    return line("M-36-27Q0-17 36-27", colour, 7) + rect(0, -27, 10, 10, 3, buckle, 2.5)


def hem(colour, y=-12):
    return line(f"M-34 {y - 2}Q0 {y + 8} 34 {y - 2}", colour, 8)


def cape(colour):
    return solid("M-12-54Q-42-44-48-8Q-38-12-33-4Q-22-10-8-8Z", colour)


def scarf(colour):
    return solid("M-18-50Q-34-60-54-50L-46-44L-52-34Q-32-36-18-46Z", colour, ink=3.5, depth=4)


def collar(colour):
    return path("M-22-52Q0-58 23-52Q24-40 4-39Q-22-39-22-52Z", colour, 3)


def hand(x, y, skin):
    return circle(x, y, 6.5, skin, 3.5)


def resting_arm(sleeve, skin):
    return (path("M-17-47Q-29-44-31-30L-19-27Q-13-36-17-47Z", shade(sleeve, 0.08), 3.2)
            + hand(-25, -26, skin))


def pointed_ears(skin):
    inner = mix(skin, "#e8566c", 0.35)
    return path("M-27-82L-56-92Q-50-64-28-64", skin, 3.5) + path("M-31-77L-47-83Q-43-71-31-70Z",
                                                                 inner, 0)
