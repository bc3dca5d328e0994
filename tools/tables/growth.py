"""What a kill pays, and what every kind of growth costs and gives."""
from bisect import bisect_right
from functools import cache
from typing import NamedTuple

STAGES = 300
RARITIES = ("normal", "rare", "epic", "legend")
PRICE_BY_RARITY = dict(zip(RARITIES, (1, 1.2, 1.5, 2)))


def tidy(number):
    """Two significant digits: how a person would write a price or a goal."""
    return max(1, int(float(f"{number:.2g}")))


def gold_per_kill(stage):
    return round(10 * (0.9 + 0.1 * stage) ** 3)


def hero_exp_per_kill(stage):
    return round(2 * (0.9 + 0.1 * stage) ** 1.5)


def crowd(stage):
    """How many enemies a stage sends for one of the later stages. The first chapter comes in twice
    the number, each weaker and paying less, so that its battles look full; the crowd thins to the
    later stages' rate by stage 21."""
    return 2 if stage <= 10 else 2 - (stage - 10) / 15 if stage <= 20 else 1


def per_enemy(per_kill, stage):
    """What one of a stage's enemies pays, when a kill of the later stages pays `per_kill`."""
    return max(1, round(per_kill(stage) / crowd(stage)))


def thinned(chance, stage):
    """A drop's chance in percent, shared out among a crowd."""
    return chance if crowd(stage) == 1 else round(chance / crowd(stage), 2)


def stage_reward(stage):
    """Chances are in percent. A drop begins shortly before the content that uses it opens."""
    def since(first_stage, chance):
        return chance if stage >= first_stage else 0

    return dict(
        index=stage,
        gold_amount=per_enemy(gold_per_kill, stage), gold_prob=100,
        char_exp=per_enemy(hero_exp_per_kill, stage), char_exp_prob=100,
        box_1_id=f"box_item_{(stage - 1) * 5 // STAGES}", box_1_amount=1,
        box_1_prob=since(5, thinned(0.8, stage)),
        box_2_id="box_equip" if stage <= 150 else "box_equip_rare",
        box_2_amount=1, box_2_prob=since(46, 0.1),
        gacha_arti_ticket_amount=1, gacha_arti_ticket_prob=since(53, 0.1),
        dice_amount=1 + stage // 200, dice_prob=since(60, 0.5),
        acc_exp_amount=1 + stage // 60, acc_exp_prob=thinned(100, stage),
        equip_exp_amount=1 + stage // 10, equip_exp_prob=since(46, 10))


class CommonStat(NamedTuple):
    """A level is worth `gain` and costs `price + slope × level`. Gain and slope step up at each
    segment, by `gain_rise` for every level below it and by `slope_rise` for a power of them.
    `starts` puts the segments elsewhere than every 10, 25 and 100 levels."""
    top_level: int
    gain: float
    gain_rise: float
    price: int
    slope: int
    slope_rise: float
    starts: tuple = ()

    @cache
    def segments(self):
        starts = self.starts or (
            *range(0, 200, 10), *range(200, 1000, 25), *range(1000, self.top_level, 100))
        return [start for start in starts if start < self.top_level]

    def segment_of(self, level):
        starts = self.segments()
        return starts[bisect_right(starts, level) - 1]

    def gain_at(self, level):
        return round(self.gain + self.gain_rise * self.segment_of(level), 4)

    def slope_at(self, level):
        return round(self.slope + self.slope_rise * self.segment_of(level) ** 1.55)

    def value(self, level):
        return self.gain_at(level) * level

    @cache
    def cost(self, level):
        return self.price + self.slope_at(level) * level


COMMON_STATS = {
    "atk": CommonStat(5000, 2, 0.001, 10, 5, 0.15),
    # A level is a hundredth, so that each one shows; its segments are those of the other stats
    # scaled down to its fewer, dearer levels.
    "atk_speed": CommonStat(80, 0.01, 0, 500, 3000, 30250,
                            (*range(0, 40, 2), *range(40, 80, 5))),
    "atk_range": CommonStat(100, 0.01, 0, 200, 400, 150),
    "hp": CommonStat(5000, 20, 0.01, 10, 4, 0.08),
    "def": CommonStat(5000, 1, 0.0005, 10, 4, 0.08),
    "crit_chance": CommonStat(400, 0.05, 0, 100, 120, 75),
    "crit_dmg": CommonStat(600, 0.25, 0, 100, 60, 20),
}


def common_stat(name, stat):
    starts = stat.segments()
    return dict(
        index=name, ref_level=starts, base_stat=[0] * len(starts),
        stat_lv_up_delta=[stat.gain_at(start) for start in starts], max_stat_lv=[stat.top_level],
        base_gold_cost=[stat.price] * len(starts),
        gold_delta=[stat.slope_at(start) for start in starts])


HERO_LEVELS = 500
LEVELS_PER_BREAK = 25
COPIES_PER_STAR = {
    "normal": (2, 3, 5, 8, 12, 16, 20, 25, 30, 40),
    "rare": (2, 3, 4, 6, 8, 10, 13, 16, 20, 25),
    "epic": (2, 2, 3, 3, 4, 5, 6, 7, 8, 10),
    "legend": (2, 2, 2, 2, 3, 3, 3, 4, 4, 5),
}


def hero_level_cost(level):
    return 10 + 3 * level + 0.9 * level ** 2 + level ** 4 / 150000


def account_level_cost(level):
    """One grant prices all its levels like the first, so a steep start would let a single offline
    reward leap far ahead."""
    return tidy(400 * level + 2 * level ** 2)


def by_rarity(cost, prefix=""):
    return {prefix + rarity: round(cost * factor) for rarity, factor in PRICE_BY_RARITY.items()}


def break_level(step):
    return dict(index=step, char_break_lv=step * LEVELS_PER_BREAK,
                **by_rarity(tidy(10 * step ** 1.5)), char_break_star=step // 6)


def star_ups():
    steps = [(rarity, star, copies) for rarity in RARITIES
             for star, copies in enumerate(COPIES_PER_STAR[rarity], 1)]
    return [dict(index=number, char_rarity=rarity, char_star=star, char_star_up_delta=copies)
            for number, (rarity, star, copies) in enumerate(steps, 1)]


SUMMON_LEVELS = 10


def summon_level(level):
    """Weights are in parts of 10000. A level's reward is paid for leaving it."""
    legend, epic, rare = 30 * level, 200 + 120 * level, 2000 + 150 * level
    reward, amount = (("gacha_char_ticket", 10), ("box_char_epic", 1),
                      ("box_char_legend", 1))[(level - 1) % 3]
    return dict(
        index=level, normal_prob=10000 - legend - epic - rare, rare_prob=rare, epic_prob=epic,
        legend_prob=legend, pickup_prob=legend / 2, gacha_char_lv=level,
        next_lv_locale=f"summon_next_{'rare' if level < 2 else 'epic' if level < 4 else 'legend'}",
        gacha_char_lvup_value=tidy(30 * level ** 1.2) if level < SUMMON_LEVELS else 0,
        mileage_reward=reward, mileage_reward_value=amount)


def ads_buff(level):
    """Percentages. Level 0 shows what the first activation will give."""
    shown = max(level, 1)
    return dict(
        index=level, skill_dmg=18 + 2 * shown, boss_atk=9 + shown, skill_cooltime=4.5 + shown / 2,
        stage_gold=18 + 2 * shown, bonus_buff_atk=level, bonus_buff_def=level, bonus_buff_hp=level,
        lv_up_monster_kill=tidy(500 * shown ** 1.3), bonus_buff_lv_up_value=4)


def up_to(last):
    return range(1, last + 1)


def tables():
    return {
        "Stage_reward": [stage_reward(stage) for stage in up_to(STAGES)],
        "Common_stat": [common_stat(name, stat) for name, stat in COMMON_STATS.items()],
        "Acc_lv_up": [dict(index=level, exp_acc_delta=account_level_cost(level))
                      for level in up_to(150)],
        "Char_lv_up": [dict(index=level, **by_rarity(hero_level_cost(level)))
                       for level in up_to(HERO_LEVELS)],
        "Char_break_lv": [break_level(step) for step in up_to(HERO_LEVELS // LEVELS_PER_BREAK)],
        "Char_star_up": star_ups(),
        "Equip_lv_up": [dict(index=level, **by_rarity(20 * level + level ** 2, "rarity_"))
                        for level in up_to(60)],
        "Gacha_char": [summon_level(level) for level in up_to(SUMMON_LEVELS)],
        "Ads_buff": [ads_buff(level) for level in range(31)],
        "Stage_ranking_reward": [
            dict(index=band, stage_min=band * 20 - 19, stage_max=band * 20, reward_id="dia",
                 reward_value=80 + 20 * band) for band in up_to(STAGES // 20)],
    }
