/*
 * Plays a countdown in place of an advertisement while the game is held paused, then replies with
 * whether it ran out. Initialize takes the hold and starts the countdown; both Close and OnDestroy
 * give it back through Resume, whichever comes first.
 */
#include "screens/standins/UITestAdPopup.h"

#include "core/system/MainSystem.h"
#include "core/ui/Kit.h"

using namespace ui::nodes;

Node UITestAdPopup::Layout()
{
    const auto hero = [](const char* name) { return Actor(name, 1.4f).Size(170, 210); };
    return Dialog(Loc("ui_testad_title"), {.closable = false},
        Column({.style = theme::Well, .pad = theme::Margin, .gap = theme::Gap},
            Label(Loc("ui_testad_slogan"), theme::Title.Colored(theme::color::Accent).Centered()),
            Stack({.height = 260}, Rays(520),
                Row({.gap = theme::Gap, .justify = Justify::Center}, hero("Hero_Lark"),
                    hero("Hero_Pip"), hero("Hero_Mittens"))),
            Label(Loc("ui_testad_pitch"), theme::Body.Centered()))
            .Clipped(),
        Label(Loc("ui_testad_desc"), theme::Muted.Centered()), Bar(progressBar, theme::GreenBar),
        Button(abandonButton, theme::Gray, Loc("ui_testad_abandon"), UI_CLICK(OnClick_Close)),
        Button(finishButton, theme::Green, Loc("ui_testad_finish"), UI_CLICK(OnClick_Close))
            .Hidden());
}

void UITestAdPopup::Initialize()
{
    pause = GameState::HoldPause();
    MainSystem::Instance().OnApplicationPause(true);
    ShowElapsed(0);
    // The value runs from 0 to 3 in 3 seconds, so it is the elapsed time itself. It has to be
    // unscaled to keep running while the game is paused.
    Tween::To(this, 0.f, Seconds, Seconds, [this](float seconds) { ShowElapsed(seconds); })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete([this] {
            watched = true;
            progressBar->SetText("");
            abandonButton->SetActive(false);
            finishButton->SetActive(true);
        });
}

void UITestAdPopup::ShowElapsed(float seconds)
{
    progressBar->SetValue(seconds / Seconds);
    // The cast drops the fraction: 0.5 seconds in shows 3, and 2.9 shows 1.
    progressBar->SetText(std::to_string(Seconds - static_cast<int>(seconds)));
}

void UITestAdPopup::Close()
{
    // The game resumes before the reply is sent, so the receiver does not act in a paused game.
    Resume();
    Answer(watched);
}

void UITestAdPopup::OnDestroy()
{
    // When the world is ending, the hold is dropped without running the resume hook.
    if (World::Current().IsEnding())
        pause.reset();
    else
        Resume();
    UIPromptPopup::OnDestroy();
}

void UITestAdPopup::Resume()
{
    // The hold doubles as the mark that a resume is still owed, so OnDestroy after Close does
    // nothing here.
    if (!pause)
        return;
    pause.reset();
    MainSystem::Instance().OnApplicationPause(false);
}
