#include "support/ShippedTables.h"

#include <cmath>

namespace {

/// Enemies that one pass of the stage's spawn routine sends, and the seconds until the next.
struct Pass {
    int enemies = 0;
    float seconds = 0;
};

Pass PassOf(const StageInformation& stage)
{
    const auto waves = StageData::GetWaves(stage.index);
    return {static_cast<int>(waves.size()) * static_cast<int>(std::floor(stage.regen_time)),
        stage.regen_term};
}

} // namespace

using StageCrowd = ShippedTables;

// The first chapter is where a player decides whether the battle is worth watching.
TEST_F(StageCrowd, TheFirstChapterSendsSeveralFromEveryArea)
{
    for (int number = 1; number <= 10; ++number) {
        const auto& stage = DataManager::Require<StageInformation>(number);
        EXPECT_GE(std::floor(stage.regen_time), 2) << "stage " << number;
        EXPECT_GE(PassOf(stage).enemies, 4) << "stage " << number;
    }
}

// A bigger crowd fills the kill quota sooner unless the quota grows with it.
TEST_F(StageCrowd, NoQuotaFillsInUnderHalfAMinute)
{
    constexpr float LeastSeconds = 30;
    for (const auto& stage : DataManager::GetDataEnumerable<StageInformation>()) {
        const Pass pass = PassOf(stage);
        const float seconds =
            static_cast<float>(stage.clear_value) * pass.seconds / static_cast<float>(pass.enemies);
        EXPECT_GE(seconds, LeastSeconds) << "stage " << stage.index;
    }
}
