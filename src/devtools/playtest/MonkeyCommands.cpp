/*
 * Plays the game with random touches and checks its health after each one, and brings it back to a
 * fighting state when asked. `monkey` keeps a single player for the whole script, so its random
 * stream, its remembered touches and its count of covered frames carry on from one call to the
 * next. `recover` dismisses what is in the way, enters the battle again if need be, and waits for
 * a kill as proof that the fight goes on. Both ask the same function whether something covers the
 * screen.
 */
#include "core/scene/SceneManager.h"
#include "core/system/GameState.h"
#include "core/ui/UIFade.h"
#include "core/ui/UIManager.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "devtools/playtest/Touch.h"
#include "engine/base/Random.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/ui/WidgetPath.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/records/RecordStorage.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"

#include <fmt/ranges.h>

namespace {

/// No save and no change of stage covers the screen for nearly this long.
constexpr double LongestCoverSeconds = 20;
/// Enough for a dungeon run, the opening event, and a lost fight after them.
constexpr double LongestRecoverySeconds = 600;
constexpr std::size_t TouchesRemembered = 12;

// Descends through objects and lengthens the path on the way, so that the error names the exact
// member: {"a": {"b": -1}} under the name `x` fails with "x/a/b is negative: -1". A string that
// starts with a minus sign counts as a negative number. Arrays, booleans and null are passed over.
void RequireNotNegative(const Json& value, const std::string& path)
{
    if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject())
            RequireNotNegative(member, path + '/' + key);
    } else if (value.IsString() ? value.AsString().starts_with('-')
                                : value.IsNumber() && value.AsDouble() < 0) {
        throw CommandError(fmt::format("{} is negative: {}", path, value.Dump()));
    }
}

void RequireNoDebts()
{
    if (!PlayerUtil::IsLoaded())
        return;
    using Wallet = RecordStorage<PlayerWalletInformation>;
    RequireNotNegative(Wallet::ToJson(PlayerUtil::GetPlayerWallet()), std::string(Wallet::Name()));
    for (const auto& [id, hero] : PlayerUtil::GetPlayerCharacter().characterDict)
        RequireNotNegative(hero.amount, "the copies of hero " + id);
    for (const auto& [id, artifact] : PlayerUtil::GetPlayerArti().artiDict)
        RequireNotNegative(artifact.artiAmount, "the copies of artifact " + id);
    for (const auto& [id, left] : PlayerUtil::GetPlayerInformation().shop_limit_dict)
        RequireNotNegative(left, "the stock of " + id);
}

/// What keeps every touch from the game; null when nothing does.
const char* Cover()
{
    if (!UIManager::HasInstance())
        return nullptr;
    // The overlay is asked before the curtain, so it is the one named when both are there.
    if (UIManager::Instance().IsLoading())
        return "the loading overlay";
    const auto* fade = UIManager::Instance().GetUI<UIFade>();
    return fade && fade->IsCovering() ? "the curtain" : nullptr;
}

/// Touches at random, and after each touch checks what no touches may bring about: a logged error,
/// a negative balance, or a cover that does not lift.
class Monkey {
public:
    // The complement of the seed gives the touches a stream apart from one seeded with the plain
    // value, while the same options still bring the same stream. It is seeded once, and a restart
    // of the game does not wind it back.
    explicit Monkey(Session& session) : session(session), random(~session.Game().Options().seed)
    {
        // Both subscriptions hold `this`, so a Monkey must stay at its address for as long as the
        // session fires these events.
        session.onStart.Subscribe([this] { coveredFrames = 0; });
        session.afterFrame.Subscribe([this] { coveredFrames = Cover() ? coveredFrames + 1 : 0; });
    }

    void Play(int touches)
    {
        for (int touch = 1; touch <= touches; ++touch) {
            TouchOnce();
            try {
                // Checked inside the loop, so that a fault is laid to the touch just made. The
                // rethrow adds that touch's number and the paths that led up to it.
                Check();
            } catch (const CommandError& fault) {
                throw CommandError(fmt::format("{}\n  at touch {}; the last ones: {}", fault.what(),
                    touch, fmt::join(lastTouches, ", ")));
            }
        }
    }

private:
    Vec2 ChoosePoint()
    {
        // Each call adds exactly one entry, a path or "anywhere", so dropping the oldest first
        // keeps the list within its limit.
        if (lastTouches.size() == TouchesRemembered)
            lastTouches.pop_front();
        std::vector<ui::ListedWidget> widgets;
        // About one touch in ten leaves the list empty and so lands on a random point, as does one
        // for which no widget offers a point.
        if (random.Value() < 0.9f)
            widgets = ui::ListWidgets();
        // The first within reach of a shuffled list: hit tests cost more than all the frames do.
        for (std::size_t left = widgets.size(); left > 1; --left)
            std::swap(widgets[left - 1], widgets[random.Index(left)]);
        for (const auto& [path, widget] : widgets) {
            if (const auto point = widget->TakesTouch() ? ui::TouchPoint(*widget) : std::nullopt) {
                lastTouches.push_back(path);
                return *point;
            }
        }
        lastTouches.emplace_back("anywhere");
        return {random.Range(0.f, CanvasSize::Width), random.Range(0.f, CanvasSize::Height)};
    }

    void TouchOnce()
    {
        const Vec2 point = ChoosePoint();
        // One roll decides the gesture: below 0.08 it is a drag, from there to 0.16 a long press,
        // and above that a short tap.
        const float gesture = random.Value();
        if (gesture < 0.08f)
            return Touch::Drag(session, point, random.InsideUnitCircle() * 400);

        // Often the next touch comes while things are still opening or closing.
        const float held = gesture < 0.16f ? random.Range(0.3f, 1.2f) : 0.02f;
        session.Game().HandleInput({.type = InputEvent::Type::PointerDown, .position = point});
        // Time has to run between down and up, or the game would get both before its next frame.
        session.Run(static_cast<double>(held));
        session.Game().HandleInput({.type = InputEvent::Type::PointerUp, .position = point});
        // A pause that rounds to no frames lets the next touch follow at once.
        session.Run(static_cast<double>(random.Range(0.f, random.Value() < 0.3f ? 0.12f : 0.7f)));
    }

    void Check() const
    {
        session.RequireNoErrors();
        RequireNoDebts();
        // The count was taken after the latest frame, so the cover is asked for again: the message
        // needs a name, and `Cover` gives null once nothing covers.
        if (coveredFrames * Clock::FrameSeconds > LongestCoverSeconds && Cover())
            throw CommandError(fmt::format("{} does not lift", Cover()));
    }

    Session& session;
    Random random;
    std::deque<std::string> lastTouches;
    // Frames in a row, up to the latest, that ended covered; a single free frame sets it back to
    // 0.
    int coveredFrames = 0;
};

bool HasStopped()
{
    return BackendManager::Instance().Error().errorState == BackendError::State::Error;
}

/// Through alerts, the title and the rest of a dungeon run, until an enemy falls on the stage.
void Recover(Session& session)
{
    const double deadline = Clock::Current().RealTime() + LongestRecoverySeconds;
    while (Clock::Current().RealTime() < deadline) {
        Touch::Dismiss(session);
        const std::string scene(SceneManager::Instance().ActiveSceneName());
        if (scene != SceneName::InGame && scene != SceneName::Dungeon) {
            try {
                Touch::EnterBattle(session);
            } catch (const CommandError&) {
                // A backend error is forgiven here, since the next pass begins by dismissing what
                // is open. Any other failure, such as running out of patience, ends the recovery.
                if (!HasStopped())
                    throw;
            }
        }
        const std::int64_t kills = session.stats.kills;
        session.Run(1);
        // `scene` was read before this second ran, so a pass that had to enter the battle never
        // returns; a later one must see a kill within its own second.
        if (scene == SceneName::InGame && session.stats.kills > kills && !Cover() && !HasStopped())
            return;
    }
    throw CommandError("the battle does not go on");
}

} // namespace

void AddMonkeyCommands(CommandTable& commands, Session& session)
{
    // The shared pointer lets the command be copied while all copies use one Monkey, and `emplace`
    // builds it in place at first use, where its subscriptions can rely on its address.
    const auto monkey = std::make_shared<std::optional<Monkey>>();
    commands.Add("monkey", [&session, monkey](Arguments& arguments) {
        if (!*monkey)
            monkey->emplace(session);
        (*monkey)->Play(arguments.Integer());
    });
    commands.Add("recover", [&](Arguments&) { Recover(session); });
}
