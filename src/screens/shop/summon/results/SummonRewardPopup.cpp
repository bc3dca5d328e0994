/*
 * Runs a summon from the click to the last turned card, and repeats it in automatic mode.
 * StartSummon checks the price and starts CoSummon, which loops over CoBatch; a batch draws, deals
 * its cards face down, turns them and calls OnRevealed. `isUnderWay` keeps a second summon from
 * starting and hides the normal controls. `isAutoSummon` keeps the loop going until the player
 * stops it or the next batch cannot be paid in the same currency.
 */
#include "screens/shop/summon/results/SummonRewardPopup.h"

#include "core/sound/SoundManager.h"
#include "core/system/Fixed.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "player/rules/SummonPulls.h"
#include "screens/shop/summon/SummonParts.h"
#include "screens/shop/summon/results/SummonCard.h"
#include "screens/shop/summon/results/SummonEffects.h"
#include "widgets/UINotiPopup.h"

using namespace ui::nodes;
using Summon::Utility::GetPrice;
using Summon::Utility::Pull;

namespace {

constexpr int AutoSummonAmount = Summon::Utility::SummonAmounts.back();
constexpr std::size_t CardsPerLine = 6;
constexpr float LoneCardWidth = 320;
// Two lines have the room to zigzag, which lets their cards be half as large again.
constexpr float ZigzagCardWidth = 152;
// Two card heights of about 193 fit into 400, so the upper and lower cards stay clear of each
// other.
constexpr float ZigzagHeight = 400;
// Six cards of 152 overlapping by 48 take 912 - 240 = 672, nearly the 674 that six cards of 104
// take with gaps of 10.
constexpr float ZigzagOverlap = 48;

constexpr float AutoPauseSeconds = 0.2f;
constexpr float AutoShowSeconds = 0.8f; ///< for which an automatic batch can be looked at
constexpr float DealSeconds = 0.35f;
// In game time.
constexpr float CardSeconds = 0.05f;
constexpr float PreciousCardSeconds = 0.5f;
constexpr float DotSeconds = 0.5f;

void Shake(ui::Widget& widget)
{
    constexpr float seconds = 0.3f;
    constexpr float strength = 10;
    constexpr int vibrato = 50;
    Tween::Shake(&widget, seconds, strength, vibrato, [&widget](Vec2 offset) {
        widget.SetOffset(offset);
    }).SetUnscaled();
}

void Play(std::string_view sound)
{
    SoundManager::Instance().PlayOneShot(sound);
}

} // namespace

Node SummonRewardPopup::Layout()
{
    // The close button fills the screen behind the page. The card area is untouchable, so that a
    // tap on it can reach the button.
    return Stack(
        FullScreen(Image("Summon/night", Fit::Cover).Fill(),
            Button(theme::Bare, Node{}, UI_CLICK(OnClick_Close)).Fill().As(touchCloseButton),
            PageBody(Head(),
                Stack({.grow = 1}, Rays(900, theme::RarityColor(E::Rarity::epic)).Alpha(0.3f),
                    Column({.gap = 14, .justify = Justify::Center}).As(contents),
                    Embed(circle).Fill())
                    .Untouchable(),
                Controls())),
        Embed(spotlight).Hidden());
}

Node SummonRewardPopup::Controls()
{
    return Column({.height = 224, .gap = theme::Gap, .justify = Justify::End},
        Button(theme::Purple, Loc("ui_text_summon_auto"), UI_CLICK(OnClick_AutoSummon))
            .Width(260)
            .Self(Align::Center)
            .As(autoSummonButton),
        Embed(summonButtons, [this](int i) { return UI_CLICK(OnClick_Summon, i); }),
        Label(Loc("ui_text_summon_touch_close"), theme::Muted.Sized(24).Centered()).As(closeHint),
        Column({.pad = {0, 40}, .gap = theme::Gap, .align = Align::Center},
            Label(autoSummonText, theme::Heading),
            Button(theme::Red, Loc("ui_text_summon_auto_stop"), UI_CLICK(OnClick_StopAutoSummon))
                .Width(260))
            .As(autoSummonGroup));
}

void SummonRewardPopup::Refresh()
{
    RefreshHead();
    summonButtons->ShowPrices(summonType);
    summonButtons->SetActive(!isUnderWay);
    touchCloseButton->SetActive(!isUnderWay);
    closeHint->SetActive(!isUnderWay);
    autoSummonButton->SetActive(!isUnderWay && CanAutoSummon());
    // Depends on the automatic mode alone, so the stop button goes as soon as no further batch
    // will follow, even while the last one is still being shown.
    autoSummonGroup->SetActive(isAutoSummon);
}

bool SummonRewardPopup::CanAutoSummon() const
{
    const Summon::Utility::Price price = GetPrice(summonType, AutoSummonAmount);
    // Having enough is not sufficient: if the price has moved to another currency than the last
    // batch used, automatic summoning ends rather than start spending that one.
    return price.affordable && price.currency == lastUseCurrency;
}

void SummonRewardPopup::StartSummon(int summonCount)
{
    if (isUnderWay)
        return;
    if (GetPrice(summonType, summonCount).affordable)
        StartRoutine(CoSummon(summonCount));
    else
        OnClick_StopAutoSummon();
}

Routine SummonRewardPopup::CoSummon(int summonCount)
{
    isUnderWay = true;
    // A single summon passes through once. The flag is read after each batch, so a stop lets the
    // cards already drawn be shown.
    do {
        Refresh();
        co_await CoBatch(summonCount);
    } while (isAutoSummon);
    isUnderWay = false;
    Refresh();
}

Routine SummonRewardPopup::CoBatch(int summonCount)
{
    // Copied because the flag can be cleared midway, and the batch must keep the presentation it
    // began with.
    const bool isSkip = isAutoSummon;
    if (isSkip) {
        co_await WaitForSecondsRealtime(AutoPauseSeconds);
        // Nothing has been drawn yet, so a stop during the pause can still cancel this batch if
        // `stopCancelsBatch` allows it.
        if (!isAutoSummon && stopCancelsBatch)
            co_return;
    }

    // Read before the draw, since paying can change the currency that GetPrice names.
    lastUseCurrency = GetPrice(summonType, summonCount).currency;
    const Pulls pulls = Draw(summonCount);
    // Settles already now whether another batch follows, so that the Refresh below can take the
    // stop button away.
    isAutoSummon = isAutoSummon && !pulls.empty() && CanAutoSummon();
    if (pulls.empty()) {
        UINotiPopup::Open(Utility::ToText("ui_text_summon_unavailable"));
        co_return;
    }
    Refresh();

    if (!isSkip) {
        contents->Clear();
        // std::ranges::max needs at least one element, which the return on empty pulls ensures.
        co_await circle->CoGather(std::ranges::max(pulls, {}, &Pull::rarity).rarity);
    }
    co_await WaitUntil([this] { return CanReveal(); });
    // In automatic mode the cards of the last batch stay visible up to here, where Deal clears
    // them.
    const std::vector<Ref<SummonCard>> cards = Deal(pulls);
    if (isSkip) {
        for (const Ref<SummonCard>& card : cards)
            card->Flip();
        if (autoBatchSounds)
            Play("Summon_OnebyOne");
        Shake(*contents);
        co_await WaitForSecondsRealtime(AutoShowSeconds);
    } else {
        circle->Burst();
        contents->PopIn();
        co_await WaitForSecondsRealtime(DealSeconds);
        for (const Ref<SummonCard>& card : cards)
            co_await CoTurnOver(card);
    }
    Play("SummonAndReward_Complete");
    OnRevealed();
}

std::vector<Ref<SummonCard>> SummonRewardPopup::Deal(const Pulls& pulls)
{
    contents->Clear();
    std::vector<Ref<SummonCard>> cards;
    // Seven to twelve cards zigzag: eleven make a line of six and one of five. More than twelve
    // use the small cards in straight lines, and a single one is 320 wide.
    const bool zigzags = pulls.size() > CardsPerLine && pulls.size() <= 2 * CardsPerLine;
    const float width = pulls.size() == 1 ? LoneCardWidth
        : zigzags                         ? ZigzagCardWidth
                                          : SummonCard::DefaultWidth;
    ui::Widget* line = nullptr;
    for (const Pull& pull : pulls) {
        // The count so far is the index of the next card, so indexes 0, 6 and 12 begin a line.
        if (cards.size() % CardsPerLine == 0)
            line = &contents->Add(zigzags ? Row({.height = ZigzagHeight,
                                                .gap = -ZigzagOverlap,
                                                .justify = Justify::Center})
                                          : Row({.gap = 10, .justify = Justify::Center}));
        SummonCard& card = AddCard(*line, pull, width);
        // Even indexes sit at the top and odd ones at the bottom. As a line holds an even number,
        // the next one starts at the top again.
        if (zigzags)
            card.EditBox().alignSelf = cards.size() % 2 == 0 ? Align::Start : Align::End;
        card.LayFaceDown();
        cards.emplace_back(&card);
    }
    return cards;
}

Routine SummonRewardPopup::CoTurnOver(Ref<SummonCard> card)
{
    const SummonCard::Face& face = card->GetFace();
    const bool isPrecious = face.rarity > E::Rarity::rare;
    const bool isLegend = face.rarity == E::Rarity::legend;
    card->Flip();
    Play(isPrecious ? "Summon_Legend" : "Summon_OnebyOne");
    if (isPrecious) {
        // A legend's spotlight lasts as long as its card's own pause, no longer.
        if (isLegend)
            spotlight->Show(card->Portrait(), face.name, face.job, face.isNew);
        co_await NextFrame();
        Shake(*body);
        co_await Fixed::WaitForSeconds(PreciousCardSeconds);
        if (isLegend)
            spotlight->Hide();
    }
    // Ten cards with one epic among them take about 10 x 0.05 + 0.5 = 1 second of game time.
    co_await Fixed::WaitForSeconds(CardSeconds);
}

Routine SummonRewardPopup::CoAutoSummonText()
{
    constexpr std::size_t mostDots = 3;
    // The dots run 2, 3, 1, 2 and so on, as 3 % 3 + 1 is 1.
    for (std::size_t dots = 2; isAutoSummon; dots = dots % mostDots + 1) {
        autoSummonText->SetText(
            Utility::ToText("ui_text_auto_summon_fill") + std::string(dots, '.'));
        co_await Fixed::WaitForSeconds(DotSeconds);
    }
}

void SummonRewardPopup::OnClick_Summon(int index)
{
    StartSummon(Summon::Utility::GetSummonAmount(index));
}

void SummonRewardPopup::OnClick_AutoSummon()
{
    if (isUnderWay)
        return;
    PlayClickSound();
    // Set before StartSummon, because CoBatch reads it at its start to choose the quick
    // presentation.
    isAutoSummon = true;
    StartSummon(AutoSummonAmount);
    // A text routine from an earlier run may still be asleep; it would find the flag set again and
    // carry on beside the new one.
    autoSummonDots.Stop();
    autoSummonDots = StartRoutine(CoAutoSummonText());
}

void SummonRewardPopup::OnClick_StopAutoSummon()
{
    PlayClickSound();
    isAutoSummon = false;
    OnAutoSummonStopped();
    Refresh();
}

void SummonRewardPopup::OnEscape()
{
    // During an automatic run, escape only ends the repeating. During a single summon it does
    // nothing, and the popup closes only once no summon is under way.
    if (isAutoSummon)
        OnClick_StopAutoSummon();
    else if (!isUnderWay)
        OnClick_Close();
}
