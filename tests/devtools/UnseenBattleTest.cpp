#include "battle/enemies/BaseEnemy.h"
#include "battle/hud/DamageText.h"
#include "battle/managers/EnemyManager.h"
#include "core/resources/PoolManager.h"
#include "devtools/benchmark/ScriptedGame.h"
#include "engine/base/Random.h"
#include "engine/graphics/WorldView.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <array>

namespace {

/// What the benchmarks' crowded battle came to, from the start, after a while of it.
struct Outcome {
    std::int64_t kills = 0;
    std::string field; ///< each enemy's health and place
    std::uint64_t nextRoll = 0;
    int mostNumbers = 0;
    bool madeNumbers = false;
    std::vector<std::string> passingEffects; ///< those of `PassingEffects` that were made
};

/// Looks that are over in a moment: the burst of a kill, the spark of a hit and of a strike.
constexpr std::array<std::string_view, 3> PassingEffects = {"VFX_Kill", "Fx_Hit", "VFX_Ally_Hit"};

Outcome Fight(bool watched)
{
    ScriptedGame game;
    game.session.onStart.Subscribe([watched] { WorldView::Current().SetWatched(watched); });
    game.LoadSave("tests/fixtures/benchmark/crowded_battle.play");
    Outcome outcome;
    for (int frame = 0; frame < 20 * Clock::FramesPerSecond; ++frame) {
        game.session.Frame();
        outcome.mostNumbers = std::max(
            outcome.mostNumbers, PoolManager::Instance().GetSpawnCount(DamageText::TemplateName));
    }
    game.RequireNoErrors();
    outcome.kills = game.session.stats.kills;
    for (const BaseEnemy* enemy : EnemyManager::Instance().GetFieldEnemys()) {
        const Vec2 at = enemy->GetObject().Position();
        outcome.field += fmt::format("{} at {} {}\n", enemy->Hp().ToString(), at.x, at.y);
    }
    outcome.nextRoll = Random::Game().Next();
    outcome.madeNumbers = !PoolManager::Instance().GetPoolList(DamageText::TemplateName).empty();
    for (const std::string_view effect : PassingEffects)
        if (!PoolManager::Instance().GetPoolList(effect).empty())
            outcome.passingEffects.emplace_back(effect);
    return outcome;
}

TEST(UnseenBattle, MakesNoDamageNumbersNorPassingEffectsAndPlaysTheSame)
{
    const Outcome seen = Fight(true);
    const Outcome unseen = Fight(false);
    EXPECT_GT(seen.mostNumbers, 20);
    EXPECT_FALSE(unseen.madeNumbers);
    EXPECT_EQ(seen.passingEffects.size(), PassingEffects.size());
    EXPECT_TRUE(unseen.passingEffects.empty()) << fmt::format("{}", unseen.passingEffects);
    EXPECT_GT(seen.kills, 50);
    EXPECT_EQ(unseen.kills, seen.kills);
    EXPECT_GT(seen.field.size(), 100u);
    EXPECT_EQ(unseen.field, seen.field);
    EXPECT_EQ(unseen.nextRoll, seen.nextRoll);
}

} // namespace
