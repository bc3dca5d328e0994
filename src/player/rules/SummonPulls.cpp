/*
 * Carries out hero, banner and equipment summons from price to grant. The three public summons
 * share one helper that prices, reads the odds, tests, pays and draws, in that order; an empty
 * result from it means that nothing was paid. Hero and banner pulls then take one common path for
 * grants and experience, while equipment has its own. The counters raised here are the ones that
 * the reward claims read.
 */
#include "player/rules/SummonPulls.h"

#include "player/Counting.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/FigureUtility.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/SummonRewards.h"
#include "player/rules/SummonUtility.h"

namespace Summon::Utility {
namespace {

using Currency = E::CurrencyType;

// Tests no balance itself, so the caller must have seen `affordable`. The last branch takes every
// currency not named above it; a further currency in GetPrice needs its own branch here.
void Pay(const Price& price)
{
    PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    if (price.currency == Currency::dia)
        wallet.dia -= price.amount;
    else if (price.currency == Currency::gacha_char_ticket)
        wallet.gacha_char_ticket -= price.amount;
    else if (price.currency == Currency::gacha_equip_normal_ticket)
        wallet.gacha_equip_normal_ticket -= price.amount;
    else
        wallet.gacha_equip_rare_ticket -= price.amount;
    RedNotiManager::Instance().CheckHeroSummon();
    RedNotiManager::Instance().CheckEquipementSummon();
    PlayerEvents::Instance().currencyChanged.Emit();
}

/// Everything but the grant. All the pulls have the odds of the level that the summon began at.
std::vector<Pull> PayAndDraw(
    E::SummonType type, int count, E::QuestClearType quest, const std::string& heroId = {})
{
    const Price price = GetPrice(type, count);
    const Odds odds = GetOdds(type, PlayerUtil::GetPlayerSummon().hero_summon_level, heroId);
    // Without the test of `count`, a negative count would give a negative price, which a wallet at
    // zero can afford, and Pay would then add to the balance.
    if (count <= 0 || !price.affordable || !CanDraw(odds))
        return {};

    Pay(price);
    std::vector<Pull> pulls;
    for (int i = 0; i < count; ++i) {
        pulls.push_back(Draw(odds));
        Quest::Utility::Tracking(quest, 1);
    }
    Quest::Utility::GuideTracking(quest, count);
    return pulls;
}

void GrantHeroes(std::vector<Pull>& pulls)
{
    // Gathers duplicates, so each hero is granted once with a count: pulls a, b, a grant a twice
    // and b once.
    OrderedMap<std::string, int> copies;
    for (const Pull& pull : pulls)
        ++copies[pull.id];
    for (const auto& [id, count] : copies)
        PlayerUtil::GetPlayerCharacter().GetCharacter(id, count);
    // Runs after the grant, so that a hero obtained just now has a record to look up. Taking the
    // mark clears it: of two pulls of one new hero, only the first is new.
    for (Pull& pull : pulls)
        pull.isNew = TakeNewMark(pull.id);
    PlayerUtil::GetPlayerSummon().AddHeroSummonExp(static_cast<int>(pulls.size()));
}

} // namespace

Price GetPrice(E::SummonType type, int summonCount)
{
    if (type == E::SummonType::Equip_Normal || type == E::SummonType::Equip_Rare) {
        const bool isNormal = type == E::SummonType::Equip_Normal;
        return {isNormal ? Currency::gacha_equip_normal_ticket : Currency::gacha_equip_rare_ticket,
            GetNeedEquipTicket(summonCount, isNormal), CheckCanEquipSummon(summonCount, isNormal)};
    }
    // With 9 tickets held and 10 needed, this fails and the whole price falls to the diamond line
    // below.
    if (type == E::SummonType::Hero && CheckUseCharacterTicket(summonCount))
        return {Currency::gacha_char_ticket, GetNeedCharacterTicket(summonCount), true};
    return {Currency::dia, GetNeedDia(summonCount), CheckUseDia(summonCount)};
}

bool CheckCanCharacterSummon(int summonCount)
{
    return GetPrice(E::SummonType::Hero, summonCount).affordable;
}

E::SummonType GetEquipSummonType(bool isNormal)
{
    return isNormal ? E::SummonType::Equip_Normal : E::SummonType::Equip_Rare;
}

bool IsPickupOpen()
{
    return PlayerUtil::GetPlayerSummon().hero_summon_level >= PickupOpenLevel;
}

std::vector<Pull> SummonHeroes(int summonCount)
{
    auto pulls = PayAndDraw(E::SummonType::Hero, summonCount, E::QuestClearType::gacha_char);
    if (pulls.empty())
        return pulls;
    GrantHeroes(pulls);
    Figure::Utility::Tracking(E::FigureOpenType::summon_char, summonCount);
    return pulls;
}

std::vector<Pull> SummonPickup(
    int summonCount, const std::string& heroId, const std::string& banner)
{
    if (!IsPickupOpen())
        return {};
    auto pulls =
        PayAndDraw(E::SummonType::Pickup, summonCount, E::QuestClearType::gacha_char, heroId);
    if (pulls.empty())
        return pulls;
    GrantHeroes(pulls);
    // This count is what GetBannerPulls returns and what the banner's reward points are measured
    // against.
    AddToCount(PlayerUtil::GetPlayerSummon().pick_up_summon_exp_dict[banner], summonCount);
    return pulls;
}

std::vector<Pull> SummonEquipment(int summonCount, bool isNormal)
{
    auto pulls =
        PayAndDraw(GetEquipSummonType(isNormal), summonCount, E::QuestClearType::gacha_equip);
    PlayerEquipInformation& equipment = PlayerUtil::GetPlayerEquip();
    // Tested for the whole batch before the first grant, so two copies of an unowned item both
    // come out new, unlike heroes.
    for (Pull& pull : pulls)
        pull.isNew = std::ranges::count(equipment.gainEquipementList, pull.id) == 0;
    for (const Pull& pull : pulls)
        equipment.GetEquipement(pull.id, 1);
    AddToCount(GetMileage(isNormal), std::ssize(pulls));
    return pulls;
}

// Asking uses the mark up, so call it only where the hero is really shown. A hero without a record
// gives false.
bool TakeNewMark(const std::string& heroId)
{
    auto* hero = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(heroId);
    return hero && std::exchange(hero->summonNew, false);
}

} // namespace Summon::Utility
