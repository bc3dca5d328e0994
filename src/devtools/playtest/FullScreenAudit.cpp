#include "devtools/playtest/FullScreenAudit.h"

#include "core/ui/UIFade.h"
#include "core/ui/UIManager.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/ui/WidgetPath.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

bool IsIn(const ui::Widget& screen, ui::Layer layer)
{
    return screen.Parent() == &ui::Canvas::Current().GetLayer(layer);
}

/// Whether an opaque surface in it hides the whole canvas, near the top of its tree.
bool FillsScreen(ui::Widget& widget, int depth = 0)
{
    constexpr float slack = 2;
    const ui::Style& style = widget.GetBox().style;
    const Rect shown = widget.CanvasRect();
    if (style.HasFill() && style.top.a >= 1 && style.bottom.a >= 1 && widget.CanvasAlpha() >= 1 &&
        shown.Expanded(slack).Contains({0, 0}) &&
        shown.Expanded(slack).Contains({CanvasSize::Width, CanvasSize::Height}))
        return true;
    constexpr int deepest = 3;
    if (depth < deepest)
        for (ui::Widget* child : widget.Shown())
            if (FillsScreen(*child, depth + 1))
                return true;
    return false;
}

/// Whether a screen in front of the full-screen popup `cover` belongs there.
bool MayLieOver(
    const ui::Widget& screen, const std::vector<Ref<BasePopup>>& open, const BasePopup& cover)
{
    if (IsIn(screen, ui::Layer::Menu) || IsIn(screen, ui::Layer::Notices) ||
        IsIn(screen, ui::Layer::Loading))
        return true;
    // The curtain lies over every screen while it falls.
    if (dynamic_cast<const UIFade*>(&screen))
        return true;
    const auto* popup = dynamic_cast<const BasePopup*>(&screen);
    if (!popup)
        return false; // a fixed screen of the scene
    const auto place = [&](const BasePopup& which) {
        return std::ranges::find(open, &which, &Ref<BasePopup>::Get) - open.begin();
    };
    // Every popup opens on top of those that are open, whoever opened it; one from before that
    // is drawn over it lies in the wrong layer.
    return place(*popup) > place(cover);
}

} // namespace

std::vector<std::string> FindWidgetsOverFullScreen()
{
    std::vector<std::string> faults;
    const ui::Widget* root = ui::Canvas::Current().Root();
    if (!root || !UIManager::HasInstance())
        return faults;
    const std::vector<Ref<BasePopup>> open =
        UIManager::Instance().GetPopupContainer().GetAllPopup();

    // The screens back to front, and the frontmost popup that hides the whole screen.
    std::vector<ui::Widget*> screens;
    for (const ui::Widget* layer : root->Shown())
        std::ranges::copy(layer->Shown(), std::back_inserter(screens));
    const auto cover =
        std::ranges::find_if(screens.rbegin(), screens.rend(), [](ui::Widget* screen) {
            auto* popup = dynamic_cast<BasePopup*>(screen);
            return popup && !popup->IsClosing() && !popup->IsAnimating() && FillsScreen(*popup);
        });
    if (cover == screens.rend())
        return faults;
    const auto& coverPopup = static_cast<const BasePopup&>(**cover);
    const std::vector<ui::Widget*> inFront(cover.base(), screens.end());

    std::vector<const ui::Widget*> reported;
    for (const auto& [path, widget] : ui::ListWidgets()) {
        const ui::Widget* screen = ui::Canvas::Current().ScreenOf(*widget);
        if (!screen || std::ranges::find(inFront, screen) == inFront.end() ||
            std::ranges::find(reported, screen) != reported.end() || widget->CanvasAlpha() <= 0 ||
            MayLieOver(*screen, open, coverPopup))
            continue;
        reported.push_back(screen);
        faults.push_back(fmt::format(
            "{}: it is drawn over {}, which fills the screen", path, ui::ClassName(coverPopup)));
    }
    return faults;
}
