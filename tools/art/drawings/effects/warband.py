"""What the skills of Birch, Torvald, Sigrid, Posy, Nivi, Momiji, Sleet, Gruff, Cog and Ember throw
and summon. Whatever flies straight points right; whatever stands or falls has its foot at 0, 0."""
from ink import INK, circle, ellipse, group, light, line, path, rect, rod, shade, star, svg

from ..heroes import props
from ..heroes.materials import (AQUA, BRASS, CREAM, GOLD, ICE, IRON, LEAF, LEATHER, ORANGE, PINK,
                                RED, STEEL, WHITE, WOOD, ball, dots, gleam, mirrored, oval,
                                puffs, solid, sparkle)
from .shapes import around, fade

SKY, FROST, WOLF, EMBER = "#6cc0ff", "#7f9cff", "#9aa0b8", "#ff5a2a"


def war_axe():
    bit = (solid("M3-20Q14-21 22-33Q40-11 22 11Q14-1 3-2Z", STEEL, ink=2.6, depth=3)
           + gleam("M25-24Q32-11 25 2", 2.2) + line("M12-15L17-11L12-7", IRON, 1.8))
    return (rod("M0 36V-26", WOOD, 5, 2.6) + line("M-2 20L2 22M-2 25L2 27M-2 30L2 32", CREAM, 1.8)
            + mirrored(bit) + rect(-5, -22, 10, 22, 3, GOLD, 2.4) + dots(RED, (0, -11, 2.6)))


def rolling_log():
    bark = line("M-7-30V-12M4-20V4M-4 2V26M7 14V32", shade(WOOD), 2.2)
    return (solid("M-14-42Q0-50 14-42V40H-14Z", WOOD, bark, ink=3, depth=5)
            + rod("M12-12L20-18", WOOD, 4, 2.4) + path("M20-18Q20-30 30-29Q31-19 20-18Z", LEAF, 2)
            + ellipse(0, 40, 14, 8, "#f2cf94", 3) + line(oval(0, 40, 7, 3.5), WOOD, 1.8))


def acorn_soldier():
    face = dots(INK, (0, 4, 1.9), (7, 4, 1.9)) + line("M1 9Q4 11 6 9", width=1.6)
    return props.walker(props.acorn() + face) + star(4, -22, 6, 2.6, 5, GOLD, 1.5)


def winged(thing, reach):
    wing = (path("M0 4Q4-16 26-20Q26-10 20-7L24-5Q21 2 14 2L16 6Q8 11 0 4Z", WHITE, 2.2)
            + line("M6 1Q10-8 18-12", "#bfd8f5", 1.8))
    return mirrored(group(wing, x=reach)) + thing


def spear():
    return (rod("M-58 0H26", CREAM, 3.5, 2.2)
            + path("M24 0L10-15L28-7L32 0L28 7L10 15Z", WHITE, 2.2)
            + solid("M28 0L37-9L62 0L37 9Z", light(SKY), ink=2.4, depth=2)
            + line("M34 0H52", WHITE, 2) + circle(27, 0, 4, GOLD, 2))


def lane():
    """A white rectangle with chevrons, for the template to tint and stretch."""
    chevrons = "".join(f"M-26 {y + 18}L0 {y}L26 {y + 18}" for y in (-84, -34, 16, 66))
    return (fade("rim", False, (0, 0.75), (0.3, 0.3), (0.7, 0.3), (1, 0.75))
            + rect(-46, -110, 92, 220, 10, "url(#rim)", 0, stroke=WHITE, stroke_width=4)
            + line(chevrons, WHITE, 6, opacity=0.8))


def crystal(colour, half_width, height):
    return (path(f"M{-half_width} 0L{-half_width} {-height * 0.6}L0 {-height}"
                 f"L{half_width} {-height * 0.6}L{half_width} 0Q0 4 {-half_width} 0Z", colour, 2.2)
            + path(f"M0-1V{4 - height}L{2 - half_width} {-height * 0.58}V-2Z", WHITE, 0,
                   opacity=0.75))


def ice_spikes():
    sides = group(crystal(FROST, 5, 22), x=13, y=1, turn=42) + group(crystal(ICE, 6, 32), x=7, turn=20)
    return mirrored(sides) + group(crystal(light(FROST), 7, 44), y=3)


def icicle():
    return (solid("M0 0L-13-50L-8-62L-2-56L4-66L13-52Z", light(FROST), ink=2.6, depth=3)
            + path("M0-10L-2-52L5-58L8-50Z", WHITE, 0))


def snow_cloud():
    return (puffs("#eef8ff", (-26, 5, 11), (-12, -5, 15), (9, -7, 16), (26, 4, 12), (0, 7, 12), ink=2.4)
            + mirrored(line("M-13 1Q-9 5-5 1", width=2), dots(PINK, (-17, 7, 3)))
            + ellipse(0, 9, 2.5, 3, INK, 0))


def snow_crystal():
    petal = path("M0-3L6-14L0-23L-6-14Z", ICE, 1.6) + path("M0-7V-20L-4-14Z", WHITE, 0)
    return around(6, petal) + star(0, 0, 9, 6, 6, WHITE, 1.4)


def maple_blade():
    edge = path("M0-8Q8-30 32-22Q14-20 9 0Z", STEEL, 2.2) + line("M8-14Q14-23 24-23", WHITE, 1.8)
    return around(3, edge) + group(props.maple(), scale=0.85)


def wolf_head():
    ear = path("M-26-8L-29-40L-8-25Z", WOLF, 2.6) + path("M-23-18L-24-32L-14-24Z", RED, 0)
    head = "M0-28Q20-28 27-12L36 2L27 4L31 15L18 16Q14 36 0 38Q-14 36-18 16L-31 15L-27 4L-36 2L-27-12Q-20-28 0-28Z"
    eye = path("M-21-13L-6-6Q-17 0-21-13Z", "#ffe94a", 2)
    return (mirrored(ear) + solid(head, WOLF, ink=2.8, depth=4) + mirrored(eye)
            + path("M-13 10Q0 5 13 10Q11 32 0 33Q-11 32-13 10Z", "#7a1f36", 2.2)
            + ellipse(0, 27, 5, 4, "#ff7a8a", 0) + mirrored(path("M-12 10L-8 21L-4 9Z", WHITE, 1.4))
            + path("M-6-1H6L0 6Z", INK, 2))


def blood_wave():
    return (path("M-26-46Q22-40 26 0Q22 40-26 46L-8 33L-22 28L-2 18L-16 9L2 0L-16-9L-2-18L-22-28L-8-33Z",
                 "#d92b45", 2.6)
            + path("M-6-38Q21-28 22 0Q21 28-6 38Q13 22 13 0Q13-22-6-38Z", "#ffd9d2", 0))


def rainbow():
    bands = "".join(line(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", colour, 5.4)
                    for r, colour in ((62, PINK), (57, "#ffe9a0"), (52, "#8ff5c8")))
    return (line("M-57 0A57 57 0 0 1 57 0", INK, 19) + bands
            + mirrored(group(puffs(WHITE, (-11, 3, 7), (-1, -3, 9), (10, 3, 7), ink=2), x=57)))


def drone():
    rotor = rod("M-10-4L-24-12V-17", IRON, 2.5, 2) + ellipse(-24, -19, 14, 3.2, "#e6fbff", 1.8)
    gun = rod("M-10 6H-22", IRON, 3, 2) + rect(-27, 2, 9, 15, 3, LEATHER, 2.2) + dots(AQUA, (-22.5, 13, 2.2))
    return (mirrored(rotor, gun) + rod("M0-14V-22", IRON, 1.5, 1.6) + circle(0, -24, 2.8, RED, 1.8)
            + ball(0, 0, 16, BRASS, line("M-16 8Q0 15 16 8", shade(BRASS), 2), ink=2.6)
            + circle(3, -1, 8, AQUA, 2.4) + dots(WHITE, (5, -3, 2.8)))


def arc():
    stroke = "M0 0L-9-18L8-34L-11-56L10-72L-7-94L7-110L0-128"
    return line(stroke, WHITE, 5)


def meteor():
    return (path("M20-20Q-10-27-44-19L-26-11L-66-3L-30 5L-50 17Q-10 27 20 20A20 20 0 0 0 20-20Z", EMBER, 2.4)
            + path("M20-16Q0-18-22-12L-12-6L-40-1L-12 5L-24 12Q0 18 20 16Z", GOLD, 0)
            + ball(20, 0, 16, "#6b3f45", line("M8-6L17-2L22-10M17-2L20 7L31 6M20 7L14 13", ORANGE, 2.4),
                   ink=2.4))


def fire_pillar():
    outline = ("M0 4Q-26 3-22-20Q-21-30-25-42Q-16-38-13-31Q-17-56-3-80Q-1-62 9-52Q13-56 13-64"
               "Q24-46 19-30Q23-31 25-36Q30 3 0 4Z")
    return (path(outline, EMBER, 2.2) + group(path(outline, ORANGE, 0), scale=0.76)
            + group(path(outline, "#fff0a0", 0), scale=0.45))


def square(half):
    return (-half, -half, 2 * half, 2 * half)


FLYING = {
    "war_axe": (square(42), war_axe()),
    "rolling_log": ((-34, -52, 68, 104), rolling_log()),
    "acorn": (square(22), props.acorn()),
    "winged_shield": ((-44, -28, 88, 56), winged(props.kite_shield(SKY, sparkle(0, 0, 11)), 14)),
    "light_spear": ((-66, -18, 132, 36), spear()),
    "lane": ((-48, -112, 96, 224), lane()),
    "snow_cloud": ((-42, -27, 84, 54), snow_cloud()),
    "snow_crystal": (square(25), snow_crystal()),
    "maple_leaf": (square(23), props.maple()),
    "maple_blade": (square(42), maple_blade()),
    "frost_kunai": ((-30, -11, 60, 22), props.kunai()),
    "wolf_head": (square(43), wolf_head()),
    "blood_wave": ((-30, -50, 60, 100), blood_wave()),
    "winged_heart": ((-40, -24, 80, 48), winged(props.heart(), 10)),
    "drone": ((-41, -30, 82, 60), drone()),
}
STANDING = {
    "acorn_soldier": ((-20, -54, 40, 58), group(acorn_soldier(), y=-23)),
    "icicle": ((-17, -70, 34, 74), icicle()),
    "ice_spikes": ((-33, -45, 66, 54), ice_spikes()),
    "rainbow": ((-79, -70, 158, 84), rainbow()),
    "coil_arc": ((-16, -128, 32, 128), arc()),
    "meteor": ((-92, -30, 120, 60), group(meteor(), x=-20)),
    "fire_pillar": ((-32, -84, 64, 92), fire_pillar()),
}


def files():
    for name, (box, drawing) in FLYING.items():
        yield f"Art/Fx/{name}.svg", svg(box, drawing)
    for name, (box, drawing) in STANDING.items():
        yield f"Art/Fx/{name}.svg", svg(box, drawing, data_pivot="0 0")
