/*
 * Brings the game by taps from the screen it is on into a running battle, for the `enter` command
 * and for code that needs a battle first. Each pass of one loop looks at the game afresh: it
 * throws on a backend error, returns once play has begun, and otherwise taps one way on or lets a
 * moment pass. No progress is remembered between passes.
 */
#include "core/scene/SceneManager.h"
#include "core/system/GameState.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "devtools/playtest/Touch.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"

namespace {

/// Long enough to sit through the opening event.
constexpr double PatienceSeconds = 180;
constexpr double GlanceSeconds = 0.1;

/// Whichever of these can be tapped leads on, outside the battle.
constexpr std::array WaysOn{"UIConnectAccPopup/GuestLogin", "TitleManager/loginStartButton",
    "TitleManager/gameStartButton", "CutSceneController/skipButton",
    "CutSceneController/nextButton"};

} // namespace

void Touch::EnterBattle(Session& session)
{
    const double deadline = Clock::Current().RealTime() + PatienceSeconds;
    while (Clock::Current().RealTime() < deadline) {
        // Asked first on each pass, so that a stopped game fails at once with its own text and not
        // after the whole patience.
        const BackendError& error = BackendManager::Instance().Error();
        if (error.errorState == BackendError::State::Error)
            throw CommandError("the game stopped with: " + error.ErrorText());

        const std::string_view scene = SceneManager::Instance().ActiveSceneName();
        if (scene == SceneName::InGame && GameState::IsGamePlay())
            return;
        // The event ends with an offer, whose closing leaves the scene.
        if (scene == SceneName::Event)
            Touch::Dismiss(session);
        const auto tap = [&](const char* path) {
            return Touch::Visible(path) && Touch::TryTap(session, path);
        };
        // `any_of` stops at the first path that takes a tap, so a pass taps at most one of them,
        // and earlier entries of `WaysOn` go first.
        if (!std::ranges::any_of(WaysOn, tap))
            session.Run(GlanceSeconds);
    }
    throw CommandError(fmt::format("no battle is running after {} s", PatienceSeconds));
}

void AddEnterCommand(CommandTable& commands, Session& session)
{
    commands.Add("enter", [&](Arguments&) { Touch::EnterBattle(session); });
}
