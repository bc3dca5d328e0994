// The checks of quests, calendars and content locks.
#include "data/tables/QuestCounting.h"
#include "data/validation/TableValidator.h"

#include <algorithm>

namespace {

using Type = E::QuestClearType;

// Both the length that quest_reward_step must have and a row key that the table of daily
// completion rewards must contain.
constexpr std::size_t dailySteps = 3;
constexpr int calendarDays = 7;
/// The play-time counter stops here.
constexpr int mostPlayMinutes = 20;

/// The contents that must be open before a guide quest of that type can be done; nothing for a
/// type that guide quests never count.
std::optional<std::vector<E::LockType>> ContentsBehind(Type type)
{
    using Lock = E::LockType;
    using Locks = std::vector<Lock>;
    // An empty list means that the quest can be done from the start, whereas nullopt means that it
    // must not be a guide quest at all; CheckGuide tells the two apart. Nested contents list each
    // lock on the way: dungeon_gold_clear needs only dungeon, dungeon_exp_clear needs dungeon and
    // dungeon_exp.
    switch (type) {
    case Type::monster_kill:
    case Type::summon_boss:
    case Type::guide_stage_clear:
        return Locks{};
    case Type::common_stat_atk_up:
    case Type::common_stat_def_up:
    case Type::common_stat_hp_up:
    case Type::common_stat_accum:
        return Locks{Lock::common_stat};
    case Type::dungeon_gold_clear:
    case Type::dungeon_gold_clear_stage:
        return Locks{Lock::dungeon};
    case Type::dungeon_exp_clear:
    case Type::dungeon_exp_clear_stage:
        return Locks{Lock::dungeon, Lock::dungeon_exp};
    case Type::dungeon_arti_clear:
    case Type::dungeon_arti_clear_stage:
        return Locks{Lock::dungeon, Lock::dungeon_arti};
    case Type::char_lv_up:
    case Type::char_lv_up_1:
    case Type::char_lv_up_2:
    case Type::char_lv_up_3:
    case Type::char_lv_up_accum:
    case Type::char_star_up:
    case Type::char_star_up_1:
    case Type::char_star_up_2:
    case Type::char_star_up_accum:
    case Type::char_register_1:
    case Type::char_register_2:
    case Type::check_skill:
    case Type::use_auto_register:
        return Locks{Lock::hero};
    case Type::fill_slot_5:
        return Locks{Lock::hero, Lock::char_slot_5};
    case Type::fill_slot_6:
        return Locks{Lock::hero, Lock::char_slot_6};
    case Type::equip_wear:
    case Type::equip_lv_up:
        return Locks{Lock::hero, Lock::equip_wear};
    case Type::char_dice:
        return Locks{Lock::hero, Lock::dice};
    case Type::gacha_char:
        return Locks{Lock::gacha};
    case Type::gacha_equip:
        return Locks{Lock::gacha, Lock::gacha_equip};
    case Type::gacha_arti:
        return Locks{Lock::hero, Lock::gacha_arti};
    case Type::deal_graph:
        return Locks{Lock::deal_graph};
    case Type::change_nick:
        return Locks{Lock::profile};
    case Type::check_ranking:
        return Locks{Lock::ranking};
    case Type::ads_buff_active:
        return Locks{Lock::ads_buff};
    case Type::open_box:
        return Locks{Lock::inventory};
    case Type::check_daily_attendance:
        return Locks{Lock::daily_attendance};
    case Type::check_quest_daily:
        return Locks{Lock::quest};
    // Listed without a result, so they reach the nullopt below.
    case Type::common_stat_up:
    case Type::stage_clear:
    case Type::reward_box_adv_open:
    case Type::good_morning:
    case Type::play_min:
    case Type::None:
        break;
    }
    return std::nullopt;
}

/// The hero item that an earlier quest must have handed over; empty when none is needed.
std::string HeroBehind(Type type)
{
    // The ids are those of items, not of heroes, since CheckGuide compares them with the
    // clear_reward of earlier quests.
    if (type == Type::char_register_1 || type == Type::char_lv_up_1 || type == Type::char_star_up_1)
        return "character_1";
    if (type == Type::char_register_2 || type == Type::char_lv_up_2 || type == Type::char_star_up_2)
        return "character_2";
    return "";
}

} // namespace

void TableValidator::CheckQuests()
{
    std::set<Type> seen;
    for (const auto& row : Rows<QuestDailyInformation>()) {
        // The insert runs only after IsDaily holds, so a wrong type never enters the set, and a
        // second quest with the same counter finds it taken and fails. The size of the set is thus
        // the number of distinct daily counters, which the reward steps are measured against
        // below.
        Expect(QuestCounting::IsDaily(row.clear_type) && seen.insert(row.clear_type).second, row,
            "clear_type", "must be a daily counter that no other quest uses");
        Positive(row, "clear_value", row.clear_value > 0);
        // A play_min quest may ask for 20 minutes; with 21 it could not be completed.
        Expect(row.clear_type != Type::play_min || row.clear_value <= mostPlayMinutes, row,
            "clear_value", "minutes are not counted that far");
        Refers<GotoInformation>(row, "goto_type", row.goto_type);
        Reward(row, "clear_reward", row.clear_reward, row.clear_reward_amount);
        Reward(row, "clear_reward_ads", row.clear_reward_ads, row.clear_reward_ads_amount);
        Text(row, "quest_desc_loc_id", row.quest_desc_loc_id);
    }

    // Has to follow the loop above, which fills the set. The length is tested before front() and
    // back() are read. With 8 distinct daily counters the steps 2, 5, 8 pass, while 2, 5, 9 fail
    // because the last one is out of reach.
    if (const auto steps = IntsSetting("quest_reward_step"))
        Expect(steps->size() == dailySteps && steps->front() > 0 &&
                std::ranges::is_sorted(*steps) && steps->back() <= std::ssize(seen),
            {E::Chart::Data_const, "quest_reward_step"}, "value",
            "must be three ascending counts that the daily quests can reach");
    Levels<QuestDailyCompleteInformation>();
    Needs<QuestDailyCompleteInformation>(static_cast<int>(dailySteps));
    for (const auto& row : Rows<QuestDailyCompleteInformation>()) {
        Reward(row, "reward", row.reward, row.amount);
        // Narrower than Reward, which accepts whatever IsGrantable does: the reward must also be a
        // box from this one table.
        Refers<RewardBoxInformation>(row, "reward", row.reward);
    }

    // A daily and a repeat quest may share a counter, so the types seen so far are dropped. Doing
    // this any earlier would falsify the step check.
    seen.clear();
    for (const auto& row : Rows<QuestRepeatInformation>()) {
        Expect(QuestCounting::IsRepeat(row.clear_type) && seen.insert(row.clear_type).second, row,
            "clear_type", "must be a repeat counter that no other quest uses");
        Positive(row, "clear_value", row.clear_value > 0);
        Reward(row, "reward_id", row.reward_id, row.reward_amount);
        Text(row, "quest_repet_desc_id", row.quest_repet_desc_id);
    }
}

void TableValidator::CheckGuide()
{
    // Each lock needs a row that names an existing guide quest; the next loop covers the other
    // direction and refuses rows that name no lock.
    for (const auto lock : E::Values<E::LockType>()) {
        if (const auto* row = Needs<ContentOpenInformation>(lock))
            Refers<QuestGuideInformation>(*row, "guide_quest_lv", row->guide_quest_lv);
    }
    for (const auto& row : Rows<ContentOpenInformation>())
        Expect(E::TryParse<E::LockType>(row.index).has_value(), row, "index",
            "there is no such content");
    for (const auto place : E::Values<E::ItemGoToPlace>()) {
        if (const auto* row = Needs<GotoInformation>(place))
            Text(*row, "desc_locale_id", row->desc_locale_id);
    }

    Levels<QuestGuideInformation>();
    // The last stage cannot be entered, so the boss before it never counts as beaten.
    const int lastStageGoal = DataManager::GetLastIndex<StageInformation>() - 2;
    std::set<std::string> handedOver;
    // Counted from the position of the row, so the first quest is 1. The comparisons with
    // guide_quest_lv below depend on the rows being in the order of play.
    int level = 0;
    for (const auto& row : Rows<QuestGuideInformation>()) {
        ++level;
        const auto contents = ContentsBehind(row.clear_type);
        Expect(contents.has_value(), row, "clear_type", "guide quests never count this");
        // A type that is not allowed has had its fault above, and the empty fallback keeps it from
        // causing more here. A lock that opens at level 5 suits quest 5 and later ones, but not
        // quest 4.
        for (const auto lock : contents.value_or(std::vector<E::LockType>()))
            Expect(DataManager::Require<ContentOpenInformation>(lock).guide_quest_lv <= level, row,
                "clear_type", E::ToString(lock) + " is still locked");
        const std::string hero = HeroBehind(row.clear_type);
        Expect(hero.empty() || handedOver.contains(hero), row, "clear_type",
            "no earlier quest gives " + hero);
        // Added only after the test above, so a quest cannot count on its own reward: if quest 3
        // hands over character_1, char_register_1 passes from quest 4 on.
        handedOver.insert(row.clear_reward);

        if (const auto* place = Refers<GotoInformation>(row, "goto_type", row.goto_type))
            Expect(place->guide_quest_lv <= level, row, "goto_type", "the place is still locked");
        Positive(row, "clear_value", row.clear_value > 0);
        Expect(row.clear_type != Type::guide_stage_clear || row.clear_value <= lastStageGoal, row,
            "clear_value", "that stage cannot be cleared");
        Reward(row, "clear_reward", row.clear_reward, row.clear_reward_amount);
        Text(row, "quest_name_loc_id", row.quest_name_loc_id);
        Text(row, "quest_desc_loc_id", row.quest_desc_loc_id);
    }
    const auto& last = DataManager::GetLastData<QuestGuideInformation>();
    Expect(QuestCounting::CountsAfresh(last.clear_type), last, "clear_type",
        "the last quest repeats, so a counter that never resets would pay on every tap");
}

void TableValidator::CheckCalendars()
{
    // Both calendars must have the days 1 to 7 without a gap. Rows with other keys are not looked
    // at here.
    for (int day = 1; day <= calendarDays; ++day) {
        if (const auto* row = Needs<DailyAttendanceInformation>(day))
            Reward(*row, "reward_id", row->reward_id, row->reward_amount);
        if (const auto* row = Needs<NewAttendanceInformation>(day))
            Reward(*row, "reward_id", row->reward_id, row->reward_amount);
    }
}
