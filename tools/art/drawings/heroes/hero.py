"""What makes up a hero, and how its pieces are put on the shared rig."""
from dataclasses import dataclass

from ink import INK, ellipse, group, part, rod

from .anatomy import boots, hand, resting_arm

SHOULDER, NECK, HIPS = (15, -43), (0, -52), (0, -12)
GRIPS = {"swing": (37, -32), "cast": (41, -34), "shoot": (30, -33)}
TILTS = {"swing": 26, "cast": 7, "shoot": 0}


@dataclass
class Hero:
    """The weapon is drawn about its grip: pointing right to shoot, otherwise upright."""
    id: int
    name: str
    style: str  # swing, shoot or cast
    colour: str  # of the sleeves
    skin: str  # of the hands
    body: str
    head: str
    eyes: str
    hat: str
    weapon: str
    shot: str
    back: str = ""  # cape, wings or tail
    mane: str = ""  # hair and ears behind the head
    shield: str = ""
    legs: str = boots()

    def parts(self):
        x, y = GRIPS[self.style]
        arm = rod(f"M{SHOULDER[0]} {SHOULDER[1]}L{x - 3} {y}", self.colour, 8, 3.2)
        weapon = group(self.weapon, hand(0, 0, self.skin), x=x, y=y, turn=TILTS[self.style])
        muzzle = {"swing": (62, -56), "cast": (48, -92), "shoot": (76, -41)}[self.style]
        pieces = (
            ("back", self.back, (-14, -44), "body"),
            ("mane", self.mane, (0, -90), "head"),
            ("legs", self.legs, (0, 0), None),
            ("arm", arm, SHOULDER, "body"),
            ("body", self.body, HIPS, "legs"),
            ("offhand", self.shield or resting_arm(self.colour, self.skin), (-18, -45), "body"),
            ("head", self.head, NECK, "body"),
            ("eyes", self.eyes, (11, -74), "head"),
            ("hat", self.hat, (0, -92), "head"),
            ("weapon", weapon, (x, y), "arm"),
        )
        return [part("shadow", ellipse(0, 0, 31, 9, INK, 0, opacity=0.25)),
                *(part(name, art, pivot=pivot, parent=parent)
                  for name, art, pivot, parent in pieces if art),
                part("muzzle", pivot=muzzle, parent="body")]

    def standing(self, x, y, scale):
        """The whole figure as a still picture, with its feet at (x, y)."""
        return group(*self.parts()[1:-1], x=x, y=y, scale=scale)
