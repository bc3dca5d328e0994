/*
 * Maps wave numbers to fixed areas outside the view and picks random spawn points in them. The
 * areas stand in wave order, so moving an entry changes where its wave comes from. The stage loop
 * is looked up as a component on this manager's own object.
 */
#include "battle/managers/StageManager.h"

#include "battle/stage/StageController.h"
#include "core/util/MathUtility.h"
#include "engine/scene/Object.h"

#include <array>
#include <stdexcept>

namespace {

// Just outside the view, which reaches 6.75 units to each side and 12 up and down.
constexpr std::array SpawnAreas{
    Rect::FromCorners({-9, 1}, {-7.5f, 8}),
    Rect::FromCorners({-3, 11}, {3, 12.5f}),
    Rect::FromCorners({7.5f, 1}, {9, 8}),
    Rect::FromCorners({-9, -8}, {-7.5f, -1}),
    Rect::FromCorners({-3, -13}, {3, -11.5f}),
    Rect::FromCorners({7.5f, -8}, {9, -1}),
};

} // namespace

Rect StageManager::GetSpawnBoundByWaveNumber(int wave)
{
    if (wave < 1)
        throw std::out_of_range("WaveBound is 0 less");
    // Waves count from 1 and the array from 0, so wave 6 reads entry 5. From 7 on, at() throws.
    return SpawnAreas.at(static_cast<std::size_t>(wave - 1));
}

Vec2 StageManager::GetSpawnPointByWaveBound(int wave)
{
    return MathUtility::GetRandomBoundPointMinMax(GetSpawnBoundByWaveNumber(wave));
}

// Each point is rolled by itself, so two may fall close together. An amount of 0 gives an empty
// list.
std::vector<Vec2> StageManager::GetSpawnPointsByWaveBound(int wave, int amount)
{
    std::vector<Vec2> points;
    for (int point = 0; point < amount; ++point)
        points.push_back(GetSpawnPointByWaveBound(wave));
    return points;
}

StageController& StageManager::GetStageController() const
{
    auto* controller = GetComponent<StageController>();
    if (!controller)
        throw std::logic_error("This scene plays no stage");
    return *controller;
}
