/*
 * Opens shop popups for a script directly, with no walk through the shop's screens. `offer` looks
 * the product up, picks the popup that fits it and runs frames while it opens. `legend` positions
 * the game's shared random generator and opens the summon result popup, but runs no frames itself.
 */
#include "data/Tables.h"
#include "devtools/playtest/Arguments.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "engine/base/Random.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/rules/ShopPurchase.h"
#include "player/rules/SummonOdds.h"
#include "screens/shop/store/UIAdsPackagePopup.h"
#include "screens/shop/store/UIEventPackagePopup.h"
#include "screens/shop/store/UIFigurePackagePopup.h"
#include "screens/shop/store/UIPackagePopup.h"
#include "screens/shop/store/UIPurchasePopup.h"
#include "screens/shop/summon/results/UICharacterSummonRewardPopup.h"

namespace {

constexpr double OpeningSeconds = 0.5;

/// `offer PRODUCT` opens the popup that sells it.
void Offer(const std::string& id)
{
    const auto* product = DataManager::GetData<ShopInformation>(id);
    if (!product)
        throw CommandError("there is no product " + id);
    // The three ids come before the category, so that such a product gets its own popup even if it
    // is filed as a package.
    if (id == Shop::Utility::AdsPackage)
        UIAdsPackagePopup::Open(id);
    else if (id == Shop::Utility::FigurePackage)
        UIFigurePackagePopup::Open(id);
    else if (id == Shop::Utility::EventPackage)
        UIEventPackagePopup::Open();
    else if (product->shop_category == E::ShopCategory::package)
        UIPackagePopup::Open(id);
    else
        UIPurchasePopup::Open(id);
}

/// `legend` winds the generator on to a draw that gives a legend, and pays for one hero summon.
void SummonLegend()
{
    const auto odds = Summon::Utility::GetOdds(
        E::SummonType::Hero, PlayerUtil::GetPlayerSummon().hero_summon_level);
    // With a weight of zero for legends, the loop below would have nothing to end it.
    if (!Summon::Utility::CanDraw(odds) || odds.at(E::Rarity::legend).weight == 0)
        throw CommandError("no legend can be summoned at this level");
    // `lucky` keeps the generator as it was before the latest draw. If two draws miss and the
    // third gives a legend, it holds the state after the second, so putting it back makes the next
    // draw repeat the third.
    Random lucky = Random::Game();
    while (Summon::Utility::Draw(odds).rarity != E::Rarity::legend)
        lucky = Random::Game();
    Random::Game() = lucky;
    UICharacterSummonRewardPopup::Open(1);
}

} // namespace

void AddShopCommands(CommandTable& commands, Session& session)
{
    commands.Add("offer", [&](Arguments& arguments) {
        Offer(arguments.Word());
        session.Run(OpeningSeconds);
    });
    commands.Add("legend", [](Arguments&) { SummonLegend(); });
}
