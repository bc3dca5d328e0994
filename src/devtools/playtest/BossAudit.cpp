#include "devtools/playtest/BossAudit.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/WorldView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetPath.h"

#include <fmt/format.h>

namespace {

/// The share of the boss's figure that may lie under other things: an outline, a crown's tip.
constexpr float MayHide = 0.2f;
constexpr int Samples = 12;

/// The boss's figure on the canvas, or an empty box when there is no boss in the fight.
Rect BossOnCanvas()
{
    if (!StageManager::HasInstance())
        return {};
    auto* controller = StageManager::Instance().GetComponent<StageController>();
    BaseEnemy* boss = controller ? controller->GetCurrentBoss() : nullptr;
    if (!boss || boss->Hp() <= 0)
        return {};
    Rect world;
    for (const Drawable* drawable : boss->GetObject().GetComponentsInChildren<Drawable>()) {
        const Rect bounds = drawable->Bounds();
        if (!bounds.IsEmpty())
            world = world.IsEmpty() ? bounds : world.Union(bounds);
    }
    if (world.IsEmpty())
        return {};
    const Vec2 a = Camera::WorldToCanvas(world.Min());
    const Vec2 b = Camera::WorldToCanvas(world.Max());
    return Rect::FromCorners(
        {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

bool IsOverField(const ui::Widget& widget)
{
    const ui::Widget* screen = ui::Canvas::Current().ScreenOf(widget);
    if (!screen)
        return false;
    for (const ui::Layer layer : {ui::Layer::Hud, ui::Layer::Windows, ui::Layer::Menu})
        if (screen->Parent() == &ui::Canvas::Current().GetLayer(layer))
            return true;
    return false;
}

} // namespace

std::vector<std::string> FindHiddenBoss()
{
    std::vector<std::string> faults;
    if (!ui::Canvas::Current().Root() || WorldView::Current().IsCovered())
        return faults;
    const Rect canvas{0, 0, CanvasSize::Width, CanvasSize::Height};
    const Rect figure = BossOnCanvas();
    // Walking in from beyond the top, it is not in view yet.
    if (figure.IsEmpty() || figure.y < 0 || !canvas.Contains(figure.Center()))
        return faults;

    std::vector<std::pair<std::string, Rect>> covers;
    for (const auto& [path, widget] : ui::ListWidgets()) {
        if (widget->CanvasAlpha() < 0.75f || !IsOverField(*widget))
            continue;
        // A text hides the figure with its letters, a surface or a picture with its face.
        if (const auto* label = dynamic_cast<const ui::Label*>(widget))
            covers.emplace_back(path, label->InkRect().Intersection(label->ClipRect()));
        else if (widget->IsOpaque())
            covers.emplace_back(path, widget->ShownRect().Intersection(widget->ClipRect()));
    }

    int hidden = 0;
    std::string over;
    for (int row = 0; row < Samples; ++row)
        for (int column = 0; column < Samples; ++column) {
            const Vec2 point = figure.Min() +
                figure.Size() * Vec2{(column + 0.5f) / Samples, (row + 0.5f) / Samples};
            const auto cover = std::ranges::find_if(
                covers, [&](const auto& entry) { return entry.second.Contains(point); });
            if (cover == covers.end())
                continue;
            ++hidden;
            if (over.empty())
                over = cover->first;
        }
    const float share = static_cast<float>(hidden) / (Samples * Samples);
    if (share > MayHide)
        faults.push_back(
            fmt::format("{:.0f} % of the boss lies under the screens over the field, {} first",
                share * 100, over));
    return faults;
}
