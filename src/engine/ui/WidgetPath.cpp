/*
 * Finds widgets by paths such as screen/list[2]/button, and writes such paths for what is shown.
 * FindWidget resolves a path one segment at a time, while ListWidgets walks the laid-out tree and
 * names its entries. Below the screens both use Matches, whose order gives the indices their
 * meaning, so a change to that search affects both directions. TouchPoint looks for a point at
 * which a widget can really be reached.
 */
#include "engine/ui/WidgetPath.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/List.h"
#include "engine/ui/View.h"

#include <charconv>
#include <cxxabi.h>
#include <fmt/format.h>
#include <typeindex>
#include <unordered_map>

namespace ui {

namespace {

using Widgets = std::vector<Widget*>;

constexpr Rect Screen{0, 0, CanvasSize::Width, CanvasSize::Height};

bool IsView(const Widget& widget)
{
    return dynamic_cast<const View*>(&widget) != nullptr;
}

bool IsButton(const Widget& widget)
{
    return dynamic_cast<const Button*>(&widget) != nullptr;
}

bool IsWithin(const Widget& inner, const Widget& outer)
{
    return &inner == &outer || inner.GetObject().IsDescendantOf(outer.GetObject());
}

bool AnswersTo(const Widget& widget, std::string_view name)
{
    return widget.fieldName == name || widget.handlerName == name || ClassName(widget) == name;
}

void Collect(const Widget& scope, std::string_view name, bool enterViews, Widgets& found)
{
    for (Widget* child : scope.Children()) {
        // A parent is added before its own descendants, and a nested view can match even when its
        // inside is closed to the search. Indices count in this order.
        if (AnswersTo(*child, name))
            found.push_back(child);
        if (enterViews || !IsView(*child))
            Collect(*child, name, enterViews, found);
    }
}

/// Hidden ones too, so that an index does not depend on what is shown.
Widgets Matches(Widget& scope, std::string_view name)
{
    Widgets found;
    Collect(scope, name, false, found);
    // Nested views are opened only if the scope's own parts have no match, so a name inside a row
    // does not compete with the same name on the screen.
    if (found.empty())
        Collect(scope, name, true, found);
    // A row of a list is often the button itself.
    if (found.empty() && AnswersTo(scope, name))
        found.push_back(&scope);
    return found;
}

/// The views of that class anywhere, as they are read: from the top left.
Widgets ScreensNamed(std::string_view name)
{
    Widgets found;
    Collect(*Canvas::Current().Root(), name, true, found);
    std::erase_if(found, [](const Widget* widget) { return !widget->IsActive(); });
    const auto* list = found.empty() ? nullptr : dynamic_cast<const List*>(found[0]->Parent());
    // Rows are put in the order of their data, so that an index after the name counts as the list
    // does.
    if (list)
        std::ranges::sort(found, {}, [list](const Widget* row) { return list->IndexOf(*row); });
    return found;
}

/// Stands for the last row of a list, or the last match: `list[last]`.
constexpr int LastIndex = -2;

/// An item of the one container that matches, or else one of the matches themselves.
Widgets Indexed(const Widgets& matches, int index)
{
    if (matches.size() == 1 && !matches[0]->isElement && !IsButton(*matches[0])) {
        if (const auto* list = dynamic_cast<const List*>(matches[0]); list && index == LastIndex)
            index = list->Count() - 1;
        Widget* item = matches[0]->Item(index);
        // A view without such an item falls through: as the single match, it is then itself index
        // 0 or last, and other numbers find nothing.
        if (item || !IsView(*matches[0]))
            return item ? Widgets{item} : Widgets{};
    }
    if (index == LastIndex)
        index = static_cast<int>(std::ssize(matches)) - 1;
    if (index < 0 || index >= std::ssize(matches))
        return {};
    return {matches[static_cast<std::size_t>(index)]};
}

Widget* Resolve(Widget* scope, std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    const std::string_view name = segment.substr(0, segment.find('['));
    if (name.empty())
        return nullptr;

    Widgets matches = scope ? Matches(*scope, name) : ScreensNamed(name);
    // A segment like grid[2][1] runs through here twice: the first index narrows the matches to
    // one widget, the second is applied to that widget.
    for (std::size_t at = name.size(); at != segment.npos && at < segment.size();
        at = segment.find('[', at + 1)) {
        // When no number can be read, from_chars leaves the index at -1, which fits no position in
        // matches.
        int index = -1;
        if (segment.substr(at + 1).starts_with("last]"))
            index = LastIndex;
        else
            std::from_chars(segment.data() + at + 1, segment.data() + segment.size(), index);
        matches = Indexed(matches, index);
    }

    Widget* hidden = nullptr;
    for (Widget* match : matches) {
        Widget* found = slash == path.npos ? match : Resolve(match, path.substr(slash + 1));
        if (found && IsVisible(*found))
            return found;
        // A hidden widget is only the fallback: the search goes on through the other matches, and
        // the first hidden one is returned if none is visible.
        hidden = hidden ? hidden : found;
    }
    return hidden;
}

/// Its index as an item of its parent, if that is how scripts know it.
std::optional<std::ptrdiff_t> ItemIndex(const Widget& widget)
{
    const Widget* parent = widget.Parent();
    // The widget must have a parent, as the shown children passed by ListChildren do. Pinned ones
    // get no index because Widget::Item does not count them either.
    if (widget.GetBox().pin || parent->fieldName.empty() || IsView(*parent) || IsButton(*parent))
        return {};
    if (const auto* list = dynamic_cast<const List*>(parent))
        return list->IndexOf(widget);
    if (!widget.fieldName.empty() || !IsView(widget))
        return {};
    Widgets items = parent->Children();
    std::erase_if(items, [](const Widget* item) { return item->GetBox().pin.has_value(); });
    return std::ranges::find(items, &widget) - items.begin();
}

std::string NameIn(Widget& scope, const Widget& widget)
{
    const std::string& name = !widget.fieldName.empty() ? widget.fieldName
        : !widget.handlerName.empty()                   ? widget.handlerName
                                                        : ClassName(widget);
    const Widgets matches = Matches(scope, name);
    // An element of an array keeps its index even as the only match; the third of several stars
    // becomes star[2].
    if (matches.size() == 1 && !widget.isElement)
        return name;
    return fmt::format("{}[{}]", name, std::ranges::find(matches, &widget) - matches.begin());
}

void ListChildren(
    const ListedWidget& parent, const ListedWidget& scope, std::vector<ListedWidget>& listed)
{
    for (Widget* child : parent.widget->Shown()) {
        if (child->alpha <= 0)
            continue;
        const auto item = ItemIndex(*child);
        // A passing notice is listed even without a name, so that what it covers can be found.
        const bool isNameless =
            !item && child->fieldName.empty() && typeid(*child) == typeid(Widget) && !child->floats;
        // The path stays empty for a nameless container. Its children are named from the scope,
        // the nearest view or item above, so the container leaves no trace in their paths.
        ListedWidget entry{{}, child};
        if (item)
            entry.path = fmt::format("{}[{}]", parent.path, *item);
        else if (!isNameless)
            entry.path = scope.path + '/' + NameIn(*scope.widget, *child);

        const Rect area = child->ShownRect();
        const bool clippedAway = child->ClipRect() != Screen && !area.Overlaps(child->ClipRect());
        if (!isNameless && !clippedAway)
            listed.push_back(entry);
        // The walk goes on below entries that were left out, since a raised descendant escapes the
        // clip and a nameless container can hold named parts.
        ListChildren(entry, item || IsView(*child) ? entry : scope, listed);
    }
}

} // namespace

const std::string& ClassName(const Widget& widget)
{
    static std::unordered_map<std::type_index, std::string> names;
    // Each class is demangled once. References into an unordered_map survive rehashing, so the
    // returned name stays valid as others are added.
    std::string& name = names[typeid(widget)];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(typeid(widget).name(), nullptr, nullptr, nullptr), std::free);
        name = full ? full.get() : typeid(widget).name();
        // Thus ui::Button becomes Button; without a colon, npos + 1 is 0 and nothing is erased.
        name.erase(0, name.find_last_of(':') + 1);
    }
    return name;
}

Widget* FindWidget(std::string_view path)
{
    return Canvas::Current().Root() ? Resolve(nullptr, path) : nullptr;
}

bool IsVisible(const Widget& widget)
{
    return widget.IsActive() && widget.CanvasAlpha() > 0;
}

std::optional<Vec2> TouchPoint(Widget& widget)
{
    if (!IsVisible(widget))
        return {};
    // CanvasRect updates the layout, so it has to come before ClipRect, which uses the last one.
    const Rect whole = widget.CanvasRect();
    const Rect area = whole.Intersection(widget.ClipRect());
    if (area.IsEmpty())
        return {};

    Canvas& canvas = Canvas::Current();
    const auto reaches = [&](Vec2 point) {
        // A button must be the touch target itself. For other widgets it is enough that the point
        // hits nothing, the widget, or one of its ancestors or descendants.
        if (IsButton(widget))
            return canvas.TouchTarget(point) == &widget;
        const Widget* hit = canvas.HitTest(point);
        return !hit || IsWithin(*hit, widget) || IsWithin(widget, *hit);
    };
    // The middle is tried first: an area of 100 by 50 at the origin gives (50, 25), (20, 25), (80,
    // 25) and so on. The last row, at 0.02, can still find a strip left free at the top.
    for (const float y : {0.5f, 0.2f, 0.8f, 0.02f})
        for (const float x : {0.5f, 0.2f, 0.8f})
            if (const Vec2 point = area.Min() + area.Size() * Vec2{x, y}; reaches(point))
                return point;
    return {};
}

std::vector<ListedWidget> ListWidgets()
{
    std::vector<ListedWidget> listed;
    Canvas& canvas = Canvas::Current();
    if (!canvas.Root())
        return listed;
    // Shown and ShownRect tell of the last layout, so it is brought up to date before the walk.
    canvas.UpdateLayout();
    for (const Widget* layer : canvas.Root()->Shown()) {
        for (Widget* screen : layer->Shown()) {
            if (screen->alpha <= 0)
                continue;
            const ListedWidget entry{
                screen->fieldName.empty() ? ClassName(*screen) : screen->fieldName, screen};
            listed.push_back(entry);
            ListChildren(entry, entry, listed);
        }
    }
    return listed;
}

} // namespace ui
