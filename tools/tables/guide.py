"""The guide quests and the contents that they open.

Most counters add up over the whole game, so their goals are totals. Kills, summons, opened boxes
and plain dungeon wins count from the start of their quest, so the quest before pays for them.
"""
from typing import NamedTuple

from battles import DUNGEON_LEVELS, DUNGEONS
from growth import STAGES, gold_per_kill, hero_exp_per_kill, tidy, up_to
from pace import days_before, player_at


class Quest(NamedTuple):
    kind: str
    goal: int
    reward: str
    amount: int
    opens: str = ""  # The contents that open together with this quest.


STAGE = "guide_stage_clear"

# The code leans on some levels: damage is counted from 23, and 41, 66 and 67 open an offer or the
# review prompt.
OPENING = [Quest(*fields) for fields in (
    ("monster_kill", 5, "gold", 60, "none"),
    ("common_stat_atk_up", 3, "gold", 60, "common_stat"),
    ("common_stat_def_up", 2, "gold", 60),
    ("common_stat_hp_up", 2, "gold", 100),
    ("summon_boss", 1, "dia", 50),
    (STAGE, 1, "character_1", 1),
    ("char_register_1", 1, "char_exp", 60, "hero"),
    ("char_lv_up_1", 2, "gold", 400),
    (STAGE, 2, "character_2", 1),
    ("char_register_2", 1, "char_exp", 100),  # 10
    ("char_lv_up_2", 3, "char_exp", 150),
    ("char_lv_up_3", 4, "gold", 700),
    ("common_stat_atk_up", 15, "dia", 50),
    (STAGE, 4, "character_1", 1, "mail"),
    ("char_star_up_1", 1, "character_2", 1),
    ("char_star_up_2", 1, "dia", 50),
    ("check_skill", 1, "gold", 800),
    ("common_stat_hp_up", 15, "character_4", 1),
    (STAGE, 7, "gacha_char_ticket", 10),
    ("gacha_char", 10, "dia", 100, "gacha shop"),  # 20
    ("use_auto_register", 1, "char_exp", 500, "char_slot_4"),
    (STAGE, 10, "dia", 50),
    ("deal_graph", 1, "gold", 2000, "deal_graph"),
    ("common_stat_def_up", 20, "char_exp", 800),
    # The newcomers' calendar has an icon of its own, which must not appear together with the
    # news of the daily one, which is in the menu.
    (STAGE, 13, "dia", 200, "new_attendance"),
    ("change_nick", 1, "dia", 100, "profile"),
    ("check_daily_attendance", 1, "dia", 50, "daily_attendance"),
    (STAGE, 16, "dungeon_gold_key", 1),
    ("dungeon_gold_clear_stage", 1, "dia", 100, "dungeon"),
    ("monster_kill", 200, "gold", 15000),  # 30
    (STAGE, 20, "box_item_0", 5),
    ("open_box", 5, "gold", 25000, "inventory"),
    (STAGE, 24, "gacha_char_ticket", 10),
    ("check_quest_daily", 1, "dia", 50, "quest"),
    ("monster_kill", 700, "char_exp", 4000),
    ("ads_buff_active", 1, "dia", 100, "ads_buff"),
    (STAGE, 32, "dungeon_exp_key", 1),
    ("dungeon_exp_clear_stage", 1, "char_break_exp", 50, "dungeon_exp"),
    (STAGE, 35, "dia", 100),
    ("check_ranking", 1, "dia", 50, "ranking"),  # 40
    (STAGE, 38, "character_6", 2),
    ("char_lv_up_accum", 120, "gold", 100000),
    (STAGE, 40, "dia", 100),
    (STAGE, 42, "character_9", 1),
    ("fill_slot_5", 1, "char_exp", 5000, "char_slot_5"),
    ("common_stat_accum", 350, "dungeon_gold_key", 1),
    ("dungeon_gold_clear", 1, "dia", 100),
    (STAGE, 45, "gold", 200000),
    (STAGE, 47, "gacha_equip_normal_ticket", 10),
    ("gacha_equip", 10, "dia", 100, "gacha_equip"),  # 50
    ("equip_wear", 1, "equip_exp", 300, "equip_wear"),
    ("equip_lv_up", 2, "dia", 100),
    (STAGE, 50, "box_char_epic", 1),
    (STAGE, 52, "dungeon_exp_key", 1),
    ("dungeon_exp_clear", 1, "dia", 100),
    (STAGE, 54, "gold", 300000),
    (STAGE, 56, "dungeon_arti_key", 1),
    ("dungeon_arti_clear_stage", 1, "gacha_arti_ticket", 10, "dungeon_arti"),
    ("gacha_arti", 10, "dia", 100, "gacha_arti"),
    (STAGE, 58, "gacha_char_ticket", 10),  # 60
    ("gacha_char", 10, "char_exp", 8000),
    (STAGE, 60, "dungeon_arti_key", 1),
    ("dungeon_arti_clear", 1, "dia", 100),
    (STAGE, 62, "dice", 50),
    ("char_dice", 1, "dia", 100, "dice"),
    (STAGE, 64, "character_10", 1),
    ("fill_slot_6", 1, "dia", 300, "char_slot_6"),
    (STAGE, 66, "figure_coin", 20),
    ("monster_kill", 300, "dia", 100, "figure"),
)]

# The last stage cannot be entered, and the boss before it cannot be counted as beaten.
LAST_STAGE_GOAL = STAGES - 2
ROUNDS = 60  # After the opening: each is a stage goal and a few errands.


def dungeon_goal(name, stage):
    """A level that the player is strong enough for and has had the keys for."""
    beatable = sum(DUNGEONS[name].stage_of(level) <= stage - 3 for level in up_to(DUNGEON_LEVELS))
    return min(beatable, 3 + int(1.5 * days_before(stage)), DUNGEON_LEVELS - 1)


def errands(stage):
    """Sets of quests that take turns between the stage goals, all well within the player's means."""
    player = player_at(stage)
    levels = {name: tidy(0.7 * level) for name, level in player.common_levels.items()}
    gold = tidy(300 * gold_per_kill(stage))
    exp = tidy(300 * hero_exp_per_kill(stage))

    def dungeon(name, reward, amount):
        return Quest(f"dungeon_{name}_clear_stage", dungeon_goal(name, stage), reward, amount)

    return (
        [Quest("common_stat_atk_up", levels["atk"], "char_exp", exp),
         dungeon("gold", "gacha_char_ticket", 10),
         Quest("gacha_char", 10, "gold", gold)],
        [Quest("common_stat_hp_up", levels["hp"], "dice", 50),
         Quest("char_lv_up_accum", tidy(0.6 * player.hero_level * player.heroes), "gold", gold),
         dungeon("exp", "char_break_exp", tidy(4 * stage))],
        [Quest("common_stat_def_up", levels["def"], "gacha_equip_normal_ticket", 10),
         Quest("gacha_equip", 10, "equip_exp", tidy(30 * stage)),
         Quest("equip_lv_up", stage // 2, "gacha_equip_rare_ticket", 2)],
        [Quest("monster_kill", 500, "box_item_rare", 5),
         Quest("open_box", 5, "figure_coin", 10),
         dungeon("arti", "gacha_arti_ticket", 20)],
        [Quest("common_stat_accum", tidy(sum(levels.values())), "char_exp", exp),
         Quest("char_star_up_accum", stage // 6, "char_piece_epic_empty", 10),
         Quest("monster_kill", 300, "char_piece_legend_empty", 5)],
    )


def quests():
    yield from OPENING
    first = 69
    for turn in range(ROUNDS):
        stage = round(first + (LAST_STAGE_GOAL - first) * (turn / (ROUNDS - 1)) ** 1.15)
        yield Quest(STAGE, stage, "dia", 200)
        sets = errands(stage)
        yield from sets[turn % len(sets)]
    # The last quest repeats for ever, so its counter must be one that starts again.
    yield Quest("monster_kill", 3000, "dia", 100)


# Where a quest's button leads, by the start of its kind.
PLACE_OF_KIND = {
    "monster_kill": "goto_monster_kill", "summon_boss": "goto_summon_boss",
    STAGE: "goto_guide_stage_clear", "common_stat": "common_stat", "char_register": "party",
    "use_auto_register": "party", "fill_slot": "party", "char_": "hero", "check_skill": "hero",
    "equip_": "hero", "gacha_char": "gacha_char", "gacha_equip": "gacha_equip",
    "gacha_arti": "gacha_arti", "dungeon_gold": "dungeon_gold", "dungeon_exp": "dungeon_exp",
    "dungeon_arti": "dungeon_arti", "deal_graph": "deal_graph", "change_nick": "profile",
    "check_ranking": "ranking", "ads_buff": "ads_buff", "open_box": "inventory",
    "check_daily_attendance": "daily_attendance", "check_quest_daily": "quest_daily",
}

# The places behind each content lock.
PLACES_OF_CONTENT = {
    "shop": "shop_package shop_daily_week shop_currency", "dungeon": "dungeon dungeon_gold",
    "dungeon_exp": "dungeon_exp", "dungeon_arti": "dungeon_arti", "common_stat": "common_stat",
    "ads_buff": "ads_buff", "hero": "hero party", "gacha": "gacha_char",
    "gacha_equip": "gacha_equip", "gacha_arti": "gacha_arti", "inventory": "inventory adv_box",
    "profile": "profile", "ranking": "ranking", "daily_attendance": "daily_attendance",
    "new_attendance": "new_attendance", "quest": "quest_daily", "deal_graph": "deal_graph",
    "none": "none goto_good_morning goto_play_min goto_monster_kill goto_stage_clear "
            "goto_guide_stage_clear goto_summon_boss goto_stage daily_reward",
}


def guide_row(level, quest):
    place = next(place for start, place in PLACE_OF_KIND.items() if quest.kind.startswith(start))
    return dict(
        index=level, clear_value=quest.goal, goto_type=place, clear_type=quest.kind,
        clear_reward=quest.reward, clear_reward_amount=quest.amount,
        quest_name_loc_id=f"quest_name_{quest.kind}", quest_desc_loc_id=f"quest_hint_{place}")


def tables():
    opens_at = {content: level for level, quest in enumerate(OPENING, 1)
                for content in quest.opens.split()}
    return {
        "Quest_guide": [guide_row(level, quest) for level, quest in enumerate(quests(), 1)],
        "Content_open": [dict(index=content, guide_quest_lv=level)
                         for content, level in opens_at.items()],
        "Goto": [dict(index=place, guide_quest_lv=opens_at[content],
                      desc_locale_id=f"ui_text_{place}_desc")
                 for content, places in PLACES_OF_CONTENT.items() for place in places.split()],
    }
