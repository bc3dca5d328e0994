/*
 * Plays the victory banner with stars and confetti while it slows the world and holds the game
 * speed at zero. Initialize takes over the two clocks and sets isActive; FixedUpdate drives the
 * time scale along timeCurve while the flag stands, and Close gives the clocks back. CoClose ends
 * the show after a fixed real time, so the slowed clock cannot stretch it.
 */
#include "battle/popups/UIVictoryPopup.h"

#include "battle/popups/PopupEffects.h"
#include "battle/popups/UIDepeatPopup.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/GameState.h"
#include "core/ui/Kit.h"
#include "engine/base/Random.h"
#include "engine/scene/Clock.h"

using namespace ui::nodes;

namespace {

constexpr float ShowSeconds = 1.7f;
constexpr float VanishSeconds = 0.05f;
constexpr float CloseDelay = 0.1f;
constexpr int ConfettiCount = 36;

void SetSpeeds(float timeScale, float gameSpeed)
{
    Clock::Current().SetTimeScale(timeScale);
    GameState::SetGameSpeed(gameSpeed);
}

} // namespace

void UIVictoryPopup::Open()
{
    if (UIManager::Instance().FindPopup<UIDepeatPopup>())
        return;
    // Sounds on each call that no defeat popup blocks, even if a banner is already up and no
    // second one is made.
    SoundManager::Instance().PlayOneShot("UI_Popup_Victory");
    if (!UIManager::Instance().FindOpenPopup<UIVictoryPopup>())
        UIManager::Instance().CreatePopup<UIVictoryPopup>();
}

Node UIVictoryPopup::Layout()
{
    return Column({.align = Align::Center}, Rays(640), Stack().At(Anchor::Center).As(confetti),
        Row({.gap = 4, .align = Align::End}, Image(stars, "UI/star").Size(84),
            Image(stars, "UI/star").Size(120).Margin({0, 0, 0, 8}),
            Image(stars, "UI/star").Size(84)),
        Label(Loc("ui_text_victory"), theme::Display.Sized(104)))
        .At(Anchor::Top, {0, 220})
        .Untouchable()
        .As(spine);
}

void UIVictoryPopup::Initialize()
{
    StartRoutine(CoClose());
    SetSpeeds(timeCurve.Evaluate(0), 0);
    isActive = true;
    if (SceneManager::Instance().ActiveSceneName() != SceneName::Event)
        PopupEffects::LetHeroSay("talk_boss_clear_");

    PopupEffects::LiftOverCurtain(*this);
    spine->PopIn();
    for (int star = 0; star < stars.Count(); ++star)
        stars[star]->PopIn(0.15f * static_cast<float>(star + 1));
    ThrowConfetti();
}

void UIVictoryPopup::ThrowConfetti()
{
    using namespace theme::color;
    constexpr Color Colors[] = {Accent, Gain, Info, Short, Text};
    Random& random = Random::Cosmetic();
    for (int count = 0; count < ConfettiCount; ++count) {
        ui::Widget& piece = confetti->Add(
            Image("Fx/confetti").Size(28).Tint(random.Pick(Colors)).At(Anchor::Center));
        const Vec2 direction = random.Direction();
        const Vec2 reach = direction * random.Range(180.f, 380.f);
        const float spin = random.Range(-720.f, 720.f);
        // The tween itself is linear because the callback shapes each part: halfway through, a
        // piece has fallen 50 of its 200, and 1 - 0.5^4 leaves it about 94% opaque. Unscaled time
        // keeps the confetti in step with the banner's 1.7 real seconds.
        Tween::To(&piece, 0.f, 1.f, ShowSeconds,
            [&piece, reach, spin](float time) {
                const Vec2 fall{0, 200 * time * time};
                piece.SetOffset(reach * Evaluate(Ease::OutQuart, time) + fall);
                piece.GetObject().SetLocalRotation(spin * time);
                piece.alpha = 1 - Evaluate(Ease::InQuart, time);
            })
            .SetEase(Ease::Linear)
            .SetUnscaled();
    }
}

void UIVictoryPopup::FixedUpdate()
{
    // After Close has cleared the flag, a late step must not lower the time scale again.
    if (!isActive)
        return;
    checkTime += Clock::FixedDeltaTime;
    if (checkTime < 1) {
        Clock::Current().SetTimeScale(timeCurve.Evaluate(checkTime));
    } else {
        checkTime = 0;
        SetSpeeds(1, 1);
    }
}

Routine UIVictoryPopup::CoClose()
{
    // Counted in real time: at a scale of 0.2, a scaled wait of 1.7 seconds would last 8.5.
    co_await WaitForSecondsRealtime(ShowSeconds);
    spine->FadeTo(0, VanishSeconds).SetEase(Ease::Linear).SetUnscaled(false);
    spine->ScaleTo(0, VanishSeconds).SetUnscaled(false);
    co_await WaitForSecondsRealtime(CloseDelay);
    Close();
}

void UIVictoryPopup::Close()
{
    // The exchange restores the clocks just once, so a second call leaves alone any speeds set by
    // others in the meantime.
    if (std::exchange(isActive, false))
        SetSpeeds(1, 1);
    BasePopup::Close();
}
