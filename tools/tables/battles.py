"""Stages and dungeons, sized against the player that pace.py expects."""
from math import ceil, sqrt
from typing import NamedTuple

from growth import STAGES, crowd, gold_per_kill, hero_exp_per_kill, tidy, up_to
from pace import along, player_at


class Place(NamedTuple):
    background: str
    music: str
    enemies: tuple
    bosses: tuple


# Each chapter of ten stages moves on to the next place.
PLACES = (
    Place("bg01_green", "BGM_Stage_Meadow", (1000, 1003, 1002, 1001), (2000, 2001)),
    Place("bg02_desert", "BGM_Stage_Dunes", (1004, 1005, 1007, 1006), (2003, 2002)),
    Place("bg06_snow", "BGM_Stage_Meadow", (1008, 1009, 1010), (2005, 2004)),
    Place("bg07_marsh", "BGM_Stage_Night", (1012, 1011, 1013, 1014), (2006, 2007)),
    Place("bg08_ember", "BGM_Stage_Night", (1016, 1015, 1017), (2008, 2009)),
)


class Build(NamedTuple):
    """An average row of Enemy_list, at level 1."""
    health: int
    attack: int


ENEMY = Build(health=40, attack=4)
BOSS = Build(health=400, attack=20)
GROWTH_PER_LEVEL = 0.1  # Every delta in Enemy_list.

ENEMY_HITS_TO_FALL = 200
BOSS_HITS_TO_FALL = 18
BOSS_TIME = 30


def seconds_to_kill_boss(stage):
    """The first bosses are gentle. The one before the first summon teaches that growth matters,
    and from then on a chapter's last one is a wall."""
    seconds = along({1: 8, 5: 14, 7: 23.5, 8: 15, 14: 20, 20: 18.5, 26: 21, 35: 21, 55: 17.5, 75: 20,
                     STAGES: 20}, stage)
    return seconds * (1.12 if stage % 10 == 0 else 1)


def wave_load(stage):
    """The share of the party's damage that keeps up with the waves. It is meant to let enemies walk
    well into view and fall short of the wall, so it rises as area skills take over."""
    return along({1: 0.35, 14: 0.35, 30: 0.4, 70: 0.5, STAGES: 0.7}, stage)


def level_against(player):
    """Levels follow the player's attack, so defence always stops the same share of a hit."""
    return 1 + round((player.attack / player_at(1).attack - 1) / GROWTH_PER_LEVEL)


def balance(build, player, seconds_to_kill, hits_to_fall):
    """The health and attack percentages that give the wanted fight."""
    levelled = 1 + GROWTH_PER_LEVEL * (level_against(player) - 1)
    health = player.damage_per_second * seconds_to_kill
    # A hit does attack × 2 attack / (defence + 2 attack); this is that, solved for the attack.
    hit = player.fortress_health / hits_to_fall
    attack = (hit + sqrt(hit * hit + 2 * hit * player.fortress_defence)) / 2
    return [round(100 * health / (build.health * levelled)),
            round(100 * attack / (build.attack * levelled))]


def stage(number):
    place = PLACES[(number - 1) // 10 % len(PLACES)]
    player = player_at(number)

    # Enemies come from above and below at first, then from every side.
    areas = (2, 5, 1, 4, 3, 6)[:min(2 + number // 2, 6)]
    # The later stages' rate, which a crowd raises with more at a time, or sooner.
    usual, usual_term = (1, 3.5) if number < 11 else (1, 3) if number < 21 else (2, 4.5)
    per_area = ceil(usual * crowd(number))
    term = round(usual_term * per_area / (usual * crowd(number)), 2)
    kinds = place.enemies[:1 + number]
    waves = {
        f"wave_{area}_enemy_id":
            [kinds[(number + areas.index(area) + n) % len(kinds)] for n in range(per_area)]
            if area in areas else [0]
        for area in up_to(6)}
    seconds_per_enemy = term / (len(areas) * per_area)

    return dict(
        index=number, **waves, boss_id=str(place.bosses[(number - 1) % 2]),
        boss_lv=level_against(player), enemy_lv=level_against(player),
        regen_time=per_area, regen_term=term,
        clear_value=round(min(13 + 7 * number, 150) * crowd(number)),
        boss_time=BOSS_TIME,
        difficulty_balance_boss=balance(
            BOSS, player, seconds_to_kill_boss(number), BOSS_HITS_TO_FALL),
        difficulty_balance_enemy=balance(
            ENEMY, player, seconds_per_enemy * wave_load(number),
            ENEMY_HITS_TO_FALL * crowd(number)),
        bg_name=place.background, bgm=place.music)


DUNGEON_LEVELS = 50


class Dungeon(NamedTuple):
    key_base: int
    boss: int
    first_stage: int  # The stage that its first level matches.
    rewards: object  # Amounts by item, for a level and the stage that it matches.

    def stage_of(self, level):
        share = ((level - 1) / (DUNGEON_LEVELS - 1)) ** 1.2
        return round(self.first_stage + (STAGES - 5 - self.first_stage) * share)


DUNGEONS = {
    "gold": Dungeon(1000, 3000, 11, lambda level, stage: {
        "gold": (200 + 50 * level) * gold_per_kill(stage)}),
    "exp": Dungeon(2000, 3001, 26, lambda level, stage: {
        "char_exp": (200 + 50 * level) * hero_exp_per_kill(stage),
        "char_break_exp": 60 + 30 * level}),
    "arti": Dungeon(3000, 3002, 48, lambda level, stage: {
        "gacha_arti_ticket": 10 + level / 2, "dice": 20 + 4 * level}),
}


def dungeon_level(dungeon, level):
    matched = dungeon.stage_of(level)
    player = player_at(matched)
    rewards = dungeon.rewards(level, matched)
    return dict(
        index=dungeon.key_base + level, dungeon_boss_id=str(dungeon.boss),
        reward_type=list(rewards), reward_value=[tidy(amount) for amount in rewards.values()],
        ads_cooltime=0, enter_cooltime=0, ads_enter=2, boss_lv=level_against(player),
        difficulty_balance_boss=balance(BOSS, player, 28, BOSS_HITS_TO_FALL + 6))


def tables():
    return {
        "Stage": [stage(number) for number in up_to(STAGES)],
        "Dungeon": [dungeon_level(dungeon, level)
                    for dungeon in DUNGEONS.values() for level in up_to(DUNGEON_LEVELS)],
    }
