#pragma once

#include "core/ui/Kit.h"
#include "engine/ui/WidgetPath.h"
#include "support/BootedCore.h"

/// A finger for tests: it finds widgets by their paths and goes through the real hit test.
namespace Finger {

inline void Send(InputEvent::Type type, Vec2 point)
{
    ui::Canvas::Current().HandleInput({.type = type, .position = point});
}

template <class T = ui::Widget>
T& Find(std::string_view path)
{
    auto* widget = dynamic_cast<T*>(ui::FindWidget(path));
    if (!widget)
        throw std::runtime_error(fmt::format("there is no {}", path));
    return *widget;
}

inline bool Sees(std::string_view path)
{
    const ui::Widget* widget = ui::FindWidget(path);
    return widget && ui::IsVisible(*widget);
}

inline std::string Read(std::string_view path)
{
    return Find(path).ShownText();
}

inline Vec2 Reach(std::string_view path)
{
    ui::Widget& widget = Find(path);
    widget.Reveal();
    const std::optional<Vec2> point = ui::TouchPoint(widget);
    if (!point)
        throw std::runtime_error(fmt::format("{} cannot be touched", path));
    return *point;
}

/// Runs no frames.
inline void Click(Vec2 point)
{
    Send(InputEvent::Type::PointerDown, point);
    Send(InputEvent::Type::PointerUp, point);
}

/// Lets popups finish opening before the tap, and closing after it.
inline void Tap(std::string_view path)
{
    World::Current().Run(0.25);
    Click(Reach(path));
    World::Current().Run(0.25);
}

inline void Press(Key key)
{
    ui::Canvas::Current().HandleInput({.type = InputEvent::Type::KeyDown, .key = key});
}

} // namespace Finger

/// A fixed screen made of whatever a test hands it.
class Sandbox : public BaseUI {
public:
    explicit Sandbox(ui::Node root) : root(std::move(root)) {}

protected:
    ui::Node Layout() override { return root; }

private:
    ui::Node root;
};

class UiTest : public BootedCore {
protected:
    static Sandbox& Show(ui::Node root)
    {
        return UIManager::Instance().CreateSceneUI<Sandbox>(ui::Layer::Hud, std::move(root));
    }

    static std::size_t PopupCount()
    {
        return UIManager::Instance().GetPopupContainer().GetAllPopup().size();
    }
};
