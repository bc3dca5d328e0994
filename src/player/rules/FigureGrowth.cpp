/*
 * Works out a figure's next step and sells it for figure coins. `GetOffer` derives the step,
 * price, chance and condition from the table row and the owned record. `Acquire`, `StarUp` and
 * `Enhance` each hand their change to `Take`, which asks for a fresh offer, refuses or charges,
 * and then runs the change. Because an offer names a single step, a call for a different one is
 * refused before coins are spent. After a paid step, failed or not, `Take` refreshes the figure
 * notice and signals the currency change.
 */
#include "player/rules/FigureGrowth.h"

#include "core/text/Localization.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "engine/base/Random.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/FigureUtility.h"

namespace Figure::Utility {
namespace {

const FigureListInformation& Row(const std::string& index)
{
    return DataManager::Require<FigureListInformation>(index);
}

/// Pays for the step if it is the figure's next one, and lets `apply` say whether it succeeded.
template <class Apply>
Outcome Take(const std::string& index, Step step, Apply apply)
{
    const Offer offer = GetOffer(index);
    if (offer.step != step || !offer.conditionMet)
        return Outcome::Unavailable;
    if (!offer.affordable)
        return Outcome::NotEnoughCoins;
    PlayerUtil::GetPlayerWallet().figure_coin -= offer.cost;
    const bool succeeded = apply(offer);
    // Checked after `apply`, so that the notice sees both the new balance and the figure's new
    // state.
    RedNotiManager::Instance().CheckFigure();
    PlayerEvents::Instance().currencyChanged();
    return succeeded ? Outcome::Succeeded : Outcome::Failed;
}

} // namespace

std::vector<std::string> GetFiguresOf(E::FigureTabType tab)
{
    std::vector<std::string> ids;
    for (const auto& row : DataManager::GetDataEnumerable<FigureListInformation>()) {
        if (row.tab_type == tab)
            ids.push_back(row.index);
    }
    return ids;
}

FigureInformation* FindOwned(const std::string& index)
{
    auto& owned = PlayerUtil::GetPlayerInformation().figure_list;
    const auto figure = std::ranges::find(owned, index, &FigureInformation::index);
    // The pointer leads into the player's own list, so writing through it changes the record.
    return figure == owned.end() ? nullptr : &*figure;
}

AcquireState GetAcquireState(const std::string& index)
{
    if (FindOwned(index))
        return AcquireState::Acquired;
    return CheckUpgradeCondition(index, 0) ? AcquireState::Open : AcquireState::NotOpen;
}

Offer GetOffer(const std::string& index)
{
    const FigureListInformation& row = Row(index);
    const FigureInformation* owned = FindOwned(index);
    Offer offer{.cost = row.open_need_coin};
    if (owned && owned->star >= MaxStar) {
        offer = {.step = Step::Enhance, .star = MaxStar, .cost = row.enhance_need_coin};
    } else if (owned) {
        // The lists start with the first star: a figure at star 2 aims at star 3 and reads entry
        // 2, the third.
        offer = {.step = Step::StarUp,
            .star = owned->star + 1,
            .cost = EntryOrLast(row.star_up_need_coin, owned->star),
            .chance = EntryOrLast(row.star_up_prob, owned->star)};
    }
    offer.conditionMet = offer.step == Step::Enhance || CheckUpgradeCondition(index, offer.star);
    offer.affordable = PlayerUtil::GetPlayerWallet().figure_coin >= offer.cost;
    return offer;
}

bool IsReady(const std::string& index)
{
    const Offer offer = GetOffer(index);
    // An enhancement has no condition and would make every figure at its last star ready for good,
    // so it is left out.
    return offer.step != Step::Enhance && offer.conditionMet;
}

Outcome Acquire(const std::string& index)
{
    return Take(index, Step::Acquire, [&](const Offer&) {
        const FigureListInformation& row = Row(index);
        PlayerUtil::GetPlayerInformation().figure_list.push_back(
            {.index = index, .effect_type = row.effect_type, .effect_value = row.base_stat});
        return true;
    });
}

Outcome StarUp(const std::string& index)
{
    return Take(index, Step::StarUp, [&](const Offer& offer) {
        // The roll wins on equality.
        if (offer.chance < static_cast<float>(Random::Game().Range(0, 100)))
            return false;
        // Not null here, since the offer's step is a star-up only for an owned figure.
        FigureInformation& figure = *FindOwned(index);
        figure.star = offer.star;
        figure.effect_value = GetEffectStat(index, offer.star);
        return true;
    });
}

Outcome Enhance(const std::string& index)
{
    return Take(index, Step::Enhance, [&](const Offer&) {
        const auto tenths = [&](int end) {
            return ExtensionContainer::Truncate(10 * EntryOrLast(Row(index).enhance_value, end));
        };
        // Whole tenths are drawn and divided again: a range of 1.5 to 3 becomes 15 to 30, and a
        // draw of 23 gives 2.3.
        const int drawn = Random::Game().Range(tenths(0), tenths(1));
        FindOwned(index)->effect_value = static_cast<float>(drawn) / 10;
        return true;
    });
}

std::string GetEnhanceRangeLocale(const std::string& index)
{
    const std::vector<float>& range = Row(index).enhance_value;
    return ::Utility::ToText("ui_text_figure_holding_effect_value_format",
        GetEffectTypeLocale(index), EntryOrLast(range, 0), EntryOrLast(range, 1));
}

} // namespace Figure::Utility
