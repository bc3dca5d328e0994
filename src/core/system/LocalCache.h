#pragma once

#include "core/types/E.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"

#include <optional>
#include <string>
#include <vector>

enum class DungeonFailReason { Hp, Time };

/// What the game remembers across scenes while it runs, and never stores.
struct LocalCache {
    static LocalCache& Instance();

    /// The lowest rarity and the stats that automatic dice rolling aims at; no stats means any.
    E::DiceRarity autoSelectDiceRarity{};
    std::vector<E::DiceStatType> autoSelectStatTypeList;
    /// The party being edited in the hero window.
    std::vector<std::string> presetCache;
    /// The wallet's experience chosen for the next level-up of a piece of equipment.
    BigInt lastSelectEquipExpAmount;
    /// How many levels one tap buys on the common growth screen.
    int commonGrowthMultipleValue = 1;

    /// How the last dungeon run ended. The battle scene reads these once and clears them.
    std::optional<bool> dungeonClear;
    std::optional<E::DungeonType> lastDungeonType;
    std::optional<DungeonFailReason> dungeonFailReason;
    /// Whether a cleared dungeon goes straight on to its next level.
    std::optional<bool> dungeonSequence;
    std::optional<E::DungeonType> enterDungeonType;
    std::optional<int> enterDungeonStage;

    /// Since when the idle status and the power-saving screen have been counting.
    std::optional<DateTime> idleSituationTime;
    std::optional<DateTime> darkModeTime;

    /// The tab each window opens on.
    std::optional<int> summonTabCode;
    std::optional<int> heroTabCode;
    std::optional<int> figureTabCode;
    std::optional<int> inventoryTabCode;
    /// The number of the equipment page's sort type.
    std::optional<int> inventoryEquipmentSortType;

    /// The cheat panel's attack range switch.
    bool testAttackRange = false;
};
