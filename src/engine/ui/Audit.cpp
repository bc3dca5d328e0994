#include "engine/ui/Audit.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Landmarks.h"
#include "engine/ui/List.h"
#include "engine/ui/WidgetPath.h"

#include <fmt/format.h>

namespace ui {

namespace {

constexpr Rect Screen{0, 0, CanvasSize::Width, CanvasSize::Height};

bool Encloses(const Rect& outer, const Rect& inner)
{
    constexpr float slack = 1.5f;
    const Rect roomy = outer.Expanded(slack);
    return roomy.Contains(inner.Min()) && roomy.Contains(inner.Max());
}

/// Whether the layout has pushed it out of a surface or a clipping box that it belongs in.
bool SticksOut(const Widget& widget)
{
    Rect area = widget.Frame();
    for (const Widget* inner = &widget; !inner->GetBox().pin; inner = inner->Parent()) {
        const Widget* outer = inner->Parent();
        if (!outer || outer->GetBox().flow == Flow::World || dynamic_cast<const Scroll*>(outer))
            return false;
        const bool confines = outer->clips || outer->GetBox().style.HasFill() ||
            outer->Parent() == nullptr || dynamic_cast<const List*>(outer->Parent());
        if (confines && !Encloses(Rect::FromCorners({}, outer->Frame().Size()), area))
            return true;
        area = area.Moved(outer->Frame().Min());
    }
    return false;
}

/// Scroll views, the world's layers and whatever is sliding or swelling may leave the screen.
bool MayLeaveScreen(const Widget& widget)
{
    for (const Widget* outer = &widget; outer; outer = outer->Parent()) {
        const Object& object = outer->GetObject();
        if (dynamic_cast<const Scroll*>(outer) || outer->GetBox().flow == Flow::World ||
            object.LocalPosition() != Vec2{} || object.LocalScale() != Vec2{1, 1})
            return true;
    }
    return false;
}

/// The world's pictures are no widgets, but are on the screen too.
void FindMissingWorldSprites(std::vector<std::string>& report)
{
    for (const auto* picture : World::SceneRoot().GetComponentsInChildren<SpriteRenderer>())
        if (picture->IsActiveAndEnabled() && !picture->sprite.IsEmpty() && !picture->sprite)
            report.push_back(fmt::format(
                "{}: {} is missing", picture->GetObject().name, picture->sprite.Info().file));
}

} // namespace

std::vector<std::string> Audit()
{
    std::vector<std::string> report;
    for (const auto& [path, widget] : ListWidgets()) {
        std::vector<std::string> faults;
        widget->FindFaults(faults);
        const std::string text = widget->ShownText();
        const bool isText = dynamic_cast<const Label*>(widget) && !text.empty();
        // A button larger than the screen only catches the touches beside something.
        const bool isButton = dynamic_cast<const Button*>(widget) && widget->Frame().w <= Screen.w;
        if ((isText || isButton) && SticksOut(*widget))
            faults.emplace_back("it sticks out of the panel that holds it");
        else if ((isText || isButton) && !MayLeaveScreen(*widget) &&
            !Encloses(Screen, widget->ShownRect()))
            faults.emplace_back("it reaches outside the screen");
        // A notice or a pointer at rest, as it bobs or rises from there, is seen whole.
        if (widget->floats && widget->CanvasAlpha() > 0 && !Encloses(Screen, RestingArea(*widget)))
            faults.emplace_back("it floats partly outside the screen");
        for (const std::string& fault : faults)
            report.push_back(fmt::format("{} \"{}\": {}", path, text, fault));
    }
    FindMissingWorldSprites(report);
    std::ranges::move(FindHiddenLandmarks(), std::back_inserter(report));
    return report;
}

} // namespace ui
