// The red dots of everything that grows: stats, heroes, equipment, artifacts and figures.
#include "core/system/LocalCache.h"
#include "data/Tables.h"
#include "engine/base/Format.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/notices/RedNotify.h"
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/CommonGrowthUtility.h"
#include "player/rules/FigureGrowth.h"
#include "player/rules/FigureUtility.h"
#include "player/rules/HeroUtility.h"

namespace {

using Mark = E::RedNotiType;
using RedNotify::SetMark;

/// The strongest unworn piece of each job and type.
class SpareEquipment {
public:
    // Takes the list as it stands now, so build a new one for each check. A job or type without a
    // spare piece gets no entry here.
    SpareEquipment()
    {
        for (const EquipInformation& piece : PlayerUtil::GetPlayerEquip().equipementList) {
            if (!piece.IsWorn()) {
                float& best = bestPower[piece.GetJob()][piece.GetEquipType()];
                best = std::max(best, piece.GetCombarPower());
            }
        }
    }

    /// Whether it holds a first piece for the hero, or a stronger one than a piece that is worn.
    bool Improves(const CharacterListInformation& hero)
    {
        // Wearing anything at all rules out the first-piece case below: a hero with only a helmet
        // is not reported for spare gloves.
        bool wearsAny = false;
        for (const EquipInformation& piece : PlayerUtil::GetPlayerEquip().equipementList) {
            if (piece.character_id != hero.index)
                continue;
            wearsAny = true;
            const auto& ofJob = bestPower[piece.GetJob()];
            const auto rival = ofJob.find(piece.GetEquipType());
            // Strictly stronger: against a worn piece of 120, a spare of 120 does not count and
            // one of 121 does.
            if (rival != ofJob.end() && rival->second > piece.GetCombarPower())
                return true;
        }
        // The lookups may have added a job with an empty inner map, so the test is whether the
        // hero's job holds a piece, not whether the job is present.
        return !wearsAny && !bestPower[hero.job].empty();
    }

private:
    std::map<E::Job, std::map<E::EquipType, float>> bestPower;
};

} // namespace

// Writes 1 or 0 for each stat and step, so a step that is no longer affordable goes dark again.
void RedNotiManager::CheckCommonGrowth()
{
    for (const E::StatType stat : E::Values<E::StatType>()) {
        for (const int levels : {1, 10, 30}) {
            // The mark is found by its name: `crit_dmg` for one level, `crit_dmg_30` for thirty. A
            // stat therefore needs three marks that follow this pattern.
            const std::string mark = Format(levels == 1 ? "{0}" : "{0}_{1}", stat, levels);
            SetMark(E::Parse<Mark>(mark), CommonGrowth::Utility::CanLevelUp(stat, levels));
        }
    }
}

// Rebuilds the four id sets from nothing, so a hero who no longer qualifies drops out. The sets
// are filled even while the content is locked, since only `SetMark` looks at the lock.
void RedNotiManager::CheckHero()
{
    characterGradeUpList.clear();
    characterLevelUpList.clear();
    characterBreakLevelUpList.clear();
    characterEquipWearList.clear();

    const PlayerCharacterInformation& heroes = PlayerUtil::GetPlayerCharacter();
    const auto& party = PlayerUtil::GetPlayerInformation().GetCurrentPreset();
    SpareEquipment spares;
    for (const auto& [id, hero] : heroes.characterDict) {
        if (heroes.CanGradeUp(id))
            characterGradeUpList.insert(id);

        const auto& limit = DataManager::Require<CharacterBreakLvInformation>(hero.break_level);
        const bool atCap = hero.level >= limit.char_break_lv;
        // With a cap of level 20 that asks for 3 stars, a hero at level 20 with 2 stars cannot
        // break, whatever `CanLevelBreakUp` says.
        const bool canBreak =
            atCap && hero.grade >= limit.char_break_star && heroes.CanLevelBreakUp(id);
        if (canBreak)
            characterBreakLevelUpList.insert(id);

        // Grade-ups and breaks count for every owned hero, levels and equipment only for those in
        // the current preset.
        if (std::ranges::find(party, id) == party.end())
            continue;
        // At the cap a level-up counts only if the break is possible too, so such a hero stands in
        // both sets. Below the cap `CanLevelUp` alone decides.
        if (heroes.CanLevelUp(id) && (!atCap || canBreak))
            characterLevelUpList.insert(id);
        if (spares.Improves(DataManager::Require<CharacterListInformation>(id)))
            characterEquipWearList.insert(id);
    }
    SetMark(Mark::CharacterGradeUp, GetHeroGradeUpCount());
    SetMark(Mark::CharacterBreakUp, static_cast<int>(characterBreakLevelUpList.size()));
    SetMark(Mark::CharacterLevelUp, static_cast<int>(characterLevelUpList.size()));
    SetMark(Mark::HeroEquip, static_cast<int>(characterEquipWearList.size()));
}

// Judges the party being edited, if there is one, so the dot follows the edit before it reaches
// the preset.
void RedNotiManager::CheckHeroOrganization()
{
    const auto& edited = LocalCache::Instance().presetCache;
    const auto& party =
        edited.empty() ? PlayerUtil::GetPlayerInformation().GetCurrentPreset() : edited;
    const auto placed = std::ssize(party) - std::ranges::count(party, "");
    const auto owned = std::ssize(PlayerUtil::GetPlayerCharacter().characterDict);
    // Needs both a hero to spare and an open slot: 3 placed of 5 owned with 4 slots open lights
    // the dot, but 3 owned or 3 slots would not.
    SetMark(
        Mark::CharacterOrganization, placed < owned && placed < Hero::Utility::GetOpenSlotCount());
}

// Looks at unworn pieces only; what the heroes wear is left to `CheckHero`.
void RedNotiManager::CheckEquipWearOrLevelUp()
{
    int canLevelUpCount = 0;
    std::map<E::EquipType, int> spareCount;
    for (const EquipInformation& piece : PlayerUtil::GetPlayerEquip().equipementList) {
        if (!piece.IsWorn()) {
            canLevelUpCount += piece.CanLevelUp();
            ++spareCount[piece.GetEquipType()];
        }
    }
    SetMark(Mark::Equip_LevelUp, canLevelUpCount);
    // Indexing yields 0 for a type without spares, which switches off a dot from an earlier count.
    SetMark(Mark::Equip_helmet, spareCount[E::EquipType::helmet]);
    SetMark(Mark::Equip_armor, spareCount[E::EquipType::armor]);
    SetMark(Mark::Equip_glove, spareCount[E::EquipType::glove]);
    SetMark(Mark::Equip_boots, spareCount[E::EquipType::boots]);
}

void RedNotiManager::CheckLevelUpArti()
{
    artiList.clear();
    for (const auto& [id, artifact] : PlayerUtil::GetPlayerArti().artiDict) {
        // The maximum is tested first, so the needed amount is asked only for an artifact that can
        // still rise. Holding exactly that amount is enough.
        if (!ArtiLvupProbData::IsMax(artifact.level, artifact.rarity) &&
            artifact.artiAmount >= ArtiLvupProbData::GetNeedValue(artifact.level, artifact.rarity))
            artiList.insert(id);
    }
    SetMark(Mark::ArtiLevelUp, GetLevelUpArtiCount());
}

void RedNotiManager::CheckFigure()
{
    // Comes before the count, so that the figures are judged on refreshed conditions.
    Figure::Utility::RefreshDerivedConditions();
    // Adding even a zero creates the tab's entry, so a tab whose figures are all unready is
    // written as 0 and not skipped below.
    std::map<E::FigureTabType, int> ready;
    for (const auto& figure : DataManager::GetDataEnumerable<FigureListInformation>())
        ready[figure.tab_type] += Figure::Utility::IsReady(figure.index);
    // A tab without figures keeps whatever its mark holds.
    for (const auto& [tab, mark] : {std::pair{E::FigureTabType::Stage, Mark::Figure_Stage},
             {E::FigureTabType::Growth, Mark::Figure_Growth},
             {E::FigureTabType::Dungeon, Mark::Figrue_Dungeon}})
        if (const auto count = ready.find(tab); count != ready.end())
            SetMark(mark, count->second);
}
