"""The game's name in both languages, lettered with one fat pen, and the application's icon."""
from drawings.icons.things import lantern
from drawings.paint import CREAM, FLAME, RED, YELLOW, at, both, oval, solid, sparkle
from ink import INK, glow, gradient, line, path, rect, shade, svg, tag

LETTERS = {  # width, strokes
    "A": (56, "M0 80L28 0L56 80M10 58H46"), "D": (52, "M0 0V80H14C66 80 66 0 14 0Z"),
    "E": (42, "M42 0H0V80H42M0 40H32"), "H": (50, "M0 0V80M50 0V80M0 40H50"),
    "L": (40, "M0 0V80H42"), "N": (50, "M0 80V0L50 80V0"), "O": (58, oval(29, 40, 29, 41)),
    "R": (48, "M0 80V0H20C56 0 56 44 20 44H0M22 44L48 80"), "T": (52, "M0 0H52M26 0V80"),
    "등": (110, "M90 0H20V34H92M0 61H110" + oval(55, 108, 34, 22)),
    "불": (110, "M20-6V35H90V-6M20 12H90M0 58H110M55 58V80M20 82H90V106H20V130H92"),
    "요": (110, oval(55, 32, 38, 31) + "M36 84V118M74 84V118M0 120H110"),
    "새": (110, "M28 8Q28 68 0 104M28 50Q36 84 52 100M76 2V124M110-2V130M76 60H110"),
    " ": (56, ""),
}


def word(text, x, y, scale, pen=21, gap=31, face="url(#brass)"):
    """Centred on x, with its top at y."""
    left = -(sum(LETTERS[letter][0] + gap for letter in text) - gap) / 2
    placed = []
    for letter in text:
        width, strokes = LETTERS[letter]
        placed.append((left, strokes))
        left += width + gap
    layers = ((8, INK, pen + 20), (0, INK, pen + 20), (7, "#c4562a", pen + 2), (-2, CREAM, pen),
              (1, face, pen))
    return at(
        x, y, scale,
        *(at(offset, drop, 1, line(strokes, colour, width)) for drop, colour, width in layers
          for offset, strokes in placed if strokes))


def logo(height, *children):
    stops = (tag("stop", offset=0, stop_color="#fff2a0"), tag("stop", offset=1,
                                                              stop_color="#ffab2e"))
    brass = tag("linearGradient", *stops, id="brass", gradientUnits="userSpaceOnUse", x1=0, y1=0,
                x2=0, y2=height)
    return svg((-320, 0, 640, 300), brass, *children)


def english():
    return logo(80, word("LANTERN", 0, 28, 1.04), word("H", -150, 166, 1.2),
                word("LD", 130, 166, 1.2), glow(-38, 214, 86, FLAME), at(-38, 212, 2.3, lantern()),
                both(sparkle(268, 214, 22, YELLOW, 4)))


def korean():
    ribbon = (both(path("M190 232H252L234 258L252 286H190Z", shade(RED), 5))
              + solid("M-208 218H208V274H-208Z", RED, ink=5))
    return logo(130, ribbon, word("LANTERNHOLD", 0, 231, 0.38, 16, 40, CREAM),
                word("등불", -180, 56, 0.9, 16, 28), word("요새", 178, 56, 0.9, 16, 28),
                glow(0, 104, 100, FLAME), at(0, 108, 1.9, lantern()))


def application_icon():
    battlement = "M10 92H30V103H44V92H84V103H98V92H118V102Q118 120 100 120H28Q10 120 10 102Z"
    return svg((0, 0, 128, 128), gradient("night", "#2c2a6e", "#9a4f9c"),
               rect(6, 6, 116, 116, 22, "url(#night)"), glow(64, 58, 56, FLAME),
               solid(battlement, "#b9b4cc"), at(64, 55, 1.22, lantern()), sparkle(22, 30, 7),
               sparkle(106, 52, 5))


def files():
    yield "Art/Story/logo_eng.svg", english()
    yield "Art/Story/logo_kor.svg", korean()
    yield "lanternhold.svg", application_icon()
