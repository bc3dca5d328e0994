/*
 * Presents the event's hero package and takes the player on to the battle when it closes.
 * Initialize loads EventPackage and then redeems leftover payments. After a grant PurchaseFlow
 * calls CloseAfterRewards, so the popup closes behind the rewards, and Close then ends the offer
 * and leaves the event scene.
 */
#include "screens/shop/store/UIEventPackagePopup.h"

#include "battle/event/EventScene.h"
#include "core/scene/SceneManager.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/Items.h"
#include "player/rules/ShopPurchase.h"
#include "screens/shop/store/PurchaseFlow.h"

using namespace ui::nodes;

namespace {

Node Gift(E::Rarity rarity, std::string_view picture, Node caption)
{
    // The legend card has a margin of 5 and fills 124 - 2 * 5 = 114 of its frame; the other
    // pictures have 16 and fill 92.
    return Column({.gap = 4, .align = Align::Center},
        Stack({.style = theme::Rarity(rarity), .width = 124, .height = 124},
            Image(picture).Fill().Margin(rarity == E::Rarity::legend ? 5.f : 16.f)),
        std::move(caption));
}

} // namespace

Node UIEventPackagePopup::Layout()
{
    const auto& product = DataManager::Require<ShopInformation>(Shop::Utility::EventPackage);
    const auto& hero = DataManager::Require<CharacterListInformation>(
        Utility::GetHeroId(Shop::Utility::EventHero));
    const Node banner =
        Stack({.height = 362}, Image("Pickup/ui_pickup_banner_" + hero.index).Fill(),
            Column({.width = 230, .gap = 4, .align = Align::Start},
                Badge(Loc("ui_text_limited_offer")), Label(Loc(hero.name_loc_id), theme::Display),
                Label(Loc("ui_text_legend_hero"), theme::Heading))
                .At(Anchor::TopLeft, {20, 16}));
    const Node plus = Image("UI/plus").Size(32).Margin({0, 0, 0, 36});
    return Dialog(Loc(product.loc_name), {.width = 664}, banner,
        Label(Loc(product.loc_desc), theme::Body.Centered()),
        Row({.style = theme::Well, .pad = 16, .gap = 16, .justify = Justify::Center},
            Gift(E::Rarity::legend, "UnitCard/" + hero.face_card_name,
                Label(Loc(hero.name_loc_id), theme::Heading.Colored(theme::color::Accent))),
            plus, Gift(E::Rarity::epic, "Goods/ui_icon_dia", Label(diaAmountText, theme::Heading)),
            plus,
            Gift(E::Rarity::rare, "Goods/ui_icon_gacha_char_ticket",
                Label(ticketAmountText, theme::Heading))),
        PurchaseButton());
}

void UIEventPackagePopup::Initialize()
{
    // No close action is passed, as Close itself does what has to follow.
    ProductPopup::Initialize(Shop::Utility::EventPackage, {});
    // A crash just after paying replays the event, which must not sell the package again.
    PurchaseFlow::RedeemUnfinished();
}

void UIEventPackagePopup::Show(const ShopInformation& product)
{
    // Index 0 holds the diamonds and index 1 the tickets; both must be present.
    diaAmountText->SetText(Format("x{0}", product.amount.at(0)));
    ticketAmountText->SetText(Format("x{0}", product.amount.at(1)));
}

void UIEventPackagePopup::CloseAfterRewards()
{
    // The Ref lets the queued closing do nothing if the popup has gone before its turn.
    UIManager::Instance().popupStack.emplace([self = Ref<BasePopup>(this)] {
        if (self)
            self->Close();
    });
}

void UIEventPackagePopup::Close()
{
    // Tested here as well as in the base, whose early return would not stop the decline and the
    // scene change below from running again.
    if (IsClosing())
        return;
    ProductPopup::Close();
    Shop::Utility::DeclineEventPackage();
    // Outside an EventScene the cast gives null and no scene change is asked for.
    if (auto* event = dynamic_cast<EventScene*>(SceneManager::Instance().ActiveScene()))
        event->ToInGameScene();
}
