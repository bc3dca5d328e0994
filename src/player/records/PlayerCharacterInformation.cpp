/*
 * Adds heroes to the record and raises them by level, stars and break level. Each way of growing
 * has a check that changes nothing and a step that repeats this check, pays, raises the hero by
 * one and only then tells the rest of the game. Experience comes from the shared wallet, while
 * star-ups spend the copies kept in the hero's own entry. Quest counters, red dots and screens are
 * reached through calls and events made after the record has changed.
 */
#include "player/records/PlayerCharacterInformation.h"

#include "core/sound/SoundManager.h"
#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/HeroUtility.h"
#include "player/rules/QuestUtility.h"

namespace {

using Clear = E::QuestClearType;
using Quest::Utility::GuideTracking;

/// The first heroes, whom the guide quests name and no summon presents as new.
bool IsStoryHero(const std::string& id)
{
    return id == "1" || id == "2" || id == "3";
}

// One level-up moves several counters: the general quest counter, two guide counters and, for a
// story hero, a guide counter of that hero's own.
void CountLevelUp(const std::string& id)
{
    Quest::Utility::Tracking(Clear::char_lv_up, 1);
    GuideTracking(Clear::char_lv_up, 1);
    GuideTracking(Clear::char_lv_up_accum, 1);
    // Hero "2" gives "char_lv_up_2". The quest type must exist for each id that IsStoryHero
    // accepts, so a longer list there needs new types too.
    if (IsStoryHero(id))
        GuideTracking(E::Parse<Clear>("char_lv_up_" + id), 1);
}

void CountStarUp(const std::string& id)
{
    Quest::Utility::Tracking(Clear::char_star_up, 1);
    GuideTracking(Clear::char_star_up, 1);
    GuideTracking(Clear::char_star_up_accum, 1);
    if (id == "1")
        GuideTracking(Clear::char_star_up_1, 1);
    if (id == "2")
        GuideTracking(Clear::char_star_up_2, 1);

    const auto& stepDone = PlayerEvents::Instance().tutorialStepDone;
    // Both steps are raised at every star-up, and the last argument tells whether this hero is the
    // one the step waits for. Hero "1" sends true, then false.
    stepDone.Emit(Clear::char_star_up_1, E::TutorialNavigationType::char_star_up_1, id == "1");
    stepDone.Emit(Clear::char_star_up_2, E::TutorialNavigationType::char_star_up_2, id == "2");
}

} // namespace

PlayerCharacterInformation::PlayerCharacterInformation()
{
    // The starter hero is owned from the beginning, so a fresh record already holds one entry that
    // is not marked as new.
    AddCharacter(PlayerInformation::StarterHero).isNew = false;
}

CharacterInformation* PlayerCharacterInformation::GetCharacterInformation(const std::string& id)
{
    return characterDict.Find(id);
}

const CharacterInformation* PlayerCharacterInformation::GetCharacterInformation(
    const std::string& id) const
{
    return characterDict.Find(id);
}

E::Rarity PlayerCharacterInformation::GetRarity(const std::string& id)
{
    return DataManager::Require<CharacterListInformation>(id).rarity;
}

CharacterInformation& PlayerCharacterInformation::AddCharacter(const std::string& id)
{
    const CharacterInformation hero{.id = id, .summonNew = !IsStoryHero(id)};
    // An id already present keeps its entry, and the reference returned is to that entry rather
    // than to the fresh one.
    return characterDict.try_emplace(id, hero).first->second;
}

void PlayerCharacterInformation::GetCharacter(const std::string& id, int amount)
{
    // Further copies only raise the count, so the event for a new hero is raised once at most for
    // each hero.
    if (CharacterInformation* owned = GetCharacterInformation(id)) {
        AddToCount(owned->amount, amount);
        return;
    }
    // Asked first, so that a hero whom the tables lack never reaches the record.
    const E::Rarity rarity = GetRarity(id);
    // Replaces the single copy that a new entry starts with, so a first grant of 3 leaves 3
    // copies, not 4.
    AddCharacter(id).amount = amount;
    if (rarity == E::Rarity::epic || rarity == E::Rarity::legend)
        PlayerEvents::Instance().newHeroObtained.Emit(rarity);
}

bool PlayerCharacterInformation::CanLevelUp(const std::string& id) const
{
    const CharacterInformation* hero = GetCharacterInformation(id);
    // The order matters: the level is known to be below the table's last one before the price of
    // that level is looked up.
    return hero && hero->level < DataManager::GetLastIndex<CharacterLvUpInformation>() &&
        PlayerUtil::GetPlayerWallet().char_exp >=
        CharacterLvUpData::GetLvUpValue(hero->level, GetRarity(id));
}

bool PlayerCharacterInformation::LevelUp(const std::string& id)
{
    if (!CanLevelUp(id))
        return false;
    // The check above has proved that the hero is owned, so this lookup finds an entry.
    CharacterInformation& hero = characterDict.at(id);
    const E::Rarity rarity = GetRarity(id);
    // The price belongs to the level being left, so it must be paid before the level rises. Going
    // from 4 to 5 costs the value of level 4.
    PlayerUtil::GetPlayerWallet().char_exp -= CharacterLvUpData::GetLvUpValue(hero.level, rarity);
    ++hero.level;

    // Called after payment and level have both changed, so the check sees the new state.
    RedNotiManager::Instance().CheckHero();
    CountLevelUp(id);
    if (rarity != E::Rarity::legend)
        RedNotiManager::Instance().CheckFigure(); // Recounts the levels that figures ask for.
    SoundManager::Instance().PlayOneShot("UI_button_Growth");
    PlayerEvents::Instance().heroStrengthened.Emit();
    return true;
}

bool PlayerCharacterInformation::CanGradeUp(const std::string& id) const
{
    const CharacterInformation* hero = GetCharacterInformation(id);
    if (!hero)
        return false;
    const E::Rarity rarity = GetRarity(id);
    // A hero at the highest grade of its rarity is refused before a star-up price is asked for.
    return hero->grade < CharacterStarUpData::GetMaxGrade(rarity) &&
        hero->amount >= CharacterStarUpData::GetStarUpDelta(rarity, hero->grade);
}

bool PlayerCharacterInformation::GradeUp(const std::string& id)
{
    if (!CanGradeUp(id))
        return false;
    CharacterInformation& hero = characterDict.at(id);
    // Spends the copies for the current grade, which is why the grade rises only afterwards. With
    // 12 copies and a price of 10, 2 remain.
    hero.amount -= CharacterStarUpData::GetStarUpDelta(GetRarity(id), hero.grade);
    ++hero.grade;

    CountStarUp(id);
    RedNotiManager::Instance().CheckFigure(); // Recounts the stars that figures ask for.
    return true;
}

bool PlayerCharacterInformation::CanLevelBreakUp(const std::string& id) const
{
    const CharacterInformation* hero = GetCharacterInformation(id);
    return hero && hero->break_level < DataManager::GetLastIndex<CharacterBreakLvInformation>() &&
        PlayerUtil::GetPlayerWallet().char_break_exp >= CharacterBreakLvData::GetRarityLvDelta(id);
}

bool PlayerCharacterInformation::LevelBreakUp(const std::string& id)
{
    if (!CanLevelBreakUp(id))
        return false;
    // Paid before the break level moves, so the amount taken is the one that the check compared
    // with the wallet.
    PlayerUtil::GetPlayerWallet().char_break_exp -= CharacterBreakLvData::GetRarityLvDelta(id);
    ++characterDict.at(id).break_level;
    PlayerEvents::Instance().heroStrengthened.Emit();
    return true;
}
