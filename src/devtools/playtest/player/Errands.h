#pragma once

#include "data/tables/QuestTables.h"

#include <functional>
#include <map>
#include <vector>

class Player;

/// All that the simulated player knows how to do. An errand starts at the plain battle, and may
/// leave open whatever it opened. It returns at once when there is nothing for it to do.
struct Errands {
    using Errand = std::function<void(Player&)>;

    /// An errand that is worth running whatever the quest.
    struct Chore {
        const char* name;
        double everySeconds;
        Errand run;
        E::LockType content = E::LockType::none; ///< It waits until this is open.
    };

    /// A kind of guide quest without an errand completes itself in the battle.
    std::map<E::QuestClearType, Errand> quests;
    std::vector<Chore> chores;
};

/// What the current guide quest still lacks.
int RemainingForGuideQuest();

// Each area of the game has a file of its own.
void AddBattleErrands(Errands& errands);
void AddGrowthErrands(Errands& errands);
void AddHeroErrands(Errands& errands);
void AddSummonErrands(Errands& errands);
void AddAccountErrands(Errands& errands);
void AddRewardErrands(Errands& errands);
void AddDungeonErrands(Errands& errands);
void AddBagErrands(Errands& errands);
void AddEquipmentErrands(Errands& errands);
void AddDiceErrands(Errands& errands);
void AddCollectionErrands(Errands& errands);

/// Chores run in this order: those that bring something in come before those that spend it.
inline Errands AllErrands()
{
    Errands errands;
    AddAccountErrands(errands);
    AddRewardErrands(errands);
    AddBagErrands(errands);
    AddSummonErrands(errands);
    AddHeroErrands(errands);
    AddGrowthErrands(errands);
    AddEquipmentErrands(errands);
    AddDiceErrands(errands);
    AddCollectionErrands(errands);
    AddDungeonErrands(errands);
    AddBattleErrands(errands);
    return errands;
}
