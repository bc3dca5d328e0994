/*
 * Gives one set of functions for the keys, stages, charges and texts of all dungeons. The table
 * `Dungeons` maps each type to its wallet and account fields through member pointers, and Find
 * looks up the entry. Each function then reads or writes the player's records through that entry.
 * A type that is not in the table yields neutral values such as 0, -1, null or empty text, and
 * changes nothing.
 */
#include "player/rules/DungeonUtility.h"

#include "core/text/Localization.h"
#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Items.h"

namespace Dungeon::Utility {
namespace {

using Account = PlayerInformation;
using Wallet = PlayerWalletInformation;

/// Each dungeon has this many row keys to itself.
constexpr int RowsPerDungeon = 1000;

struct Traits {
    E::DungeonType type;
    const char* keyItem;
    // Names which int field of the wallet to use without naming a player; `wallet.*dungeon->keys`
    // reaches the field itself, so it can also be assigned.
    int Wallet::* keys;
    int Account::* level;
    int Account::* remainingAds;
    // Row key of stage 0. These values have to stay at least RowsPerDungeon apart, or two dungeons
    // would share rows.
    int firstRow;
    E::FigureOpenType keyUse;
    const char* nameId;
    const char* descriptionId;
    const char* background;
};

// The values are matched to the fields of Traits by position, so a new field must be added at the
// same place in each entry.
constexpr Traits Dungeons[] = {
    {E::DungeonType::Gold, "dungeon_gold_key", &Wallet::dungeon_gold_key,
        &Account::gold_dungeon_level, &Account::gold_dungeon_remain_ads_amount, 1000,
        E::FigureOpenType::dungeon_gold_key_use, "ui_text_gold_dungeon_title",
        "ui_text_gold_dungeon_desc", "bg04_dungeon_gold"},
    {E::DungeonType::Char_Exp, "dungeon_exp_key", &Wallet::dungeon_exp_key,
        &Account::char_exp_dungeon_level, &Account::char_exp_dungeon_remain_ads_amount, 2000,
        E::FigureOpenType::dungeon_exp_key_use, "ui_text_exp_dungeon_title",
        "ui_text_exp_dungeon_desc", "bg03_floor"},
    {E::DungeonType::Artifact, "dungeon_arti_key", &Wallet::dungeon_arti_key,
        &Account::arti_dungeon_level, &Account::arti_dungeon_remain_ads_amount, 3000,
        E::FigureOpenType::dungeon_arti_key_use, "ui_text_artifact_dungeon_title",
        "ui_text_artifact_dungeon_desc", "bg05_dungeon_legacy"},
};

// The result points into the constant table and stays valid for the whole run of the program.
const Traits* Find(E::DungeonType type)
{
    const auto* found = std::ranges::find(Dungeons, type, &Traits::type);
    return found == std::end(Dungeons) ? nullptr : found;
}

} // namespace

int GetPlayerKey(E::DungeonType type)
{
    const Traits* dungeon = Find(type);
    return dungeon ? PlayerUtil::GetPlayerWallet().*dungeon->keys : 0;
}

const ItemInformation* GetKeyInformation(E::DungeonType type)
{
    const Traits* dungeon = Find(type);
    return dungeon ? DataManager::GetData<ItemInformation>(dungeon->keyItem) : nullptr;
}

void AddPlayerKey(E::DungeonType type, int value)
{
    // Keys are added as an ordinary item drop and not by writing the wallet field, while
    // UsePlayerKey subtracts from the field directly.
    if (const ItemInformation* key = GetKeyInformation(type))
        ::Utility::GetDrop({E::ItemType::key, key->index, value, key->item_rarity});
}

bool UsePlayerKey(E::DungeonType type, int value)
{
    const Traits* dungeon = Find(type);
    // Spending 0 keys is allowed and takes none. A negative value is refused, as it would add
    // keys.
    const bool allowed = dungeon && value >= 0 && value <= GetPlayerKey(type);
    if (allowed) {
        PlayerUtil::GetPlayerWallet().*dungeon->keys -= value;
        AddToCount(PlayerUtil::GetPlayerTracking().figure_condition_dict[dungeon->keyUse], value);
    }
    // Both notices are checked even after a refusal, and after the subtraction, so they see the
    // current number of keys.
    RedNotiManager::Instance().CheckDungeon();
    RedNotiManager::Instance().CheckFigure();
    return allowed;
}

int GetPlayerDungeonStage(E::DungeonType type)
{
    const Traits* dungeon = Find(type);
    return dungeon ? PlayerUtil::GetPlayerInformation().*dungeon->level : -1;
}

void AddPlayerDungeonStage(E::DungeonType type, int additiveValue)
{
    // Works on a copy, which is stored only if the new stage has a row. After the last stage the
    // player therefore stays where they are.
    int level = GetPlayerDungeonStage(type);
    AddToCount(level, additiveValue);
    if (GetDungeonInformation(type, level))
        PlayerUtil::GetPlayerInformation().*Find(type)->level = level;
}

const DungeonInformation* GetDungeonInformation(E::DungeonType type, int stageLevel)
{
    const Traits* dungeon = Find(type);
    // Keeps a stage inside its own block of rows. Gold stage 12 reads row 1012, while stage 1000
    // would reach 2000, the first row of Char_Exp.
    if (!dungeon || stageLevel < 0 || stageLevel >= RowsPerDungeon)
        return nullptr;
    return DataManager::GetData<DungeonInformation>(dungeon->firstRow + stageLevel);
}

int GetPlayerRemainAdsAmount(E::DungeonType type)
{
    const Traits* dungeon = Find(type);
    return dungeon ? PlayerUtil::GetPlayerInformation().*dungeon->remainingAds : 0;
}

void SetPlayerRemainAdsAmount(E::DungeonType type, int value)
{
    // Stores the value as given, without a range check; ChargeKeyByAd passes at most what
    // remained.
    if (const Traits* dungeon = Find(type))
        PlayerUtil::GetPlayerInformation().*dungeon->remainingAds = value;
}

std::string GetDungeonName(E::DungeonType type)
{
    const Traits* dungeon = Find(type);
    return dungeon ? ::Utility::ToText(dungeon->nameId) : std::string();
}

std::string GetDungeonDesc(E::DungeonType type)
{
    const Traits* dungeon = Find(type);
    return dungeon ? ::Utility::ToText(dungeon->descriptionId) : std::string();
}

std::string GetDungeonBgName(E::DungeonType type)
{
    const Traits* dungeon = Find(type);
    return dungeon ? dungeon->background : "";
}

} // namespace Dungeon::Utility
