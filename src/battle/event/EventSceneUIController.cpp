#include "battle/event/EventSceneUIController.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "engine/graphics/CanvasSize.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"

using namespace ui::nodes;

namespace {

constexpr float SlideSeconds = 0.35f;

Node Counter(std::string_view icon, const ui::Slot<ui::Label>& amount)
{
    return Row({.style = theme::Pill, .width = 164, .height = 48, .pad = {0, 0, 16, 0}},
        Image(icon).Size(48), Label(amount, theme::Value.Right()).Grow());
}

} // namespace

Node EventSceneUIController::Layout()
{
    const ui::Style& legend = theme::Rarity(E::Rarity::legend);
    return Stack(Row({.pad = theme::Gap, .gap = 8},
                     Row({.style = theme::Glass, .grow = 1, .pad = {4, 4, 12, 4}, .gap = 8},
                         Image(portrait).Size(68),
                         Column({.grow = 1}, Label(accLevel, theme::Accent),
                             Label(nickname, theme::Value.Literal()))),
                     Counter("Goods/ui_icon_gold", gold), Counter("Goods/ui_icon_dia", dia))
                     .Dock(Anchor::Top)
                     .As(playerBar),
        Stack({.style = legend, .width = 640, .height = 340, .pad = 0},
            Image("Pickup/ui_pickup_banner_21", Fit::Cover).Fill().Margin(4),
            Column({.width = 260, .gap = 4, .align = Align::Center},
                Label(Loc("ui_text_event_legend"), theme::Heading),
                Label(Loc("hero_name_21"), theme::Display),
                Label(Loc("ui_text_event_epithet"), theme::Value))
                .At(Anchor::Left, {theme::Margin, 0}))
            .Clipped()
            .At(Anchor::Bottom, {0, -80})
            .As(heroBanner)
            .Hidden())
        .Fill();
}

void EventSceneUIController::Initialize()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    const auto& hero =
        DataManager::Require<CharacterListInformation>(player.portrait_character_index);
    portrait->SetSprite(Utility::GetSprite(E::AtlasType::UnitCard, hero.inven_card_name));
    accLevel->SetText(Loc("text_level_format", player.account_level));
    nickname->SetText(player.nick_name);
    gold->SetText(ExtensionContainer::ToShortString(PlayerUtil::GetPlayerWallet().GetGold()));
    dia->SetText(ExtensionContainer::ToShortString(PlayerUtil::GetPlayerWallet().GetDia()));
}

void EventSceneUIController::Introduce(float seconds)
{
    heroBanner->SetActive(true);
    heroBanner->SetOffset({CanvasSize::Width, 0});
    Tween::Sequence(this)
        .Append(heroBanner->OffsetTo({}, SlideSeconds).SetEase(Ease::OutBack))
        .AppendInterval(seconds)
        .Append(heroBanner->OffsetTo({-CanvasSize::Width, 0}, SlideSeconds).SetEase(Ease::InBack))
        .AppendCallback([this] { heroBanner->SetActive(false); });
}
