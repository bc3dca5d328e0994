// What single frames cost, drawing included.

#include "battle/enemies/BaseEnemy.h"
#include "battle/event/EventEnemies.h"
#include "battle/hud/DamageText.h"
#include "battle/managers/EnemyManager.h"
#include "core/scene/SceneManager.h"
#include "data/Tables.h"
#include "devtools/benchmark/FrameTimer.h"
#include "devtools/benchmark/Measures.h"
#include "devtools/benchmark/Report.h"
#include "devtools/benchmark/ScriptedGame.h"
#include "engine/scene/World.h"
#include "player/PlayerUtil.h"

namespace {

/// The frames timed since it was last reset.
struct Tally {
    void Add(const FrameCost& cost)
    {
        ++frames;
        milliseconds += cost.milliseconds;
        mostDrawCalls = std::max(mostDrawCalls, cost.drawCalls);
    }
    double Average() const { return milliseconds / frames; }

    int frames = 0;
    double milliseconds = 0;
    int mostDrawCalls = 0;
};

template <class T>
int CountActive(const Object& object)
{
    if (!object.IsActive())
        return 0;
    int count = object.GetComponent<T>() ? 1 : 0;
    for (const auto& child : object.Children())
        count += CountActive<T>(*child);
    return count;
}

/// Shows as many new numbers as there is room for.
void TopUpDamageNumbers()
{
    constexpr float Reach = 5;
    constexpr int CriticalOneIn = 3;
    Random& random = Random::Cosmetic();
    for (int i = 0; i <= DamageText::MaxAlive / Clock::FramesPerSecond; ++i) {
        DamageText::Show({random.Range(-Reach, Reach), random.Range(-Reach, Reach)},
            random.Range(1000, 10000), random.Range(0, CriticalOneIn) == 0);
    }
}

/// Fills the field with the stage's enemies, made harmless and too sturdy to die.
void FillField(int count)
{
    constexpr int Sturdy = 1'000'000'000;
    const auto& stage =
        DataManager::Require<StageInformation>(PlayerUtil::GetPlayerInformation().playing_stage);
    EnemyManager& enemies = EnemyManager::Instance();
    enemies.ClearAllFieldEnemy();
    while (true) {
        for (const auto& [wave, kinds] : StageData::GetWaves(stage.index)) {
            for (const std::string& kind : kinds) {
                if (std::ssize(enemies.GetFieldEnemys()) == count)
                    return;
                enemies.CreateEnemy(kind, wave, stage)
                    .SetBalanceHp(Sturdy)
                    .SetBalanceAtk(0)
                    .Initialize();
            }
        }
    }
}

/// The average frame of that many, once they have reached the fortress and are packed round it.
double CostOfCrowd(const BenchmarkOptions& options, int count)
{
    ScriptedGame game;
    game.LoadSave(options.save);
    FillField(count);
    game.session.Run(options.quick ? 0 : 10);

    FrameTimer timer(game.session);
    Tally tally;
    timer.timed.Subscribe([&](const FrameCost& cost) { tally.Add(cost); });
    game.session.Run(options.quick ? 0.1 : 20);
    game.RequireNoErrors();
    if (std::ssize(EnemyManager::Instance().GetFieldEnemys()) != count)
        throw std::runtime_error("the crowd did not last");
    return tally.Average();
}

/// One command of the gallery, and the highest costs among its frames.
struct Step {
    std::string command;
    FrameCost worst;
    /// The next shot's name.
    std::string screen;
};

/// Lists the steps where that cost was highest, and gives the first of them.
Step ListWorst(std::vector<Step> steps, double FrameCost::* cost, std::string_view what)
{
    constexpr std::size_t Listed = 5;
    std::ranges::sort(steps, std::greater(), [&](const Step& step) { return step.worst.*cost; });
    for (const Step& step : steps | std::views::take(Listed)) {
        Report::Detail(fmt::format("{} {:.1f} ms in \"{}\", before {}", what, step.worst.*cost,
            step.command, step.screen));
    }
    return steps.front();
}

} // namespace

void MeasureEvent(const BenchmarkOptions& options)
{
    constexpr int Horde = 251;
    constexpr double MostMilliseconds = 2;
    constexpr int MostDrawCalls = 30;
    ScriptedGame game;
    game.LoadSave(options.save);
    SceneManager::Instance().LoadSceneStandard(SceneName::Event);
    game.session.Frame();

    FrameTimer timer(game.session);
    Tally tally;
    timer.timed.Subscribe([&](const FrameCost& cost) { tally.Add(cost); });
    const auto runUntilHorde = [&](bool isThere) {
        constexpr double PatienceSeconds = 30;
        const auto hasCome = [&] {
            const bool isFull = CountActive<EventEnemyMovement>(World::SceneRoot()) >= Horde;
            timer.Restart();
            TopUpDamageNumbers();
            return isFull == isThere;
        };
        if (!game.session.RunUntil(hasCome, PatienceSeconds))
            throw std::runtime_error("the event's horde does not come and go");
    };
    runUntilHorde(true);
    tally = {};
    runUntilHorde(false);
    game.RequireNoErrors();

    Report::Row("the event's 251 enemies, 100 damage numbers",
        fmt::format(
            "{:.2f} ms of CPU a frame, {} draw calls", tally.Average(), tally.mostDrawCalls),
        fmt::format("{} ms, {} draw calls", MostMilliseconds, MostDrawCalls),
        tally.Average() <= MostMilliseconds && tally.mostDrawCalls <= MostDrawCalls);
}

void MeasureCrowds(const BenchmarkOptions& options)
{
    constexpr double MostTimes = 15;
    const double few = CostOfCrowd(options, 200);
    const double many = CostOfCrowd(options, 2000);
    Report::Row("2,000 enemies against 200",
        fmt::format("{:.1f} times ({:.2f} against {:.2f} ms a frame)", many / few, many, few),
        fmt::format("at most {} times", MostTimes), many / few <= MostTimes);
}

void MeasureScreens(const BenchmarkOptions& options)
{
    constexpr double MostMilliseconds = 22;
    constexpr int QuickScreens = 3;
    ScriptedGame game;
    FrameTimer timer(game.session);
    std::vector<Step> steps;
    timer.timed.Subscribe([&](const FrameCost& cost) {
        FrameCost& worst = steps.back().worst;
        worst.milliseconds = std::max(worst.milliseconds, cost.milliseconds);
        worst.artMilliseconds = std::max(worst.artMilliseconds, cost.artMilliseconds);
    });
    int screens = 0;
    game.commands.Add("shot", [&](Arguments& arguments) {
        const std::string screen = arguments.Word();
        for (auto step = steps.rbegin(); step != steps.rend() && step->screen.empty(); ++step)
            step->screen = screen;
        ++screens;
    });

    for (const std::string& line : ScriptedGame::ReadScript(options.gallery)) {
        steps.push_back({line});
        game.Run(line);
        if (line.starts_with("set ")) // No player can do that.
            timer.Restart();
        if (options.quick && screens == QuickScreens)
            break;
    }
    if (screens == 0)
        throw std::runtime_error("the gallery takes no shots");

    ListWorst(steps, &FrameCost::artMilliseconds, "art took");
    const Step slowest = ListWorst(steps, &FrameCost::milliseconds, "a frame took");
    Report::Row(fmt::format("opening any screen ({} views)", screens),
        fmt::format("{:.1f} ms at worst ({})", slowest.worst.milliseconds, slowest.screen),
        fmt::format("no frame above {} ms", MostMilliseconds),
        slowest.worst.milliseconds <= MostMilliseconds);
}
