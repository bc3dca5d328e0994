/*
 * Moves the account forward through experience levels and guide quests, and keeps its party
 * presets, combat power and figure bonuses. Account levels pay out reward boxes as they are
 * gained. A guide quest step changes the level first, then resets a counter where needed, and only
 * then announces locks, offers and opened contents, so listeners find the new level in place.
 * Combat power is stored in the record and changes here only when its update is called.
 */
#include "player/records/PlayerInformation.h"

#include "data/Tables.h"
#include "data/tables/QuestCounting.h"
#include "engine/base/Settings.h"
#include "player/Counting.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/HeroStats.h"
#include "player/rules/Items.h"
#include "player/rules/QuestUtility.h"

namespace {

// The guide quest levels at which something is offered.
constexpr int FirstPackageLevel = 41;
constexpr int AdsRemovalLevel = 66;
constexpr int ReviewLevel = 67;
constexpr int LatePackageLevel = 260;

void MakeOffer(int guideLevel)
{
    constexpr const char* reviewAsked = "IsReviewPopup";
    const PlayerEvents& events = PlayerEvents::Instance();
    if (guideLevel == FirstPackageLevel) {
        events.packageOffered.Emit("package_2");
    } else if (guideLevel == AdsRemovalLevel) {
        events.adsPackageOffered.Emit("package_1");
    } else if (guideLevel == ReviewLevel && Settings::Current().GetInt(reviewAsked) == 0) {
        // Stored before the request goes out, so the review is asked for once under these
        // settings, even if the level is reached again.
        Settings::Current().SetInt(reviewAsked, 1);
        events.reviewRequested.Emit();
    } else if (guideLevel == LatePackageLevel) {
        events.packageOffered.Emit("package_4");
    }
}

std::vector<E::LockType> ContentsOpeningAt(int guideLevel)
{
    std::vector<E::LockType> contents;
    for (const auto& row : DataManager::GetDataEnumerable<ContentOpenInformation>()) {
        // An exact match, so a content is reported only at the level that opens it and not again
        // at later ones.
        if (row.guide_quest_lv == guideLevel)
            contents.push_back(E::Parse<E::LockType>(row.index));
    }
    return contents;
}

BigInt PresetPower(const PlayerInformation::Preset& preset)
{
    BigInt sum;
    for (const std::string& id : preset) {
        // Slots without an owned hero add nothing to the sum.
        if (PlayerUtil::OwnsHero(id))
            sum += HeroStats::Of(id).CombatPower();
    }
    return sum;
}

} // namespace

std::map<int, bool> PlayerInformation::UnclaimedWeek()
{
    std::map<int, bool> week;
    for (int day = 1; day <= AttendanceDays; ++day)
        week[day] = false;
    return week;
}

void PlayerInformation::GetAccountExp(int amount)
{
    AddToCount(account_exp, amount);
    // Every level gained in this call costs what the first one does.
    const int pricedLevel =
        std::min(std::max(account_level, 1), DataManager::GetLastIndex<AccountLvUpInformation>());
    const int cost = DataManager::Require<AccountLvUpInformation>(pricedLevel).exp_acc_delta;
    // A cost of 0 would never use up the experience and the loop would not end. With a cost of
    // 100, 250 experience gives two levels and leaves 50.
    while (cost > 0 && account_exp >= cost) {
        AddToCount(account_level, 1);
        account_exp -= cost;
        Utility::GetDrop(Utility::GetItemStruct("box_item_acc_lv", 1));
        PlayerEvents::Instance().accountLevelGained.Emit();
    }
}

void PlayerInformation::GuideQuestLevelUp()
{
    const int lastLevel = DataManager::GetLastIndex<QuestGuideInformation>();
    // At the last guide quest the level stays where it is, but everything below still runs.
    guide_quest_level = guide_quest_level < lastLevel ? guide_quest_level + 1 : lastLevel;

    // Before anyone is told, so that the new quest never looks cleared by an old count.
    const E::QuestClearType type = Quest::Utility::GetCurrentGuideQuest().clear_type;
    if (QuestCounting::CountsAfresh(type))
        PlayerUtil::GetPlayerTracking().guideQuestDict[type] = 0;

    PlayerEvents::Instance().locksChanged.Emit();
    MakeOffer(guide_quest_level);
    PlayerEvents::Instance().contentsOpened.Emit(ContentsOpeningAt(guide_quest_level));
    // Comes last, so the red dots are counted with the new guide level and the reset counter.
    RedNotiManager::Instance().Initialize();
}

void PlayerInformation::UpdatePreset(int presetNumber, Preset newPreset)
{
    // Only replaces a preset that exists: an unknown number makes at() throw instead of adding an
    // entry. The number of slots is not checked.
    presetDict.at(presetNumber) = std::move(newPreset);
}

void PlayerInformation::UpdateCurrentPreset(Preset newPreset)
{
    UpdatePreset(last_preset_index, std::move(newPreset));
}

bool PlayerInformation::CheckPresetEmpty(int index) const
{
    // A preset with no slots at all counts as empty too.
    return std::ranges::all_of(
        presetDict.at(index), [](const std::string& slot) { return slot.empty(); });
}

const BigInt& PlayerInformation::UpdateTotalCombatPower()
{
    // The handler is optional. When one is set, its result is stored as the total; otherwise the
    // power of the owned heroes in the current preset is added up.
    const auto& refreshParty = PlayerEvents::Instance().refreshPartyPower;
    total_combat_power = refreshParty ? refreshParty() : PresetPower(GetCurrentPreset());
    return total_combat_power;
}

float PlayerInformation::GetFigureEffectValue(E::FigureEffectType effectType) const
{
    float sum = 0;
    for (const FigureInformation& figure : figure_list) {
        if (figure.effect_type == effectType)
            sum += figure.effect_value;
    }
    return sum;
}
