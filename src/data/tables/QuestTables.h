#pragma once

#include "data/tables/BaseInformation.h"

/// A daily quest. The list shows them in table order.
struct QuestDailyInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Quest_daily;

    int clear_value = 0;
    E::ItemGoToPlace goto_type{};
    E::QuestClearType clear_type{};
    std::string clear_reward_ads;
    int clear_reward_ads_amount = 0;
    std::string clear_reward;
    int clear_reward_amount = 0;
    std::string quest_desc_loc_id;
};

/// The reward for a step of the setting "quest_reward_step", in table order.
struct QuestDailyCompleteInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Quest_daily_complete;

    std::string reward; ///< A Reward_box id.
    int amount = 0;
};

/// A quest that pays once for every clear_value counted.
struct QuestRepeatInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Quest_repeat;

    E::QuestClearType clear_type{};
    int clear_value = 0;
    std::string reward_id;
    int reward_amount = 0;
    std::string quest_repet_desc_id;
};

/// A guide quest, keyed by the guide quest level.
struct QuestGuideInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Quest_guide;

    int clear_value = 0;
    E::ItemGoToPlace goto_type{};
    E::QuestClearType clear_type{};
    std::string clear_reward;
    int clear_reward_amount = 0;
    std::string quest_name_loc_id;
    std::string quest_desc_loc_id;
};

/// A day of the weekly calendar, keyed 1 to 7.
struct DailyAttendanceInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Daily_attendance;

    std::string reward_id;
    int reward_amount = 0;
};

/// A day of the newcomer's calendar, keyed 1 to 7.
struct NewAttendanceInformation : BaseInformation {
    static constexpr auto chart = E::Chart::New_attendance;

    std::string reward_id;
    int reward_amount = 0;
};

/// When a navigation target opens, keyed by the E::ItemGoToPlace member's name.
struct GotoInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Goto;

    int guide_quest_lv = 0;
    std::string desc_locale_id;
};

/// When a locked content opens, keyed by the E::LockType member's name.
struct ContentOpenInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Content_open;

    int guide_quest_lv = 0;
};
