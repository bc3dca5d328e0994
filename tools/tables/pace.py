"""How strong the player is expected to be on reaching each stage.

Enemies and guide quests are sized against this player, so `kills_before` sets the pace of the
whole game: raise it and every stage asks for more growth. It is a model; playtest measures.
"""
from functools import cache
from itertools import pairwise
from math import log

import growth

KILLS_PER_DAY = 105000  # An hour of play, the offline reward, boxes and dungeons.

# How the player spreads gold over the common stats.
GOLD_SHARES = {"atk": 0.36, "hp": 0.17, "def": 0.17, "atk_speed": 0.09, "atk_range": 0.02,
               "crit_chance": 0.09, "crit_dmg": 0.10}

# The stages from which the guide quests have filled each party slot.
SLOT_STAGES = (1, 2, 3, 8, 43, 65)


def along(points, stage):
    """Reads a curve that is given at some stages. Between two of them it is a power law."""
    (start, first), (end, last) = next(pair for pair in pairwise(points.items())
                                       if stage <= pair[1][0])
    return first * (last / first) ** (log(stage / start) / log(end / start))


def kills_before(stage):
    """All kills by the time the player beats this stage's boss, with what was earned offline, from
    quests and in dungeons counted as kills. An early stage's crowd (`growth.crowd`) counts as one
    kill. Up to stage 70 the player need never leave."""
    return along({1: 30, 7: 700, 15: 3000, 28: 9000, 60: 26000, 70: 35000, 100: 160000,
                  150: 520000, 200: 1050000, growth.STAGES: 2600000}, stage) if stage else 0


def days_before(stage):
    return kills_before(stage) / KILLS_PER_DAY


def earned(per_kill, stage):
    return sum((kills_before(s) - kills_before(s - 1)) * per_kill(s) for s in growth.up_to(stage))


def affordable_level(cost, level, top_level, budget):
    while level < top_level and budget >= cost(level):
        budget -= cost(level)
        level += 1
    return level


def over_the_game(stage, first, last):
    """Goes evenly from `first` at the first stage to `last` at the last."""
    return first + (last - first) * (stage - 1) / (growth.STAGES - 1)


class Player:
    def __init__(self, stage):
        self.heroes = sum(stage >= first for first in SLOT_STAGES)

        gold = earned(growth.gold_per_kill, stage)
        self.common_levels = {
            name: affordable_level(stat.cost, 0, stat.top_level, gold * GOLD_SHARES[name])
            for name, stat in growth.COMMON_STATS.items()}
        common = {name: growth.COMMON_STATS[name].value(level)
                  for name, level in self.common_levels.items()}

        exp = earned(growth.hero_exp_per_kill, stage) / self.heroes / over_the_game(stage, 1, 1.6)
        self.hero_level = affordable_level(growth.hero_level_cost, 1, growth.HERO_LEVELS, exp)

        # A hero of Char_list, ever rarer and more starred; health and defence keep in proportion.
        own = over_the_game(stage, 30, 400) + over_the_game(stage, 3, 7) * (self.hero_level - 1)
        # Equipment, artifacts, dice, figures and passives together.
        bonus = along({1: 1, 48: 1, 66: 1.35, 110: 2.7, 160: 4.3, growth.STAGES: 6}, stage)
        self.attack = (own + common["atk"]) * bonus
        self.fortress_health = (own * 10 + common["hp"]) * bonus ** 0.8 * self.heroes
        self.fortress_defence = (own / 3 + common["def"]) * bonus ** 0.8 * self.heroes

        critical = 1 + 2 * (5 + common["crit_chance"]) / 100 * 2 * (50 + common["crit_dmg"]) / 100
        skills = along({1: 1.2, 8: 1.2, 30: 1.4, 110: 1.65, 160: 1.9, 200: 2.2, growth.STAGES: 2.7}, stage)
        self.damage_per_second = (
            self.heroes * self.attack * (1 + common["atk_speed"]) * critical * skills)


@cache
def player_at(stage):
    return Player(stage)
