"""The heroes' animations: one idle and one cheer for all, and three ways to attack."""
import json

WIND_UP, STRIKE, FOLLOW, RECOVERED = 0.09, 0.15, 0.21, 0.35
BREATH = 1.6


def sway(rest, peak, lag=0.0):
    """Two breaths, so that the blink comes only on every other one."""
    return [[0, rest], [BREATH / 2 + lag, peak], [BREATH, rest],
            [round(BREATH * 1.5 + lag, 2), peak], [BREATH * 2, rest]]


def blow(wound, struck, rest=0):
    return [[0, rest], [WIND_UP, wound], [STRIKE, struck], [FOLLOW, struck], [RECOVERED, rest]]


def hop(low, high):
    return [[0, low], [0.3, high], [0.6, low]]


IDLE = {"length": BREATH * 2, "loop": True, "tracks": {
    "body": {"sy": sway(1, 1.035)},
    "head": {"rot": sway(0, -2, 0.2)},
    "eyes": {"sy": [[0, 1], [2.5, 1], [2.58, 0.1], [2.68, 1], [BREATH * 2, 1]]},
    "mane": {"rot": sway(0, 2.5, 0.2)},
    "back": {"rot": sway(0, 6, 0.2)},
    "arm": {"rot": sway(0, 4)},
    "offhand": {"rot": sway(0, 5)},
}}

WIN = {"length": 0.6, "loop": True, "tracks": {
    "legs": {"y": hop(0, -16)},
    "shadow": {"sx": hop(1, 0.75), "sy": hop(1, 0.75)},
    "body": {"sy": hop(0.93, 1.05)},
    "head": {"rot": hop(0, -7)},
    "back": {"rot": hop(0, 16)},
    "arm": {"rot": hop(-15, -45)},
    "weapon": {"rot": hop(15, 35)},
    "offhand": {"rot": hop(10, 55)},
}}

ATTACKS = {
    "swing": {"body": {"rot": blow(-9, 11), "x": blow(-2, 4)}, "head": {"rot": blow(-3, 2)},
              "arm": {"rot": blow(-40, 12)}, "weapon": {"rot": blow(22, 34)},
              "back": {"rot": blow(-5, 14)}, "offhand": {"rot": blow(-12, 22)}},
    "shoot": {"body": {"rot": blow(4, -7), "x": blow(2, -3)}, "head": {"rot": blow(3, -3)},
              "arm": {"x": blow(4, -6)}, "weapon": {"rot": blow(-3, -9)},
              "back": {"rot": blow(3, 12)}, "hat": {"y": blow(0, -2)}},
    "cast": {"body": {"rot": blow(-5, 6), "sy": blow(0.93, 1.06, 1)}, "head": {"rot": blow(-5, 2)},
             "arm": {"rot": blow(-30, -8)}, "weapon": {"rot": blow(18, 32)},
             "back": {"rot": blow(-4, 14)}, "offhand": {"rot": blow(10, 45)}},
}


def files():
    for style, tracks in ATTACKS.items():
        attack = {"length": RECOVERED, "next": "idle",
                  "events": [[STRIKE, "atk"], [RECOVERED, "AttackEnd"]], "tracks": tracks}
        clips = ",\n".join(f'  "{name}": {json.dumps(clip)}'
                           for name, clip in (("idle", IDLE), ("atk", attack), ("win", WIN)))
        yield f"Rigs/hero_{style}.json", f'{{"clips": {{\n{clips}\n}}}}\n'
