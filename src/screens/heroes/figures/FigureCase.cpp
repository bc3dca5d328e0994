/*
 * Draws a figure between the back and the front of a glass case, all sized from one side length.
 * Show sets every layer from the figure's current acquire state. CoOpen only moves and fades the
 * glass, so a caller has to call Show afterwards to bring the glow, the full size and the hidden
 * glass of an acquired figure.
 */
#include "screens/heroes/figures/FigureCase.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/FigureGrowth.h"
#include "player/rules/FigureUtility.h"

using namespace ui::nodes;
using Figure::Utility::AcquireState;

Node FigureCase::Layout()
{
    return Stack({.width = side, .height = side},
        Image("UI/glow")
            .Size(side * 1.4f)
            .At(Anchor::Center)
            .Tint(theme::color::Accent)
            .Alpha(0.45f)
            .As(glow),
        Image("Figure/case_back").Fill().As(caseBack), Image(icon).Fill(),
        Image("Figure/case_front").Fill().As(caseFront),
        Image("UI/lock").Size(side * 0.28f).At(Anchor::Center).As(dimmed));
}

void FigureCase::Show(const std::string& figureIndex)
{
    const AcquireState state = Figure::Utility::GetAcquireState(figureIndex);
    const bool isOwned = state == AcquireState::Acquired;
    icon->SetSprite(Utility::GetSprite(
        E::AtlasType::Figure, DataManager::Require<FigureListInformation>(figureIndex).icon));
    // Two different tests make three looks: an open figure keeps its colours but stands smaller
    // under glass, one that is not open is also dimmed and locked, and an acquired one has neither
    // glass nor lock.
    icon->SetColor(state == AcquireState::NotOpen ? theme::color::Dimmed : Color::White);
    icon->SetScale(isOwned ? 1 : 0.86f);
    glow->SetActive(isOwned);
    caseBack->SetActive(!isOwned);
    caseFront->SetActive(!isOwned);
    dimmed->SetActive(state == AcquireState::NotOpen);
}

Routine FigureCase::CoOpen(float seconds)
{
    constexpr float liftSeconds = 0.35f;
    motion = Motion::Wiggle;
    // The lift is part of the given time: 1.2 seconds are 0.85 of rattling and 0.35 of lifting.
    // The argument must therefore not be below liftSeconds.
    co_await WaitForSeconds(seconds - liftSeconds);
    motion = Motion::None;
    for (const Ref<ui::Widget>& glass : {Ref<ui::Widget>(*caseBack), Ref<ui::Widget>(*caseFront)}) {
        glass->OffsetTo({0, -side / 2}, liftSeconds);
        glass->FadeTo(0, liftSeconds);
    }
    // The two panes move at the same time, and this wait holds the caller back until both are
    // gone.
    co_await WaitForSeconds(liftSeconds);
}

Node ui::nodes::FigureCoins(const Slot<ui::Label>& text)
{
    return Row({.style = theme::Pill, .pad = {8, 4, 18, 4}, .gap = 8},
        Image("Goods/ui_icon_figure_coin").Size(40), Label(text, theme::Value));
}

std::string FigureCoinText()
{
    return Format(
        "{0}/{1}", PlayerUtil::GetPlayerWallet().figure_coin, Figure::Utility::GetCoinMax());
}
