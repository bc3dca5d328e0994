/*
 * Works out which step of growth a hero can take, what it costs, and carries it out on the
 * player's hero record. LevelUp and LevelBreak ask their offer first and then the record, whereas
 * GradeUp leaves the decision to the record alone. After a break or a gain of stars the hero
 * notices are checked again.
 */
#include "player/rules/HeroGrowth.h"

#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/HeroUtility.h"

namespace Hero::Utility {

namespace {

using Next = HeroProgress::Next;

PlayerCharacterInformation& Heroes()
{
    return PlayerUtil::GetPlayerCharacter();
}

Next NextStep(const CharacterInformation& hero, const CharacterBreakLvInformation& limit)
{
    // The order of the tests matters. With a cap of 100 that asks for 3 stars, level 99 gives
    // LevelUp; at level 100, grade 2 gives MoreStars and grade 3 gives Break. At the last break
    // level the stars no longer count.
    if (hero.level < limit.char_break_lv)
        return Next::LevelUp;
    if (hero.break_level >= DataManager::GetLastIndex<CharacterBreakLvInformation>())
        return Next::Nothing;
    return hero.grade >= limit.char_break_star ? Next::Break : Next::MoreStars;
}

} // namespace

HeroProgress GetProgress(const std::string& id)
{
    const CharacterInformation* hero = Heroes().GetCharacterInformation(id);
    // A hero who is not owned has no break level, so the first row supplies the cap to show.
    const auto& limit =
        DataManager::Require<CharacterBreakLvInformation>(hero ? hero->break_level : 1);
    if (!hero)
        return {.levelCap = limit.char_break_lv};
    return {.level = hero->level,
        .levelCap = limit.char_break_lv,
        .next = NextStep(*hero, limit),
        .starsToBreak = limit.char_break_star,
        .grade = hero->grade,
        .isTopGrade = hero->grade >=
            CharacterStarUpData::GetMaxGrade(PlayerCharacterInformation::GetRarity(id))};
}

GrowthOffer LevelUpOffer(const std::string& id)
{
    const HeroProgress progress = GetProgress(id);
    // For a hero who is not owned, next keeps its default LevelUp, so the refusal rests on
    // CanLevelUp.
    return {.balance = PlayerUtil::GetPlayerWallet().char_exp,
        .cost = CharacterLvUpData::GetLvUpValue(
            progress.level, PlayerCharacterInformation::GetRarity(id)),
        .allowed = progress.next == Next::LevelUp && Heroes().CanLevelUp(id)};
}

bool LevelUp(const std::string& id)
{
    return LevelUpOffer(id).allowed && Heroes().LevelUp(id);
}

GrowthOffer LevelBreakOffer(const std::string& id)
{
    return {.balance = PlayerUtil::GetPlayerWallet().char_break_exp,
        .cost = CharacterBreakLvData::GetRarityLvDelta(id),
        .allowed = GetProgress(id).next == Next::Break && Heroes().CanLevelBreakUp(id)};
}

bool LevelBreak(const std::string& id)
{
    // The record is touched only once the offer allows it, and the notices are checked only after
    // the break has succeeded.
    if (!LevelBreakOffer(id).allowed || !Heroes().LevelBreakUp(id))
        return false;
    RedNotiManager::Instance().CheckHero();
    return true;
}

GrowthOffer GradeUpOffer(const std::string& id)
{
    const CharacterInformation* hero = Heroes().GetCharacterInformation(id);
    return {.balance = hero ? hero->amount : 0,
        .cost = CharacterStarUpData::GetStarUpDelta(
            PlayerCharacterInformation::GetRarity(id), hero ? hero->grade : 0),
        .allowed = Heroes().CanGradeUp(id)};
}

bool GradeUp(const std::string& id)
{
    if (!Heroes().GradeUp(id))
        return false;
    RedNotiManager::Instance().CheckHero();
    return true;
}

std::vector<HeroGradeUpItemData> GradeUpAll()
{
    std::vector<HeroGradeUpItemData> raised;
    for (const auto& [id, hero] : Heroes().characterDict) {
        const int preGrade = hero.grade;
        // Repeats until the record refuses. Since hero refers to the record's entry, its grade
        // shows the gain: going from 2 to 4 yields one result with both numbers.
        while (Heroes().GradeUp(id))
            continue;
        if (hero.grade > preGrade)
            raised.push_back({id, preGrade, hero.grade});
    }
    // Checked once for the whole batch, even when no hero gained a star.
    RedNotiManager::Instance().CheckHero();
    return raised;
}

} // namespace Hero::Utility
