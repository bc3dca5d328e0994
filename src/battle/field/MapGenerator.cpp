/*
 * Loads the ground picture for a background, puts the matching sprites on the named children, then
 * rebuilds the obstacles from scratch at random points. The ground picture decides whether
 * anything happens: until it has loaded, no child is touched. The obstacles come last and depend
 * only on the background's name, so calling again replaces the earlier scatter.
 */
#include "battle/field/MapGenerator.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/Object.h"

namespace {

constexpr Rect ObstacleArea = Rect::FromCorners({-7.5f, -12}, {7.5f, 12});
/// Nothing stands this near to either axis, where the enemies crowd.
constexpr float ClearLane = 3;
/// The first pictures of a background stand upright; the others lie flat and may be turned.
constexpr std::size_t UprightPictures = 3;
constexpr int MostTurn = 45;

std::vector<Sprite> ObstaclePictures(const std::string& bgName)
{
    std::vector<Sprite> pictures;
    // The list's size is also the next number to try, so loading ends at the first missing
    // picture. With _0, _1 and _3 present, only the first two are found.
    while (const Sprite next = Sprite(fmt::format("World/{}_{}", bgName, pictures.size())))
        pictures.push_back(next);
    return pictures;
}

} // namespace

SpriteRenderer& MapGenerator::Part(const char* name) const
{
    // Neither lookup is checked, so the child must exist and carry a SpriteRenderer.
    return *GetObject().Find(name)->GetComponent<SpriteRenderer>();
}

void MapGenerator::GenerateMap(const std::string& bgName)
{
    const Sprite ground = Sprite("BG/" + bgName);
    if (!ground) {
        Log::Error("There is no background {}", bgName);
        return;
    }
    Part("Ground").sprite = ground;
    WorldView::Current().backdrop = ground;
    Part("Fortress").sprite = Sprite("World/fortress_" + bgName);
    SpriteRenderer& fabric = Part("Fabric");
    fabric.sprite = Sprite("World/fortress_front_" + bgName);
    // Set both ways, so a background that has a front picture shows the child again after one that
    // had none.
    fabric.GetObject().SetActive(static_cast<bool>(fabric.sprite));
    ScatterObstacles(bgName);
}

void MapGenerator::ScatterObstacles(const std::string& bgName)
{
    Object& holder = *GetObject().Find("Obstacles");
    // Cleared before the pictures are looked up, so a background without obstacles does not keep
    // the previous ones.
    holder.DestroyChildren();
    const std::vector<Sprite> pictures = ObstaclePictures(bgName);
    if (pictures.empty())
        return;

    Random& random = Random::Cosmetic();
    // Counts tries, not obstacles. A rejected point is not drawn again, so fewer obstacles than
    // MinCount may stand.
    for (int tries = random.Range(MinCount, MaxCount + 1); tries > 0; --tries) {
        const Vec2 position{random.Range(ObstacleArea.x, ObstacleArea.Right()),
            random.Range(ObstacleArea.y, ObstacleArea.Max().y)};
        // (5, 2) is dropped because 2 is within the lane along the x axis; (5, -4) is kept.
        if (std::abs(position.x) <= ClearLane || std::abs(position.y) <= ClearLane)
            continue;

        const std::size_t picture = random.Index(pictures.size());
        const bool isUpright = picture < UprightPictures;
        Object& obstacle = holder.CreateChild("Obstacle");
        obstacle.SetPosition(position);
        if (!isUpright)
            obstacle.SetRotation(static_cast<float>(random.Range(-MostTurn, MostTurn)));
        auto& renderer = obstacle.AddComponent<SpriteRenderer>();
        renderer.sprite = pictures[picture];
        renderer.layer = isUpright ? SortingLayer::Actors : SortingLayer::Ground;
    }
}
