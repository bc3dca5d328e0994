#include "devtools/playtest/BossAudit.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/WorldView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetPath.h"

#include <fmt/format.h>

namespace {

/// The share of the boss's figure that may lie under other things: an outline, a crown's tip.
constexpr float MayHide = 0.2f;

/// The boss's body as it is drawn on the canvas, once it stands at the fortress; an empty box when
/// there is no boss in the fight, or while it walks in and the edge or the header may cut it.
Rect StandingBossOnCanvas()
{
    if (!StageManager::HasInstance())
        return {};
    auto* controller = StageManager::Instance().GetComponent<StageController>();
    BaseEnemy* boss = controller ? controller->GetCurrentBoss() : nullptr;
    if (!boss || !boss->IsAlive() || boss->EnemyState != BaseEnemy::State::Attack)
        return {};
    const Animator& body = boss->GetAnimator();
    return body.IsActiveAndEnabled() ? body.CanvasBounds() : Rect{};
}

/// What the rectangles cover together, cell by cell of the grid that their edges make.
float UnionArea(const std::vector<Rect>& rects)
{
    std::vector<float> xs;
    std::vector<float> ys;
    for (const Rect& rect : rects) {
        xs.insert(xs.end(), {rect.x, rect.Right()});
        ys.insert(ys.end(), {rect.y, rect.Bottom()});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    float area = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Vec2 middle{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            if (std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(middle); }))
                area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
        }
    return area;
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
    const Rect figure = StandingBossOnCanvas();
    if (figure.IsEmpty())
        return faults;

    // What lies beyond the canvas is not seen either.
    const Rect inSight = figure.Intersection({0, 0, CanvasSize::Width, CanvasSize::Height});
    std::vector<Rect> covers;
    std::string over;
    float most = 0;
    for (const auto& [path, widget] : ui::ListWidgets()) {
        if (widget->CanvasAlpha() < 0.75f || !IsOverField(*widget))
            continue;
        // A text hides the figure with its letters, a surface or a picture with its face.
        Rect face;
        if (const auto* label = dynamic_cast<const ui::Label*>(widget))
            face = label->InkRect();
        else if (widget->IsOpaque())
            face = widget->ShownRect();
        const Rect cover = face.Intersection(widget->ClipRect()).Intersection(inSight);
        if (cover.IsEmpty())
            continue;
        covers.push_back(cover);
        if (cover.w * cover.h > most) {
            most = cover.w * cover.h;
            over = path;
        }
    }

    const float area = figure.w * figure.h;
    const float seen = inSight.IsEmpty() ? 0 : inSight.w * inSight.h - UnionArea(covers);
    const float share = 1 - seen / area;
    if (share > MayHide)
        faults.push_back(fmt::format("{:.0f} % of the boss lies under the screens over the field "
                                     "or beyond the canvas, most under {}",
            share * 100, over.empty() ? "nothing" : over));
    return faults;
}
