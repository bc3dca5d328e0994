#pragma once

#include "data/Tables.h"
#include "devtools/sandbox/StatInputs.h"
#include "engine/base/Rect.h"

#include <string>
#include <vector>

class DataReader;

/// A worn piece of equipment.
struct EquipPair {
    std::string equipIndex;
    int level = 1;
};

/// One hero's own growth.
struct HeroSetup {
    std::string characterIndex;
    int level = 1;
    int grade = 0;
    std::vector<EquipPair> equipIndexList;
    /// Keys of Dice_add_stat.
    std::vector<std::string> diceIndexList;
};

/// An entry of the enemy roster.
struct TEnemyStatInformation {
    bool IsBossEntry() const { return prefabName.find("_boss") != std::string::npos; }

    /// The template's name before its facing.
    std::string prefabName;
    /// A copy of its row of Enemy_list.
    EnemyInformation stats;
    int level = 1;
    /// In percent of the table's value.
    float balance_atk = 100;
    float balance_hp = 100;
    std::vector<int> waves;
};

struct StageSetup {
    static constexpr int WaveCount = 6;

    /// Wave k comes from element k - 1.
    std::vector<Rect> spawnBoundArray;
    std::vector<TEnemyStatInformation> enemyStatInformationList;
    /// Game seconds before each cycle.
    float enemy_regen_term = 0;
    /// Enemies of each wave in a cycle.
    int regen_time = 0;
    /// The boss starts at its area's centre.
    bool IsDungeonBoss = false;
};

/// Everything that a designer sets by hand; docs/tools.md describes the file.
struct SandboxSetup {
    /// Needs the tables. Whatever names no row of theirs is logged and left out; an unknown key or
    /// a value of the wrong kind throws `AssetError`.
    static SandboxSetup Read(const DataReader& file);

    std::string background;
    /// In slot order.
    std::vector<HeroSetup> characters;
    StatInputs inputs;
    StageSetup stage;
};

/// The sandbox keeps a table's attack, health and defence within 32 bits.
BigInt SaturatedAmount(const BigInt& amount);
