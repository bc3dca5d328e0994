#pragma once

#include "engine/base/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How scripts and tests find widgets: `Screen/name`, `Screen/list[2]/name`, `Screen/list[last]`.
// A name is a field, a click handler or a class. It is looked for in the view itself, and then in the views inside it.

namespace ui {

class Widget;

/// Without its namespace.
const std::string& ClassName(const Widget& widget);

/// Prefers a widget that is visible; null when there is none at all. An index scrolls a list.
Widget* FindWidget(std::string_view path);

/// Shown and not transparent. It may still be covered, or scrolled out of sight.
bool IsVisible(const Widget& widget);
/// A point where a touch would reach the widget; none when it is covered or out of sight.
std::optional<Vec2> TouchPoint(Widget& widget);

struct ListedWidget {
    std::string path;
    Widget* widget;
};

/// Everything in sight but nameless containers, back to front.
std::vector<ListedWidget> ListWidgets();

} // namespace ui
