/*
 * Turns an item, given as type, key and amount, into changes of the player's records, and builds
 * and prices such items. GetDrop branches on the item type: currencies and dungeon keys are looked
 * up in tables that pair a key with a wallet field, while heroes, equipment and artifacts go to
 * their own records. CanGetDrop reads the same tables, so a new entry is accepted and granted
 * together. Package currencies are first converted into gold or hero experience from the kill
 * income of the player's highest stage.
 */
#include "player/rules/Items.h"

#include "core/resources/AtlasContainer.h"
#include "core/util/MathUtility.h"
#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"

namespace {

using Wallet = PlayerWalletInformation;

// Pairs an item key with the wallet field it fills, as a pointer to member, so one lookup replaces
// a branch for each currency. These fields are BigInt and take the amount unconverted.
struct BalanceField {
    std::string_view key;
    BigInt Wallet::* balance;
};

// The same pairing for wallet fields that are plain int, where the amount is converted with ToInt
// before it is added.
struct CountField {
    std::string_view key;
    int Wallet::* count;
    // The red dot check to run once the count has changed; null for an entry that needs none.
    void (RedNotiManager::*check)() = nullptr;
};

constexpr BalanceField Balances[] = {
    {"gold", &Wallet::gold},
    {"char_exp", &Wallet::char_exp},
    {"dia", &Wallet::dia},
    {"char_break_exp", &Wallet::char_break_exp},
    {"dice", &Wallet::dice},
    {"equip_exp", &Wallet::equip_exp},
};

// The last entries share their wallet fields with Keys, so a dungeon key may arrive as a currency
// or as a key. The experience key is spelled "dungeon_charexp_key" here and "dungeon_exp_key"
// there, and both raise dungeon_exp_key.
constexpr CountField CountedCurrencies[] = {
    {"gacha_char_ticket", &Wallet::gacha_char_ticket, &RedNotiManager::CheckHeroSummon},
    {"gacha_equip_normal_ticket", &Wallet::gacha_equip_normal_ticket,
        &RedNotiManager::CheckEquipementSummon},
    {"gacha_equip_rare_ticket", &Wallet::gacha_equip_rare_ticket,
        &RedNotiManager::CheckEquipementSummon},
    {"gacha_arti_ticket", &Wallet::gacha_arti_ticket, &RedNotiManager::CheckArtiSummon},
    {"char_piece_epic_empty", &Wallet::char_piece_epic_empty},
    {"char_piece_legend_empty", &Wallet::char_piece_legend_empty},
    {"figure_coin", &Wallet::figure_coin},
    {"dungeon_gold_key", &Wallet::dungeon_gold_key},
    {"dungeon_charexp_key", &Wallet::dungeon_exp_key},
    {"dungeon_arti_key", &Wallet::dungeon_arti_key},
};

constexpr CountField Keys[] = {
    {"dungeon_gold_key", &Wallet::dungeon_gold_key},
    {"dungeon_exp_key", &Wallet::dungeon_exp_key},
    {"dungeon_arti_key", &Wallet::dungeon_arti_key},
};

/// The currencies that `GrantCurrency` turns into something else.
constexpr std::string_view ConvertedCurrencies[] = {"acc_exp", "ad_remove", "gold_package",
    "gold_package_hour", "char_exp_package", "char_exp_package_hour"};

// Looks the key up in the given table, adds the amount to the paired field and returns whether the
// key was found. A key that is absent leaves the wallet as it was.
bool GrantCounted(std::span<const CountField> fields, const S::ItemStruct& drop)
{
    const auto field = std::ranges::find(fields, drop.value, &CountField::key);
    if (field == fields.end())
        return false;
    // The count goes up before the check below runs, so that the red dot is judged by the new
    // number.
    AddToCount(PlayerUtil::GetPlayerWallet().*field->count, drop.amount.ToInt());
    if (field->check)
        (RedNotiManager::Instance().*field->check)();
    return true;
}

// Tries the BigInt balances first, then the converted currencies, and last the counted ones. A key
// that matches nowhere ends in GrantCounted, whose false is dropped, so nothing changes. A key
// with its own branch here must also stand in ConvertedCurrencies, or CanGetDrop will turn it
// down.
void GrantCurrency(const S::ItemStruct& drop)
{
    Wallet& wallet = PlayerUtil::GetPlayerWallet();
    const std::string_view key = drop.value;
    const auto* field = std::ranges::find(Balances, key, &BalanceField::key);
    if (field != std::end(Balances))
        wallet.*field->balance += drop.amount;
    else if (key == "acc_exp")
        PlayerUtil::GetPlayerInformation().GetAccountExp(drop.amount.ToInt());
    else if (key == "ad_remove")
        PlayerUtil::GetPlayerInformation().ads_paid = true;
    else if (key == "gold_package")
        wallet.gold += Utility::GetGoldPackageValue(drop.amount);
    else if (key == "gold_package_hour")
        wallet.gold += Utility::GetGoldPackageValue(drop.amount, MinutesPerHour);
    else if (key == "char_exp_package")
        wallet.char_exp += Utility::GetCharacterExpPackageValue(drop.amount);
    else if (key == "char_exp_package_hour")
        wallet.char_exp += Utility::GetCharacterExpPackageValue(drop.amount, MinutesPerHour);
    else
        GrantCounted(CountedCurrencies, drop);
}

// One package is the stage's reward per kill, times the kills per minute, times the minutes,
// scaled by the offline efficiency in percent. With 5 kills a minute, 10 gold a kill, 60 minutes
// and an efficiency of 50, a package is 5 * 10 * 60 * 0.5 = 1500 gold, and two packages are 3000.
// The perKill pointer selects gold or experience from the same row.
BigInt PackageValue(const BigInt& amount, int minutesEach, int StageRewardInformation::* perKill)
{
    const PlayerInformation& account = PlayerUtil::GetPlayerInformation();
    const auto& reward = DataManager::Require<StageRewardInformation>(account.playable_stage);
    const BigInt income = BigInt(account.offline_kill_by_minute) * (reward.*perKill) * minutesEach;
    const int efficiency = Utility::GetGlobalSettingInt("offline_reward_efficiency");
    return MathUtility::Multiply(amount, static_cast<float>(efficiency) * 0.01f * income.ToFloat());
}

} // namespace

namespace Utility {

// Currencies and keys are checked against the tables above, and artifacts, heroes and equipment by
// whether their data row exists. It looks at type and key only, not at the amount.
bool CanGetDrop(const S::ItemStruct& drop)
{
    const auto isIn = [&](const auto& fields) {
        return std::ranges::any_of(
            fields, [&](const auto& field) { return field.key == drop.value; });
    };
    switch (drop.type) {
    case E::ItemType::currency:
        return isIn(Balances) || isIn(CountedCurrencies) ||
            std::ranges::count(ConvertedCurrencies, drop.value) > 0;
    case E::ItemType::key:
        return isIn(Keys);
    case E::ItemType::artifact:
        return DataManager::GetData<ArtiListInformation>(drop.value) != nullptr;
    case E::ItemType::character:
        return DataManager::GetData<CharacterListInformation>(GetHeroId(drop.value)) != nullptr;
    case E::ItemType::equipement:
        return DataManager::GetData<EquipListInformation>(drop.value) != nullptr;
    // Boxes and pieces are counted in dictionaries under whatever id they carry, so there is no
    // list to check them against and the answer is true.
    case E::ItemType::box:
    case E::ItemType::piece:
        break;
    }
    return true;
}

// Sends the item to the record its type belongs to, then emits currencyChanged, whatever the type.
// The signal comes last so that listeners read the updated records.
void GetDrop(const S::ItemStruct& drop)
{
    // Used by the types that count in int. Currencies ignore it, because GrantCurrency needs the
    // full BigInt amount for the balances.
    const int count = drop.amount.ToInt();
    switch (drop.type) {
    case E::ItemType::currency:
        GrantCurrency(drop);
        break;
    case E::ItemType::box:
        AddToCount(PlayerUtil::GetPlayerWallet().boxDict[drop.value], count);
        break;
    case E::ItemType::artifact:
        PlayerUtil::GetPlayerArti().GetArtifact(drop.value, count);
        break;
    case E::ItemType::key:
        GrantCounted(Keys, drop);
        // Keys has no checks of its own, so the dungeon red dot is refreshed here for every item
        // of this type.
        RedNotiManager::Instance().CheckDungeon();
        break;
    case E::ItemType::piece:
        AddToCount(PlayerUtil::GetPlayerWallet().characterPieceDict[drop.value], count);
        break;
    case E::ItemType::character:
        PlayerUtil::GetPlayerCharacter().GetCharacter(GetHeroId(drop.value), count);
        break;
    case E::ItemType::equipement:
        PlayerUtil::GetPlayerEquip().GetEquipement(drop.value, count);
        break;
    }
    PlayerEvents::Instance().currencyChanged.Emit();
}

void GetDrops(const std::vector<S::ItemStruct>& drops)
{
    for (const S::ItemStruct& drop : drops)
        GetDrop(drop);
}

S::ItemStruct GetItemStruct(E::ItemType type, std::string value, BigInt amount)
{
    return {type, std::move(value), std::move(amount), E::Rarity::normal};
}

S::ItemStruct GetItemStruct(const ItemInformation& item, BigInt amount)
{
    return {item.item_type, item.index, std::move(amount), item.item_rarity};
}

S::ItemStruct GetItemStruct(std::string_view itemId, BigInt amount)
{
    return GetItemStruct(DataManager::Require<ItemInformation>(itemId), std::move(amount));
}

// Pairs the lists by position. If amounts is the shorter one, at() throws std::out_of_range;
// surplus amounts are ignored.
std::vector<S::ItemStruct> GetItemStructs(
    const std::vector<std::string>& itemIds, const std::vector<int>& amounts)
{
    std::vector<S::ItemStruct> items;
    for (std::size_t i = 0; i < itemIds.size(); ++i)
        items.push_back(GetItemStruct(itemIds[i], amounts.at(i)));
    return items;
}

// Entries are matched by value alone, so the one already listed keeps its type and rarity and only
// its amount grows. Merging 3 "gold" into a list that holds 5 leaves one entry of 8.
void MergeItem(std::vector<S::ItemStruct>& items, S::ItemStruct item)
{
    const auto known = std::ranges::find(items, item.value, &S::ItemStruct::value);
    if (known == items.end())
        items.push_back(std::move(item));
    else
        known->amount += item.amount;
}

// Cuts out each "character_" it finds, and returns an id without the prefix unchanged. Callers can
// therefore pass either an item id or a bare hero id: both "character_12" and "12" give "12".
std::string GetHeroId(std::string itemId)
{
    constexpr std::string_view prefix = "character_";
    for (auto at = itemId.find(prefix); at != std::string::npos; at = itemId.find(prefix, at))
        itemId.erase(at, prefix.size());
    return itemId;
}

// Artifacts use their key directly as the sprite name; the other types first look up the name in a
// data row. Heroes need GetHeroId for this, since their table is keyed by the bare id.
Sprite GetItemIcon(const S::ItemStruct& item)
{
    switch (item.type) {
    case E::ItemType::artifact:
        return GetSprite(E::AtlasType::Artifact, item.value);
    case E::ItemType::character:
        return GetSprite(E::AtlasType::UnitCard,
            DataManager::Require<CharacterListInformation>(GetHeroId(item.value)).face_card_name);
    case E::ItemType::equipement:
        return GetSprite(
            E::AtlasType::Equip, DataManager::Require<EquipListInformation>(item.value).icon_name);
    // Currencies, keys, boxes and pieces all take their icon from their item row.
    default:
        return GetSprite(
            E::AtlasType::Goods, DataManager::Require<ItemInformation>(item.value).icon_name);
    }
}

BigInt GetGoldPackageValue(const BigInt& amount, int minutesEach)
{
    return PackageValue(amount, minutesEach, &StageRewardInformation::gold_amount);
}

BigInt GetCharacterExpPackageValue(const BigInt& amount, int minutesEach)
{
    return PackageValue(amount, minutesEach, &StageRewardInformation::char_exp);
}

} // namespace Utility
