"""What every creature is made of: named pieces that a gait (see gaits.py) moves."""
from typing import NamedTuple

from drawings.paint import MOUTH, WHITE, YELLOW, both, shadow
from ink import INK, circle, group, line, part, path, svg

SMALL, BOSS = 0.82, 1.15  # from a drawing's units to the canvas's


class Piece(NamedTuple):
    """`body` carries all the others: head, tail, arm, arm_back, leg_a, leg_b, wing_a, wing_b."""
    name: str
    art: str
    pivot: tuple


def piece(name, pivot, *children):
    return Piece(name, "".join(children), pivot)


def body(*children):
    return piece("body", (0, 0), *children)


def pair(name, pivot, *children):
    """Two legs or wings, from the drawing of the right one."""
    return (piece(f"{name}_a", (-pivot[0], pivot[1]),
                  group(*children, flip=True)), piece(f"{name}_b", pivot, *children))


class Creature:

    def __init__(self, gait, footprint, *pieces, facing="side", size=SMALL):
        self.gait, self.footprint, self.pieces = gait, footprint, pieces
        self.facing, self.size = facing, size

    @property
    def rig(self):
        return f"enemy_{self.gait}_{self.facing}"

    def still(self, grounded=True):
        """At rest and in the drawing's own units, for use in other pictures."""
        return shadow(self.footprint) * grounded + "".join(each.art for each in self.pieces)

    def figure(self):
        parts = [
            part(each.name, group(each.art, scale=self.size), pivot=tuple(value * self.size
                                                                          for value in each.pivot),
                 parent=None if each.name == "body" else "body") for each in self.pieces
        ]
        box = (-70, -100, 140, 120) if self.size == SMALL else (-135, -215, 270, 245)
        return svg(box, part("shadow", shadow(self.footprint * self.size)), *parts,
                   data_rig=self.rig)


def boss(gait, footprint, *pieces):
    return Creature(gait, footprint, *pieces, facing="front", size=BOSS)


def eye(x, y, r, colour=WHITE):
    return circle(x, y, r, colour, 2.4) + circle(x + r * 0.22, y + r * 0.15, r * 0.46, INK, 0)


def glare(x, y, gap, r, colour=YELLOW):
    """Two eyes under cross brows, `gap` to each side of x."""
    brow = line(f"M{gap + r:g} {-r * 1.6:.1f}L{gap - r:g} {-r * 0.7:.1f}", INK, max(3, r * 0.6))
    return eye(x - gap, y, r, colour) + eye(x + gap, y, r, colour) + group(both(brow), x=x, y=y)


def maw(x, y, scale=1):
    """An open mouth with two fangs, 28 wide."""
    return group(path("M-14-3Q0 1 14-3Q12 11 0 11Q-12 11-14-3Z", MOUTH, 2.5),
                 both(path("M4-1L7 6L10-2Z", WHITE, 0)), x=x, y=y, scale=scale)
