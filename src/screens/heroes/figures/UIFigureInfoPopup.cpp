/*
 * Shows one figure and sells the next step on it. A click lets the figure rules spend the coins,
 * then hands the outcome to Conclude, which saves what was paid for. A star-up refreshes at once,
 * while acquiring and enhancing start a coroutine that refreshes when its suspense is over. The
 * popup also refreshes every second, but during such a coroutine just the clock and the coins, or
 * the result would show too early.
 */
#include "screens/heroes/figures/UIFigureInfoPopup.h"

#include "core/sound/SoundManager.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/Scatter.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/FigureUtility.h"
#include "player/rules/Utility.h"
#include "screens/heroes/figures/FigureCase.h"
#include "screens/heroes/figures/FigurePage.h"
#include "screens/heroes/figures/UIFigureHoldingEffectPopup.h"
#include "screens/heroes/figures/UIFigurePopup.h"
#include "server/BackendManager.h"
#include "server/time/UTCTimer.h"
#include "widgets/Counters.h"
#include "widgets/UINeedCurrency.h"
#include "widgets/UINotiPopup.h"

using namespace ui::nodes;
using namespace Figure::Utility;

namespace {

// Shared by both shows: acquiring spends it inside CoOpen, lift included, and enhancing spends it
// on the swirl.
constexpr float SuspenseSeconds = 1.2f;
constexpr float AfterglowSeconds = 0.5f;

// The info popup may be open without the cabinet, and then there is nothing to do. Only the tab in
// view is refreshed.
void RefreshCabinet()
{
    if (const auto* window = UIManager::Instance().FindOpenPopup<UIFigurePopup>())
        window->GetCurrentPage().Initialize();
}

} // namespace

void UIFigureInfoPopup::Open(const std::string& index)
{
    UIManager::OpenNew<UIFigureInfoPopup>(index);
}

Node UIFigureInfoPopup::Layout()
{
    const auto& row = DataManager::Require<FigureListInformation>(figureIndex);
    const Node coins = Row({.gap = theme::Gap, .justify = Justify::End},
        Row({.gap = 6}, Image("UI/clock").Size(28), Label(remainTimeText, theme::Small)).As(timeGO),
        FigureCoins(coinText));
    return DialogFrame(Label(Loc(row.title_locale), theme::Title).Named("nameText"), {},
        {coins, Showcase(), Details(), Buttons()});
}

Node UIFigureInfoPopup::Showcase()
{
    // Each call adds one entry to starSlots and one to stars, so the same index means the same
    // star in both. The slot stays visible with its empty star while the lit star inside it is
    // hidden.
    const auto star = [this](int) {
        return Stack(Image("UI/star_empty").Size(52),
            Image("UI/star").Fill().Animated(Motion::Pulse).As(stars))
            .As(starSlots);
    };
    const Node swirl = Image("Fx/swirl").Size(380).Tint(theme::color::Info).Animated(Motion::Spin);
    // The rays are larger than the well, 560 against a height of 400, which is why the whole stack
    // is clipped. The layer for sparks comes after the figure so that they fly in front of it.
    return Stack({.style = theme::Well, .height = 400},
        Stack(Rays(560).As(rays), swirl.At(Anchor::Center).Hidden().As(enhanceEffect),
            Embed(figureCase, 290.f).At(Anchor::Center), Stack().Fill().As(sparks))
            .Height(320)
            .Dock(Anchor::Top),
        Row({.height = 76, .gap = 4, .justify = Justify::Center},
            Row({.gap = 4}, Each(MaxStar, star)).As(acquired),
            Label(Loc("ui_text_figure_acquirable"), theme::Gain.Sized(28)).As(acquireableText),
            Label(Loc("ui_text_figure_locked"), theme::Value.Colored(theme::color::Muted))
                .As(notAcquireText))
            .Dock(Anchor::Bottom))
        .Clipped();
}

Node UIFigureInfoPopup::Details()
{
    const Node effect = Row({.style = theme::Well, .gap = theme::Gap},
        Column({.grow = 1, .gap = 4}, Label(Loc("ui_text_figure_holding_effect"), theme::Muted),
            Label(holdingEffectDescText, theme::Heading)),
        Label(holdingEffectDescValueText, theme::Gain.Sized(38)),
        IconButton(theme::Blue.Small(), "UI/search", UI_CLICK(OnClick_OpenHoldingEffectPopup)));
    const Node condition = Column({.style = theme::Well, .gap = 6},
        Label(conditionText, theme::Muted), Label(acquireDescText, theme::Value),
        Label(starUpDescText, theme::Value), Bar(conditionBar, theme::GreenBar));
    return Column({.gap = theme::Gap}, effect, condition);
}

Node UIFigureInfoPopup::Buttons()
{
    // The three buttons share one place, and RefreshOffer shows at most one of them.
    return Column({.gap = 8, .align = Align::Center}, Label(starUpSuccessProbText, theme::Accent),
        Label(holdingEffectValueText, theme::Accent),
        CostButton(acquireNeedCoinText, theme::Green, Loc("ui_text_figure_acquire"),
            UI_CLICK(OnClick_Acquire))
            .Width(320)
            .As(acquireButton),
        CostButton(starUpNeedCoinText, theme::Yellow, Loc("ui_text_figure_star_up"),
            UI_CLICK(OnClick_StarUp))
            .Width(320)
            .As(starUpButton),
        CostButton(enhanceNeedCoinText, theme::Purple, Loc("ui_text_figure_enhance"),
            UI_CLICK(OnClick_Enhance))
            .Width(320)
            .As(enhanceButton));
}

void UIFigureInfoPopup::Initialize()
{
    // The first Refresh is called directly, since Layout leaves the texts unset and the next tick
    // can be a second away.
    UTCTimer::Instance().onSecondsAction.Subscribe(this, &UIFigureInfoPopup::OnSecond);
    Refresh();
}

void UIFigureInfoPopup::Close()
{
    // A repeated call while the popup is closing must not run the base close and the cabinet's
    // refresh again.
    if (IsClosing())
        return;
    BasePopup::Close();
    RefreshCabinet();
}

void UIFigureInfoPopup::Refresh()
{
    RedNotiManager::Instance().CheckFigure();
    RefreshFigure();
    RefreshOffer();
    RefreshTime();
}

void UIFigureInfoPopup::RefreshFigure()
{
    const AcquireState state = GetAcquireState(figureIndex);
    const FigureInformation* owned = FindOwned(figureIndex);
    figureCase->Show(figureIndex);
    acquireableText->SetActive(state == AcquireState::Open);
    notAcquireText->SetActive(state == AcquireState::NotOpen);
    acquired->SetActive(owned != nullptr);
    rays->SetActive(owned != nullptr);
    // With two stars, indices 0 and 1 are lit; a figure not owned lights none.
    for (int i = 0; i < stars.Count(); ++i)
        stars[i]->SetActive(owned && i < owned->star);
    holdingEffectDescText->SetText(GetEffectTypeLocale(figureIndex));
    holdingEffectDescValueText->SetText(Format("{0}%", owned ? owned->effect_value : 0));
}

void UIFigureInfoPopup::RefreshOffer()
{
    // The offer names the next step, its star, its cost and whether it can be paid, and the rest
    // of this method follows from it. Any step but Acquire means that the figure is owned.
    const Offer offer = GetOffer(figureIndex);
    const bool isOwned = offer.step != Step::Acquire;
    conditionText->SetText(
        Loc(isOwned ? "ui_text_figure_star_up_condition" : "ui_text_figure_get_acquire_condition"));
    acquireDescText->SetActive(!isOwned);
    starUpDescText->SetActive(isOwned);
    (isOwned ? starUpDescText : acquireDescText)
        ->SetText(GetUpgradeLocale(figureIndex, offer.star));
    const int goal = GetUpgradeValue(figureIndex, offer.star);
    // Progress may go beyond the goal; 130 towards 100 is shown as 100, a full bar.
    const int progress = std::min(GetProgress(figureIndex), goal);
    ShowCount(*conditionBar, progress, goal);

    // Acquiring has no button until its condition is met, whereas the star-up button stays in view
    // and its price looks unaffordable instead.
    acquireButton->SetActive(!isOwned && offer.conditionMet);
    starUpButton->SetActive(offer.step == Step::StarUp);
    enhanceButton->SetActive(offer.step == Step::Enhance);
    for (UINeedCurrency* price :
        {&*acquireNeedCoinText, &*starUpNeedCoinText, &*enhanceNeedCoinText}) {
        // All three prices get the same offer, because just the one on the visible button is seen.
        price->Initialize("ui_icon_figure_coin", Format("{0}", offer.cost));
        price->SetAffordable(offer.affordable && offer.conditionMet);
    }
    starUpSuccessProbText->SetActive(offer.step == Step::StarUp);
    starUpSuccessProbText->SetText(Loc("ui_text_figure_star_up_prob", offer.chance));
    holdingEffectValueText->SetActive(offer.step == Step::Enhance);
    holdingEffectValueText->SetText(GetEnhanceRangeLocale(figureIndex));
}

void UIFigureInfoPopup::RefreshTime()
{
    const auto [minutes, seconds] =
        Utility::GetTime(PlayerUtil::GetPlayerInformation().get_figure_coin_remain_total_seconds);
    // Both parts are padded to two digits, so 65 seconds read "01:05".
    remainTimeText->SetText(Format("{0:D2}:{1:D2}", minutes, seconds));
    coinText->SetText(FigureCoinText());
    // At or above the maximum no further coin is charging, so the countdown is hidden.
    timeGO->SetActive(PlayerUtil::GetPlayerWallet().figure_coin < GetCoinMax());
}

void UIFigureInfoPopup::OnSecond()
{
    // A coin may have charged, or the battle may have met the condition.
    if (playingPerformance)
        RefreshTime();
    else
        Refresh();
}

bool UIFigureInfoPopup::Conclude(Outcome outcome)
{
    if (outcome == Outcome::NotEnoughCoins)
        UINotiPopup::Open(Utility::ToText("ui_noti_not_enough_currency"));
    // A failed try has cost its coins as well, so it is saved and returns true like a success.
    // Every other outcome bought nothing and ends here.
    if (outcome != Outcome::Succeeded && outcome != Outcome::Failed)
        return false;
    SoundManager::Instance().PlayOneShot("UI_button_Growth");
    // Just the coins and the clock are updated now; the figure's new state is left to the caller,
    // which may first play its show.
    RefreshTime();
    BackendManager::Instance().Sync();
    return true;
}

void UIFigureInfoPopup::OnClick_Acquire()
{
    // The flag is tested first, so a press during a show never reaches Acquire and spends nothing.
    if (!playingPerformance && Conclude(Acquire(figureIndex)))
        StartRoutine(CoAcquire());
}

void UIFigureInfoPopup::OnClick_StarUp()
{
    // Read before StarUp, since a success moves the offer on to the next star. A try for star 3
    // gives slot 2, the third place in the row.
    const int slot = GetOffer(figureIndex).star - 1;
    const Outcome outcome = StarUp(figureIndex);
    if (!Conclude(outcome))
        return;
    // A star that was won has to be switched on before it can pop in below.
    Refresh();
    if (outcome == Outcome::Succeeded) {
        UINotiPopup::Open(Utility::ToText("ui_text_figure_star_up_success"));
        stars[slot]->PopIn();
        figureCase->Punch(0.12f);
        Scatter(*starSlots[slot], "UI/sparkle", theme::color::Accent, 10, 110);
    } else {
        UINotiPopup::Open(Utility::ToText("ui_text_figure_star_up_fail"));
        // The empty slot shakes here, because the star inside it is still hidden.
        starSlots[slot]->Punch();
        Scatter(*starSlots[slot], "Fx/shard", theme::color::Muted, 8, 70);
    }
}

void UIFigureInfoPopup::OnClick_Enhance()
{
    if (!playingPerformance && Conclude(Enhance(figureIndex)))
        StartRoutine(CoEnhance());
}

void UIFigureInfoPopup::OnClick_OpenHoldingEffectPopup()
{
    PlayClickSound();
    UIFigureHoldingEffectPopup::Open(figureIndex);
}

Routine UIFigureInfoPopup::CoAcquire()
{
    playingPerformance = true;
    // The case still shows the old state under its glass; Celebrate then refreshes it to the
    // acquired look.
    co_await figureCase->CoOpen(SuspenseSeconds);
    Celebrate();
    // The cabinet behind the popup changes now, with the reveal, and not only when the popup
    // closes.
    RefreshCabinet();
    playingPerformance = false;
}

Routine UIFigureInfoPopup::CoEnhance()
{
    playingPerformance = true;
    enhanceEffect->SetActive(true);
    // The previous run faded the swirl to 0, so without this a second enhancement would play
    // unseen.
    enhanceEffect->alpha = 1;
    enhanceEffect->PopIn();
    co_await WaitForSeconds(SuspenseSeconds);
    Celebrate();
    enhanceEffect->FadeTo(0, AfterglowSeconds);
    // The flag stays set through the fade, so the next enhancement can't start on a swirl that is
    // still vanishing. In all the button is blocked for 1.2 + 0.5 = 1.7 seconds.
    co_await WaitForSeconds(AfterglowSeconds);
    enhanceEffect->SetActive(false);
    playingPerformance = false;
}

void UIFigureInfoPopup::Celebrate()
{
    // Refreshing comes first, so that the label punched below already shows the new value.
    Refresh();
    SoundManager::Instance().PlayOneShot("SummonAndReward_Complete");
    figureCase->Punch();
    holdingEffectDescValueText->Punch(0.5f);
    Scatter(*sparks, "UI/sparkle", theme::color::Accent, 24, 260);
}
