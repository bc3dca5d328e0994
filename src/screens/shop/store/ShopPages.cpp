/*
 * Lays out the three shop pages and stocks them from the catalogue. Initialize may run many times,
 * and on the two pages with a gift the day change runs it again, so it reuses the widgets it made
 * before. The shelves see to this in Stock; CurrencyPage keeps a flag.
 */
#include "screens/shop/store/ShopPages.h"

#include "core/ui/Kit.h"
#include "player/rules/ShopCatalogue.h"
#include "screens/shop/store/FreeProductItem.h"
#include "screens/shop/store/ProductItems.h"
#include "screens/shop/store/ProductShelf.h"
#include "server/BackendManager.h"
#include "server/ServerEvents.h"
#include "server/time/UTCTimer.h"

using namespace ui::nodes;
using namespace Shop::Utility;
using Term = E::ContentsResetTerm;

namespace {

Node ShelfHeading(std::string titleKey, Node timeLeft)
{
    return Row({.pad = {8, 8, 8, 0}, .gap = 8},
        Label(Loc(std::move(titleKey)), theme::Heading).Grow(),
        Label(Loc("ui_text_shop_restock"), theme::Small.Colored(theme::color::Muted)),
        Image("Lobby/ui_icon_clock").Size(32), std::move(timeLeft));
}

} // namespace

Node PackagePage::Layout()
{
    return Scroll({}, Embed(packageProductItems));
}

void PackagePage::Initialize()
{
    packageProductItems->Stock<UIPackageProductItem>(GetPackages());
}

Node DailyWeekPage::Layout()
{
    return Scroll({.gap = theme::Gap}, Embed(freeProduct, E::ShopCategory::daily_week),
        ShelfHeading("ui_text_shop_daily", Label(dailyResetTimeText, theme::Accent)),
        Embed(dailyProductContents),
        ShelfHeading("ui_text_shop_week", Label(weekResetTimeText, theme::Accent)),
        Embed(weekProductContents));
}

void DailyWeekPage::Initialize()
{
    // Initialize is itself the listener for the day change and so passes here repeatedly;
    // SubscribeOnce keeps each handler single.
    UTCTimer::Instance().onSecondsAction.SubscribeOnce(this, &DailyWeekPage::RefreshTime);
    ServerEvents::Instance().dayChanged.SubscribeOnce(this, &DailyWeekPage::Initialize);
    // Fills the countdowns at once rather than at the timer's next second.
    RefreshTime();
    freeProduct->Refresh();
    dailyProductContents->Stock<UIDailyWeekProductItem>(GetDailyWeekProducts(Term::Daily));
    weekProductContents->Stock<UIDailyWeekProductItem>(GetDailyWeekProducts(Term::Week));
}

void DailyWeekPage::RefreshTime()
{
    // One reading of the clock serves both countdowns. If GetGoodMorning gives 00:00 and now is
    // 21:30 the day before, the daily text is made from 2 hours 30 minutes.
    const DateTime now = UTCTimer::Instance().CurUtcTime();
    dailyResetTimeText->SetText(
        GetDailyResetText(BackendManager::Instance().GetGoodMorning() - now));
    weekResetTimeText->SetText(GetWeekResetText(UTCTimer::EndOfTerm(Term::Week, now) - now));
}

Node CurrencyPage::Layout()
{
    return Scroll({.gap = theme::Gap}, Embed(freeProduct, E::ShopCategory::currency),
        Grid(3, {.gap = theme::Gap}).As(contents));
}

void CurrencyPage::Initialize()
{
    // exchange sets the flag and returns its old value, so only the first call subscribes and adds
    // tiles. The gift below is refreshed on every call.
    if (!std::exchange(isInit, true)) {
        ServerEvents::Instance().dayChanged.Subscribe(this, &CurrencyPage::Initialize);
        for (const ShopInformation* product : GetCurrencyProducts())
            contents->Add<UICurrencyProductItem>(product->index).Initialize();
    }
    freeProduct->Refresh();
}
