/*
 * Keeps the steps left for each kind of guide quest and tells the registered pointers which step
 * is current. Finished steps are erased from a working copy of the table, and `FollowGuideQuest`
 * takes the first one left of the current quest as `currentType`, then refreshes the pointers.
 * Reports come in through `tutorialStepDone`, while a pointer's own click calls `Complete`
 * directly.
 */
#include "widgets/tutorial/TutorialManager.h"

#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/QuestUtility.h"
#include "widgets/tutorial/UITutorial.h"

namespace {

using Type = E::QuestClearType;
using Nav = E::TutorialNavigationType;

/// The steps of each kind of guide quest. A kind that is not listed has no pointers at all.
std::map<Type, std::vector<Nav>> NavigationTable()
{
    // Order matters, as the front entry is the one shown. An empty list still receives the banner
    // step below, while a kind that is absent gets nothing: `check_ranking` ends up as
    // `GuideQuest`, `Menu`, `Ranking`, and `open_box` as `GuideQuest` alone.
    std::map<Type, std::vector<Nav>> table{
        {Type::monster_kill, {}},
        {Type::common_stat_atk_up, {Nav::stat_atk_up}},
        {Type::common_stat_def_up, {Nav::stat_def_up}},
        {Type::common_stat_hp_up, {Nav::stat_hp_up}},
        {Type::summon_boss, {Nav::summon_boss}},
        {Type::guide_stage_clear, {}},
        {Type::char_register_1, {Nav::char_register_1, Nav::organization, Nav::preset_save}},
        {Type::char_register_2, {Nav::char_register_2, Nav::organization, Nav::preset_save}},
        {Type::char_lv_up_1, {Nav::char_lv_up_1, Nav::char_lv_up}},
        {Type::char_lv_up_2, {Nav::char_lv_up_2, Nav::char_lv_up}},
        {Type::char_lv_up_3, {Nav::char_lv_up_3, Nav::char_lv_up}},
        {Type::deal_graph, {Nav::deal_graph}},
        {Type::char_star_up_1, {Nav::char_star_up_1}},
        {Type::char_star_up_2, {Nav::char_star_up_2}},
        {Type::check_skill, {Nav::check_skill_1}},
        {Type::gacha_char, {Nav::gacha_char_10}},
        {Type::use_auto_register, {Nav::auto_register}},
        {Type::char_lv_up_accum, {Nav::char_lv_up_3, Nav::char_lv_up}},
        {Type::change_nick, {Nav::profile, Nav::nickname}},
        {Type::dungeon_gold_clear_stage, {}},
        {Type::dungeon_exp_clear_stage, {}},
        {Type::dungeon_arti_clear_stage, {}},
        {Type::check_ranking, {Nav::Menu, Nav::Ranking}},
        {Type::ads_buff_active,
            {Nav::ads_buff, Nav::ads_buff_slot_1, Nav::ads_buff_slot_2, Nav::ads_buff_slot_3,
                Nav::ads_buff_slot_4}},
        {Type::open_box, {}},
        {Type::check_daily_attendance, {Nav::Menu, Nav::daily_attendance}},
        {Type::check_quest_daily, {Nav::Menu, Nav::quest}},
        {Type::fill_slot_5, {}},
        {Type::fill_slot_6, {}},
        {Type::common_stat_accum, {}},
        {Type::char_star_up_accum, {}},
        {Type::gacha_arti, {}},
        {Type::gacha_equip, {Nav::equip_normal_10}},
        {Type::equip_wear, {Nav::equip_wear}},
        {Type::equip_lv_up, {Nav::can_equip_level_up, Nav::equip_slot}},
        {Type::dungeon_gold_clear, {}},
        {Type::dungeon_exp_clear, {}},
        {Type::dungeon_arti_clear, {}},
        {Type::char_dice, {Nav::most_combat_power, Nav::dice}},
    };
    // Each begins with a tap on the quest banner.
    for (auto& [type, steps] : table)
        steps.insert(steps.begin(), Nav::GuideQuest);
    return table;
}

} // namespace

void TutorialManager::Awake()
{
    PlayerEvents& events = PlayerEvents::Instance();
    events.tutorialStepDone.Subscribe(this, &TutorialManager::Tracking);
    // The signal may come without a new guide quest. Restarting then would bring back steps that
    // the player has already done, so the level is compared first.
    events.locksChanged.Subscribe(this, [this] {
        if (guideLevel != PlayerUtil::GetPlayerInformation().guide_quest_level)
            Restart();
    });
    // `Restart` reads the player's record, so it has to wait for loading. Until then `guideLevel`
    // is 0, and a later `locksChanged` with another level makes the first start.
    if (PlayerUtil::IsLoaded())
        Restart();
}

void TutorialManager::Restart()
{
    guideLevel = PlayerUtil::GetPlayerInformation().guide_quest_level;
    tutorialNavDict = NavigationTable();
    FollowGuideQuest();
}

void TutorialManager::Tracking(Type clearType, Nav navType, bool condition)
{
    const Step step{clearType, navType};
    const auto pointsAtStep = [step](const Ref<UITutorial>& pointer) {
        return pointer && pointer->PointsAt(step);
    };
    // The step need not be the current one: a registered pointer matches by its own lists, even
    // while its hand is hidden. A later step can therefore be struck off ahead of its turn.
    if (condition && std::ranges::any_of(currentTutorialList, pointsAtStep))
        Complete(step);
}

void TutorialManager::Complete(Step step)
{
    // Striking off a step that is already gone changes nothing. After `GuideQuest` is erased from
    // `check_ranking`, `Menu` is at the front and becomes current.
    std::erase(tutorialNavDict[step.clearType], step.navType);
    FollowGuideQuest();
}

void TutorialManager::FollowGuideQuest()
{
    const Type clearType = Quest::Utility::GetCurrentGuideQuest().clear_type;
    // For a kind that is not in the table, `[]` adds an empty list, which leads to the empty
    // `Step` below and so to no current step.
    const std::vector<Nav>& steps = tutorialNavDict[clearType];
    currentType = steps.empty() ? Step{} : Step{clearType, steps.front()};
    for (const Ref<UITutorial>& pointer : currentTutorialList) {
        if (pointer)
            pointer->Refresh();
    }
}

void TutorialManager::Register(UITutorial& pointer)
{
    // The pointer is not refreshed here; its `OnEnable` does that right after registering.
    currentTutorialList.emplace_back(&pointer);
}

void TutorialManager::Unregister(UITutorial& pointer)
{
    // References that have become empty are swept out on the same pass.
    std::erase_if(currentTutorialList,
        [&pointer](const Ref<UITutorial>& entry) { return !entry || entry.Get() == &pointer; });
}
