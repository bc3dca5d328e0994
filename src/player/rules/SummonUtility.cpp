/*
 * Gathers what summons can draw from and what they cost. The pools sort table rows by rarity
 * through one shared template, and each price is a global setting times the number of pulls,
 * compared with the wallet at the moment of the call. These functions only read; paying happens
 * elsewhere, so a check holds only until the wallet changes.
 */
#include "player/rules/SummonUtility.h"

#include "core/resources/AtlasContainer.h"
#include "data/Tables.h"
#include "engine/base/Format.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Utility.h"

namespace Summon::Utility {
namespace {

template <class Row, class Filter>
Pool<Row> PoolOf(Filter include)
{
    Pool<Row> pool;
    // Gives each rarity an entry even when no row passes the filter, so an empty rarity shows as
    // an empty list and not as a missing key.
    for (const E::Rarity rarity : E::Values<E::Rarity>())
        pool.try_emplace(rarity);
    for (const Row& row : DataManager::GetDataEnumerable<Row>()) {
        if (include(row))
            pool[row.rarity].push_back(&row);
    }
    return pool;
}

int Price(std::string_view setting, int summonCount)
{
    // Multiplied as BigInt, so that a large setting times the count does not overflow an int
    // midway.
    return (BigInt(::Utility::GetGlobalSettingInt(setting)) * summonCount).ToInt();
}

} // namespace

Pool<CharacterListInformation> GetCharacterDictByRarity()
{
    return PoolOf<CharacterListInformation>([](const CharacterListInformation& hero) {
        // A hero without an item row stays out of the pool, as does one whose `droppable` is not 0
        // or whose `show` is not 1.
        const auto* item = DataManager::GetData<ItemInformation>("character_" + hero.index);
        return item && item->droppable == 0 && hero.show == 1;
    });
}

Pool<EquipListInformation> GetEquipDictByRarity()
{
    return PoolOf<EquipListInformation>([](const EquipListInformation&) { return true; });
}

std::vector<const PickupGachaListInformation*> GetCurrentPickups()
{
    // Read once, so that all banners are judged at the same instant.
    const DateTime now = ::Utility::ServerNow();
    std::vector<const PickupGachaListInformation*> banners;
    for (const auto& banner : DataManager::GetDataEnumerable<PickupGachaListInformation>()) {
        if (::Utility::ContainsDateTime(DateTime::Parse(banner.pickup_start_date), now,
                DateTime::Parse(banner.pickup_end_date)))
            banners.push_back(&banner);
    }
    if (banners.empty())
        banners.push_back(&DataManager::GetLastData<PickupGachaListInformation>());
    return banners;
}

bool CheckUseCharacterTicket(int summonCount)
{
    return PlayerUtil::GetPlayerWallet().gacha_char_ticket >=
        Price("gacha_char_ticket", summonCount);
}

// The number alone does not tell its currency; CheckUseCharacterTicket does. At 1 ticket or 300
// diamonds a pull, ten pulls with 9 tickets held give 3000.
int GetNeedCharacterTicket(int summonCount)
{
    return CheckUseCharacterTicket(summonCount) ? Price("gacha_char_ticket", summonCount)
                                                : GetNeedDia(summonCount);
}

int GetNeedDia(int summonCount)
{
    return Price("gacha_char_dia", summonCount);
}

bool CheckUseDia(int summonCount)
{
    return PlayerUtil::GetPlayerWallet().dia >= GetNeedDia(summonCount);
}

int GetNeedEquipTicket(int summonCount, bool isNormal)
{
    return Price(isNormal ? "gacha_equip_normal_ticket" : "gacha_equip_rare_ticket", summonCount);
}

// `isNormal` must pick the same kind of ticket for the balance and the price. Diamonds never fill
// a gap.
bool CheckCanEquipSummon(int summonCount, bool isNormal)
{
    const PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    const int held = isNormal ? wallet.gacha_equip_normal_ticket : wallet.gacha_equip_rare_ticket;
    return held >= GetNeedEquipTicket(summonCount, isNormal);
}

Sprite GetJobIcon(E::Job job)
{
    return ::Utility::GetSprite(E::AtlasType::Hero, Format("ui_icon_class_{0}", job));
}

} // namespace Summon::Utility
