/*
 * Holds three tabs, each with its own page of figures and red mark, under a counter of figure
 * coins. Initialize subscribes the counter to wallet changes and to the clock, then opens the tab
 * stored in LocalCache. The info popup reaches the page in view through GetCurrentPage and
 * refreshes it after a purchase.
 */
#include "screens/heroes/figures/UIFigurePopup.h"

#include "battle/managers/CharacterManager.h"
#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "player/PlayerEvents.h"
#include "player/notices/RedNotiManager.h"
#include "screens/heroes/figures/FigureCase.h"
#include "screens/heroes/figures/FigurePage.h"
#include "server/time/UTCTimer.h"
#include "widgets/RedpointNode.h"

using namespace ui::nodes;

void UIFigurePopup::Open()
{
    UIManager::Open<UIFigurePopup>();
}

Node UIFigurePopup::Layout()
{
    using Tab = E::FigureTabType;
    using Mark = E::RedNotiType;
    return Dialog(Loc("ui_text_figure_collection"), {.width = 680, .height = 930},
        Row({.gap = theme::Gap}, Label(Loc("ui_text_figure_hint"), theme::Muted).Grow(),
            FigureCoins(figureCoinText)),
        Tabs(tabGroup,
            {{Loc("ui_text_figure_tab_stage"), Embed<FigurePage>(Tab::Stage),
                 RedPoint({Mark::Figure_Stage})},
                {Loc("ui_text_figure_tab_growth"), Embed<FigurePage>(Tab::Growth),
                    RedPoint({Mark::Figure_Growth})},
                {Loc("ui_text_figure_tab_dungeon"), Embed<FigurePage>(Tab::Dungeon),
                    RedPoint({Mark::Figrue_Dungeon})}}));
}

void UIFigurePopup::Initialize()
{
    PlayerEvents::Instance().currencyChanged.Subscribe(this, &UIFigurePopup::RefreshCurrency);
    // Coins also charge by the clock.
    UTCTimer::Instance().onSecondsAction.Subscribe(this, &UIFigurePopup::RefreshCurrency);
    RefreshCurrency();
    RedNotiManager::Instance().CheckFigure();

    // This is a reference into the cache, so the default is stored there too. With no tab stored
    // yet the window opens on Stage, otherwise on the stored one.
    std::optional<int>& tabCode = LocalCache::Instance().figureTabCode;
    tabCode = tabCode.value_or(static_cast<int>(E::FigureTabType::Stage));
    tabGroup->Initialize(*tabCode);
}

void UIFigurePopup::Close()
{
    // Lets the recalculation of all heroes' stats below run once per closing, even if Close is
    // called again.
    if (IsClosing())
        return;
    MenuHidingPopup::Close();
    CharacterManager::Instance().AllCharacterStatRefresh();
}

// The page belongs to the tab group, so the reference must not be kept beyond this window. A tab
// has to be selected first, which Initialize does.
FigurePage& UIFigurePopup::GetCurrentPage() const
{
    return *tabGroup->GetPage<FigurePage>(tabGroup->GetCurrentTabIndex());
}

void UIFigurePopup::RefreshCurrency()
{
    figureCoinText->SetText(FigureCoinText());
}
