"""Equipment. The job gives a piece its cut; the rarity its colours and how much is added to it."""
from typing import NamedTuple

from drawings.paint import (BLUE, BONE, CREAM, GOLD, GREEN, ICE, IRON, LEATHER, LILAC, LIME, NIGHT,
                            ORANGE, PINK, PURPLE, RARITIES, RED, SLATE, STEEL, TEAL, WHITE, WOOD,
                            YELLOW, at, ball, both, dots, egg, icon, shine, slab, solid, sparkle)
from ink import INK, circle, glow, group, line, path, rect, shade, tag


class Finish(NamedTuple):
    main: str
    trim: str
    jewel: str
    rank: int  # 0 normal to 3 legend

    def since(self, rank, *children):
        return "".join(children) if self.rank >= rank else ""

    def stone(self, x, y):
        """A rivet on plain pieces, then a bead, then a cut gem."""
        if self.rank < 2:
            return circle(x, y, 2.5 + 1.5 * self.rank, self.jewel, 2)
        return at(x, y, 1, path("M0-8L6 0L0 8L-6 0Z", self.jewel, 2.2), dots(WHITE, 1.3, (-1, -2)))

    def wing(self, x, y, flip=False):
        """A fin on epic pieces and a feathered wing on legendary ones."""
        fin = solid("M0 8L-4-4L16-16L12-4L17-2Z", self.trim, ink=2.5, depth=2)
        feathers = solid("M-2 9Q-6-12 19-21Q20-12 14-8L19-7Q17 0 10 1L13 4Q7 10-2 9Z", WHITE,
                         ink=2.5, depth=3)
        return self.since(2, at(x, y, 1, feathers if self.rank == 3 else fin, flip=flip))


PALETTES = {
    "tanker": ((IRON, SLATE, STEEL), (STEEL, BLUE, ICE), ("#6f63b8", STEEL, PINK), (GOLD, WHITE,
                                                                                    BLUE)),
    "melee": ((WOOD, LEATHER, IRON), (RED, BONE, YELLOW), (SLATE, RED, LILAC), (ORANGE, YELLOW,
                                                                                RED)),
    "ranged": ((LEATHER, WOOD, CREAM), (GREEN, LEATHER, RED), (NIGHT, TEAL, LIME), ("#3f7fe0", GOLD,
                                                                                    ICE)),
    "supporter": (("#d9c8a8", WOOD, CREAM), (WHITE, PINK, TEAL), (PURPLE, ICE, YELLOW),
                  (CREAM, GOLD, RED)),
}


def boots(job, f):
    seam = shade(f.main, 0.45)
    d, detail, cuff = {
        "tanker": ("M-18-22H8V2Q28 6 30 26H-20Z",
                   line("M8 3Q0 12 2 26M18 8Q11 16 13 26M-18-2H8", seam,
                        2.5), solid("M-22-14V-25L-5-31L12-25V-14L-5-9Z", f.trim, depth=3)),
        "melee": ("M-19-18H8V2Q31 0 29 26H-21Z",
                  egg(26, 16, 13, 14, f.trim, ink=2.5) + line("M-18-4L8 2M-18 6L8-4", seam, 3),
                  solid("M-24-12L-23-28H12L13-12L6-15L1-9L-5-14L-12-9L-17-15Z", f.trim, depth=3)),
        "ranged": ("M-16-24H6L4 6Q14 14 31 17L27 26H-17Q-12 4-16-24Z",
                   line("M-3-6H5M-3 1H5M0 9L7 6", CREAM,
                        2), solid("M-19-29H10L13-10L-3-16L-21-10Z", f.trim, depth=3)),
        "supporter": ("M-20-10H2Q4 10 17 8Q24 6 23-4Q40 22 10 26H-14Q-25 22-20-10Z",
                      line("M-22 18Q6 24 30 12", f.trim, 4),
                      slab(-24, -21, 31, 14, 7, f.trim) + ball(23, -7, 5, f.trim, ink=2.5)),
    }[job]
    sole = "" if job == "supporter" else rect(-21, 23, 52, 7, 3, SLATE, 3)
    return (f.wing(-14, 2, flip=True) + solid(d, f.main, detail) + sole + cuff + f.stone(-8, -14) *
            (job == "supporter") + f.stone(-5, -21) * (job != "supporter"))


def glove(job, f):
    seam = shade(f.main, 0.45)
    fingers = ("M-13 16L-28-2Q-27-11-16-4V-22Q-12-29-7-23Q-3-34 3-25Q9-32 12-21Q19-25 20-16"
               "L18 4L14 16Z")
    hand = {
        "tanker": solid(fingers, f.main, line("M-7-23V-8M3-25V-8M12-21V-8M-16-16H20", seam, 2))
        + solid("M-14-8H18L14 6L2 10L-11 6Z", f.trim, ink=2.5, depth=2),
        "melee": "".join(path(f"M{x - 5}-17L{x}-31L{x + 5}-17Z", STEEL, 2.5) for x in (-12, 1, 14))
        + slab(-21, -19, 44, 36, 10, f.main, line("M-6-18V-4M8-18V-4", seam, 2.5))
        + slab(-22, -20, 46, 9, 4, f.trim, ink=2.5) + slab(-26, -3, 24, 12, 6, f.main, ink=3),
        "ranged": solid(fingers, f.main, path("M-20-34H24V-12Q0-18-20-13Z", "#ffd9b8", 2.5),
                        line("M-7-23V-10M3-25V-11M12-21V-10", INK, 2),
                        line("M-5-2L9 8M9-2L-5 8", f.trim, 3)),
        "supporter": solid("M-12 16Q-32 0-26-8Q-21-12-14-4Q-18-30 3-30Q28-28 15 16Z", f.main)
        + sparkle(3, -9, 12, f.trim, 1.5),
    }[job]
    cuff = (slab(-18, 14, 39, 16, 8, f.trim) if job == "supporter" else solid(
        "M-14 13H16L21 30H-19Z", f.trim, depth=3))
    return group(f.wing(15, 14), hand, cuff, f.stone(1, 21), turn=10, scale=0.95)


def armor(job, f):
    seam = shade(f.main, 0.45)
    body = {
        "tanker": solid("M-20-22L-9-25Q0-15 9-25L20-22L17 12L22 27Q0 33-22 27L-17 12Z", f.main,
                        line("M0-18V10M-20 21Q0 27 20 21", seam, 2),
                        line("M-18 12Q0 17 18 12", f.trim, 5))
        + both(solid("M13-23Q34-28 32-3Q16-4 13-23Z", f.trim, depth=3)) + shine("M-11-8L-10 3"),
        "melee": solid(
            "M-21-24H-10L0-12L10-24H21Q16-6 22-2L18 14L23 28L8 25L0 30L-8 25L-23 28L-18 14"
            "L-22-2Q-16-6-21-24Z", f.main, line("M-18-22L18 12M18-22L-18 12", f.trim, 5),
            line("M-20 15H20", INK, 6)) + path("M-28-20L-31-32L-20-25Z", STEEL, 2.5)
        + egg(-21, -17, 11, 9, f.trim),
        "ranged": solid("M-12-14Q-28 0-30 26L-15 22L0 30L15 22L30 26Q28 0 12-14Z", f.main,
                        path("M0-4L11 32H-11Z", f.trim, 2.5))
        + solid("M0-4Q-28-10-14-25Q0-37 14-25Q28-10 0-4Z", f.main) + egg(0, -17, 9, 7, seam, ink=0),
        "supporter": both(
            solid("M12-24Q26-18 32 8L18 13L10-6Z", f.main, line("M17 10L33 4", f.trim, 6)))
        + solid("M-13-25Q0-18 13-25L13 0L22 27Q0 34-22 27L-13 0Z", f.main,
                line("M-24 25Q0 31 24 25M-10-24L0-8L10-24M0-8V30", f.trim, 5)),
    }[job]
    return both(f.wing(15, -12)) + body + f.stone(0, -4)


def helmet(job, f):
    if job == "tanker":
        return (f.since(1, solid("M-6-20Q-10-33 0-33Q10-33 6-20Z", f.trim, ink=3))
                + both(f.wing(16, -10))
                + solid("M-22 24V-6Q-22-24 0-24Q22-24 22-6V24L0 31Z", f.main,
                        line("M0-24V30", f.trim, 8)) + rect(-17, -1, 34, 7, 3, INK, 0)
                + both(line("M10 14V20M15 13V18", INK, 2)) + f.stone(0, -12))
    if job == "melee":
        tip = -12 - 6 * f.rank
        return (
            both(solid(f"M16 6Q38 4 29 {tip}Q26-8 14-8Z", BONE if f.rank < 2 else f.trim, ink=3),
                 solid("M23 10V24L12 29V10Z", f.main, ink=3))
            + f.since(2, path("M-6-15L0-31L6-15Z", f.trim, 3))
            + solid("M-23 10Q-24-18 0-18Q24-18 23 10Z", f.main) + slab(-26, 5, 52, 10, 4, f.trim)
            + shine("M-14-3Q-11-10-5-12") + f.stone(0, 8))
    if job == "ranged":
        plume = solid("M-6 6Q-32-6-27-31Q-6-22-6 6Z", f.jewel, line("M-6 6L-23-22", INK, 1.5),
                      ink=2.5)
        return (solid("M-24 14Q-16-14 4-19Q14-4 28 14Z", f.main) + f.since(1, plume)
                + f.wing(-10, 4, flip=True) + solid("M-31 20L-26 0Q0 14 33 14Q0 28-31 20Z", f.trim)
                + f.stone(-9, 12))
    return (both(f.wing(12, 2)) + egg(0, 19, 31, 10, f.main)
            + solid("M-18 16Q-12-22 6-30Q22-32 25-16Q16-22 11-17Q12 0 18 16Q0 24-18 16Z", f.main,
                    line("M-20 10Q0 19 20 10", f.trim, 8))
            + f.since(1, sparkle(25, -12, 8, f.jewel, 2)) + f.stone(0, 13))


SLOTS = {"boots": boots, "glove": glove, "armor": armor, "helmet": helmet}


def ghosted(drawing):
    """One pale tone, for a slot with nothing in it."""
    tone = tag("feColorMatrix", values=".3 0 0 0 .2 .3 0 0 0 .23 .35 0 0 0 .38 0 0 0 1 0")
    return (tag("filter", tone, id="ghost", color_interpolation_filters="sRGB")
            + group(drawing, filter="url(#ghost)"))


def files():
    for slot, draw in SLOTS.items():
        for job, palettes in PALETTES.items():
            for rank, rarity in enumerate(RARITIES):
                finish = Finish(*palettes[rank], rank)
                yield f"Art/Equip/equip_{job}_{slot}_{rarity}.svg", icon(
                    finish.since(3, glow(0, 0, 36, YELLOW)), draw(job, finish),
                    finish.since(3, sparkle(-26, 22, 8, WHITE, 1.5)))
        plain = Finish(*PALETTES["tanker"][0], 0)
        yield f"Art/Growth/ui_icon_equipment_{slot}.svg", icon(ghosted(draw("tanker", plain)))
