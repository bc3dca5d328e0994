/*
 * Draws the two effects that accompany a reveal. SummonCircle climbs through the rarity colours in
 * CoGather, and its Burst then replaces the circle with a flash in the last colour reached, so
 * Burst belongs after CoGather. LegendSpotlight covers the screen with one legend until Hide fades
 * it out, whether the reveal or a tap calls it.
 */
#include "screens/shop/summon/results/SummonEffects.h"

#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "core/ui/Scatter.h"
#include "player/rules/SummonUtility.h"

using namespace ui::nodes;

namespace {

constexpr float GatherSeconds = 0.45f;
constexpr float SecondsPerRarity = 0.25f;
constexpr float FlashSeconds = 0.45f;
constexpr float HideSeconds = 0.15f;

// Additive blending makes overlapping layers brighten each other instead of covering what is
// beneath.
Node Glowing(Node image)
{
    return image.At(Anchor::Center).With<ui::Image>([](ui::Image& picture) {
        picture.look.additive = true;
    });
}

} // namespace

Node SummonCircle::Layout()
{
    // `flash` and `sparks` lie outside `circle`, because Burst hides the circle and then plays
    // both. The lantern is not among `layers`, so Light leaves its colours alone.
    return Stack(
        Stack(Glowing(Image(layers, "Fx/glow").Size(760)),
            Glowing(Image(layers, "UI/rays").Size(700).Alpha(0.5f).Animated(Motion::Turn)),
            Glowing(Image(layers, "Fx/sigil").Size(460).Animated(Motion::Turn)),
            Glowing(Image(layers, "Fx/swirl").Size(280).Animated(Motion::Spin)),
            Image("Lobby/ui_icon_lantern").Size(170).At(Anchor::Center).Animated(Motion::Wiggle))
            .Hidden()
            .As(circle),
        Glowing(Image(flash, "Fx/glow").Size(1500).Alpha(0)), Stack().As(sparks))
        .Untouchable();
}

Routine SummonCircle::CoGather(E::Rarity best)
{
    circle->SetActive(true);
    circle->PopIn();
    Light(E::Rarity::normal);
    co_await WaitForSecondsRealtime(GatherSeconds);
    for (const E::Rarity rarity : {E::Rarity::rare, E::Rarity::epic, E::Rarity::legend}) {
        // The list rises, so the first rarity above the best one ends the climb.
        if (rarity > best)
            break;
        Light(rarity);
        circle->Punch();
        co_await WaitForSecondsRealtime(SecondsPerRarity);
    }
}

void SummonCircle::Light(E::Rarity rarity)
{
    // Kept for Burst, which flashes in the same colour.
    light = theme::RarityColor(rarity);
    for (const Ref<ui::Image>& layer : layers)
        layer->SetColor(light);
    Scatter(*sparks, "Fx/spark", light, 12, 340);
    SoundManager::Instance().PlayOneShot("Summon_OnebyOne");
}

void SummonCircle::Burst()
{
    circle->SetActive(false);
    flash->SetColor(light);
    flash->alpha = 1;
    flash->FadeTo(0, FlashSeconds);
    Scatter(*sparks, "Fx/star", light, 28, 560);
}

Node LegendSpotlight::Layout()
{
    const Color gold = theme::RarityColor(E::Rarity::legend);
    const Node show = Stack(Image("Summon/night", Fit::Cover).Fill(),
        Glowing(Image("Fx/glow").Size(1300).Tint(theme::Rarity(E::Rarity::legend).bottom)),
        Rays(1400, gold),
        Glowing(Image("Fx/sigil").Size(620).Tint(gold).Alpha(0.5f).Animated(Motion::Turn)),
        Stack().At(Anchor::Center).As(stage),
        Label(Loc("ui_text_summon_legend"), theme::Display.Sized(96))
            .At(Anchor::Top, {0, 170})
            .As(heading),
        Row({.style = theme::Pill, .pad = {28, 14}, .gap = 16}, Image(jobIcon).Size(56),
            Label(nameText, theme::Title.Sized(44)).MaxWidth(460),
            Badge(Loc("ui_text_summon_new")).As(newIcon))
            .At(Anchor::Bottom, {0, -210})
            .As(caption),
        Stack().As(confetti), Stack({.style = {.top = Color::White}}).As(flash));
    // It hides all that lies below it, the battle's buttons too.
    return Stack({.style = theme::Night}, show.Untouchable(),
        Button(theme::Bare, Node{}, UI_CLICK(OnClick_Continue)).Fill());
}

void LegendSpotlight::Show(Node subject, ui::Text name, E::Job job, bool isNew)
{
    stage->Clear();
    stage->Add(subject);
    nameText->SetText(std::move(name));
    jobIcon->SetSprite(Summon::Utility::GetJobIcon(job));
    newIcon->SetActive(isNew);

    // A fade left from the last Hide would go on lowering the alpha, and its completion would
    // switch off the legend just shown.
    fading.Kill();
    SetActive(true);
    alpha = 1;
    flash->alpha = 1;
    flash->FadeTo(0, FlashSeconds);
    stage->PopIn();
    heading->PopIn(0.05f);
    caption->PopIn(0.1f);
    confetti->Clear();
    for (const Color color :
        {theme::color::Accent, theme::color::Short, theme::color::Info, theme::color::Gain})
        Scatter(*confetti, "Fx/confetti", color, 9, 680);
}

void LegendSpotlight::Hide()
{
    // A tap may have begun the fade before the card's pause ends and calls this again. The check
    // lets that fade finish instead of starting another.
    if (IsActiveSelf() && !fading.IsActive())
        fading = FadeTo(0, HideSeconds).OnComplete([this] { SetActive(false); });
}
