/*
 * Lays out the children of a box in two passes: MeasureFlow tells what size they want together,
 * and ArrangeFlow gives each its rectangle. Pinned children are left out of both and go through
 * PlacePinned. In rows and columns the wanted lengths are first squeezed into the room, then the
 * growing children share what is left, and Justified turns lengths into positions; across the
 * flow, Aligned places each child by itself. Nothing is kept between calls, so arranging measures
 * the children again.
 */
#include "engine/ui/Flow.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/ui/Widget.h"

#include <numeric>

namespace ui {

namespace {

using Widgets = std::span<Widget* const>;
using Lengths = std::vector<float>;

// Absorbs float rounding, so that lengths that just fit are neither squeezed nor wrapped.
constexpr float Tolerance = 0.01f;

/// Where something starts and how long it is, along one axis.
struct Span {
    float start;
    float length;
};

std::vector<Widget*> InFlow(Widgets children)
{
    std::vector<Widget*> flowing;
    std::ranges::copy_if(
        children, std::back_inserter(flowing), [](Widget* child) { return !child->GetBox().pin; });
    return flowing;
}

float Sum(const Lengths& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

// The count is unsigned, so without the test an empty flow would wrap around to a huge gap.
float Gaps(const Box& box, std::size_t count)
{
    return count > 1 ? box.gap * static_cast<float>(count - 1) : 0;
}

// The child's own choice wins, then the parent's, then what the flow falls back on: the centre in
// a row, stretching elsewhere.
Align AlignOf(const Widget& child, Align parents, Align usual)
{
    const Align own = child.GetBox().alignSelf;
    return own != Align::Auto ? own : parents != Align::Auto ? parents : usual;
}

// Never longer than the room. A length of 40 centred in a room of 100 that starts at 10 leaves 60
// over, so it starts at 10 + 30 = 40.
Span Aligned(Span room, float wanted, Align align)
{
    if (align == Align::Stretch)
        return room;
    const float length = std::min(wanted, room.length);
    const float share = align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
    return {room.start + (room.length - length) * share, length};
}

// Lengths 20 and 30 with a gap of 10 in a room of 100 leave 40 spare: Between widens the gap to
// 50, End starts at 40 and Center at 20. If the lengths overfill the room, nothing is spare and
// they run past its end. A single child under Between stays at the start.
std::vector<Span> Justified(const Box& box, Span room, const Lengths& lengths)
{
    const float spare = std::max(0.f, room.length - Sum(lengths) - Gaps(box, lengths.size()));
    float gap = box.gap;
    float next = room.start;
    if (box.justify == Justify::Between && lengths.size() > 1)
        gap += spare / static_cast<float>(lengths.size() - 1);
    else if (box.justify == Justify::Center || box.justify == Justify::End)
        next += box.justify == Justify::End ? spare : spare / 2;

    std::vector<Span> spans;
    for (const float length : lengths) {
        spans.push_back({next, length});
        next += length + gap;
    }
    return spans;
}

/// Cuts the longest of the flexible lengths down to one cap, until all fit in `room`.
template <class IsFlexible>
void Squeeze(Widgets children, Lengths& lengths, float room, IsFlexible isFlexible)
{
    if (Sum(lengths) <= room + Tolerance)
        return;
    // Points into `lengths`, so that sorting leaves the children's order alone while the cuts
    // still land in the right places. The inflexible lengths come off the room first and are never
    // cut.
    std::vector<float*> flexible;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (isFlexible(*children[i]))
            flexible.push_back(&lengths[i]);
        else
            room -= lengths[i];
    }
    // Shortest first, because what a short one leaves of its even share goes to the longer ones.
    // Lengths 20, 60 and 70 in a room of 100: 20 is below its share of 33.3 and stays, then the
    // other two get 40 each.
    std::ranges::sort(flexible, {}, [](const float* length) { return *length; });
    for (std::size_t i = 0; i < flexible.size(); ++i) {
        const float share = std::max(0.f, room) / static_cast<float>(flexible.size() - i);
        *flexible[i] = std::min(*flexible[i], share);
        room -= *flexible[i];
    }
}

// A fixed size along the flow cancels growing.
float GrowOf(const Widget& child, Flow flow)
{
    const Box& box = child.GetBox();
    return (flow == Flow::Row ? box.width : box.height) > 0 ? 0 : box.grow;
}

/// Gives the growing children their shares of what the others leave of `room`.
void ShareOut(Widgets children, Lengths& lengths, float room, Flow flow)
{
    // Growing children get their share in place of the length they wanted. In a room of 100 with a
    // fixed child of 40, children that grow by 1 and 2 get 20 and 40. The division is reached only
    // if some child grows, so `shares` is not zero there.
    float shares = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        shares += GrowOf(*children[i], flow);
        if (GrowOf(*children[i], flow) == 0)
            room -= lengths[i];
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        if (const float grow = GrowOf(*children[i], flow); grow > 0)
            lengths[i] = std::max(0.f, room) * grow / shares;
}

/// The width at which every growing child's share is as much as it wants.
float ComfortableWidth(Widgets children, const Lengths& wanted)
{
    // The neediest child sets the size of a share: beside a fixed 40, children that grow by 1 and
    // 2 and want 30 and 40 need 30 a share, so 40 + 3 * 30 = 130.
    float others = 0;
    float shares = 0;
    float perShare = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float grow = GrowOf(*children[i], Flow::Row);
        shares += grow;
        if (grow > 0)
            perShare = std::max(perShare, wanted[i] / grow);
        else
            others += wanted[i];
    }
    return others + perShare * shares;
}

Lengths RowWidths(const Box& box, Widgets children, float width, bool fill)
{
    float room = std::max(0.f, width - Gaps(box, children.size()));
    Lengths widths;
    for (Widget* child : children)
        widths.push_back(child->Measure(room).x);
    // While only measuring, a growing child must not claim the whole offered width, or any row
    // that holds one would want all of it.
    if (!fill)
        room = std::min(room, ComfortableWidth(children, widths));
    // Squeezing comes before sharing, as ShareOut subtracts the final widths of the children that
    // do not grow.
    Squeeze(children, widths, room, [](const Widget& child) { return child.GetBox().width == 0; });
    ShareOut(children, widths, room, Flow::Row);
    return widths;
}

Vec2 MeasureRow(const Box& box, Widgets children, float maxWidth)
{
    const Lengths widths = RowWidths(box, children, maxWidth, false);
    float height = 0;
    // Heights are asked for at the final widths, since a narrower child may want to be taller.
    for (std::size_t i = 0; i < children.size(); ++i)
        height = std::max(height, children[i]->Measure(widths[i]).y);
    return {Sum(widths) + Gaps(box, children.size()), height};
}

void ArrangeRow(const Box& box, Widgets children, const Rect& area)
{
    const auto spans = Justified(box, {area.x, area.w}, RowWidths(box, children, area.w, true));
    for (std::size_t i = 0; i < children.size(); ++i) {
        Widget& child = *children[i];
        const Span down = Aligned({area.y, area.h}, child.Measure(spans[i].length).y,
            AlignOf(child, box.align, Align::Center));
        child.Place({spans[i].start, down.start, spans[i].length, down.length});
    }
}

/// A column, or with `stacked` all in one place.
Vec2 MeasurePile(const Box& box, Widgets children, float maxWidth, bool stacked)
{
    // Stacked children overlap, so they need no gaps and the tallest counts; in a column the
    // heights add up.
    Vec2 size{0, stacked ? 0 : Gaps(box, children.size())};
    for (Widget* child : children) {
        const Vec2 wanted = child->Measure(maxWidth);
        size = {
            std::max(size.x, wanted.x), stacked ? std::max(size.y, wanted.y) : size.y + wanted.y};
    }
    return size;
}

void ArrangeColumn(const Box& box, Widgets children, const Rect& area)
{
    const float room = area.h - Gaps(box, children.size());
    Lengths heights;
    for (Widget* child : children)
        heights.push_back(child->Measure(area.w).y);
    // Children that neither give way nor grow keep their heights, even if the column then
    // overflows. The growing ones take part so that their wanted heights do not all fall on the
    // others.
    Squeeze(children, heights, room,
        [](const Widget& child) { return child.GivesWay() || GrowOf(child, Flow::Column) > 0; });
    ShareOut(children, heights, room, Flow::Column);

    const auto spans = Justified(box, {area.y, area.h}, heights);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Widget& child = *children[i];
        const Span across = Aligned(
            {area.x, area.w}, child.Measure(area.w).x, AlignOf(child, box.align, Align::Stretch));
        child.Place({across.start, spans[i].start, across.length, spans[i].length});
    }
}

/// One row of a grid or a wrap.
struct Line {
    std::vector<Widget*> children;
    Lengths widths;
    float height = 0;
};

// Grid cells share the width evenly: 100 with three columns and a gap of 5 gives (100 - 10) / 3 =
// 30 each. A wrap breaks by the wanted widths instead.
std::vector<Line> BreakLines(const Box& box, Widgets children, float width)
{
    const bool isGrid = box.flow == Flow::Grid;
    const auto columns = static_cast<std::size_t>(std::max(1, box.columns));
    const float cell =
        isGrid ? std::max(0.f, width - Gaps(box, columns)) / static_cast<float>(columns) : width;
    std::vector<Line> lines;
    for (Widget* child : children) {
        const Vec2 wanted = child->Measure(cell);
        // The gap before the new child counts too: after 40 and 40 with gaps of 10, a child of 10
        // needs 110 and wraps at a width of 100. A line is tested only once it holds a child, so
        // none stays empty.
        const auto isFull = [&](const Line& line) {
            return isGrid ? line.children.size() == columns
                          : Sum(line.widths) + Gaps(box, line.widths.size() + 1) + wanted.x >
                    width + Tolerance;
        };
        if (lines.empty() || isFull(lines.back()))
            lines.emplace_back();
        lines.back().children.push_back(child);
        lines.back().widths.push_back(isGrid ? cell : wanted.x);
        lines.back().height = std::max(lines.back().height, wanted.y);
    }
    return lines;
}

Vec2 MeasureLines(const Box& box, Widgets children, float maxWidth)
{
    const std::vector<Line> lines = BreakLines(box, children, maxWidth);
    // A grid claims the whole width even if its last row is short, while a wrap wants only its
    // longest line.
    Vec2 size{box.flow == Flow::Grid ? maxWidth : 0, Gaps(box, lines.size())};
    for (const Line& line : lines)
        size = {std::max(size.x, Sum(line.widths) + Gaps(box, line.widths.size())),
            size.y + line.height};
    return size;
}

void ArrangeLines(const Box& box, Widgets children, const Rect& area)
{
    float top = area.y;
    for (const Line& line : BreakLines(box, children, area.w)) {
        const auto spans = Justified(box, {area.x, area.w}, line.widths);
        for (std::size_t i = 0; i < spans.size(); ++i)
            PlaceInCell(
                *line.children[i], {spans[i].start, top, spans[i].length, line.height}, box.align);
        top += line.height + box.gap;
    }
}

} // namespace

Vec2 MeasureFlow(const Box& box, Widgets children, float maxWidth)
{
    const std::vector<Widget*> flowing = InFlow(children);
    switch (box.flow) {
    case Flow::Row:
        return MeasureRow(box, flowing, maxWidth);
    case Flow::Stack:
    case Flow::Column:
        return MeasurePile(box, flowing, maxWidth, box.flow == Flow::Stack);
    case Flow::Grid:
    case Flow::Wrap:
        return MeasureLines(box, flowing, maxWidth);
    case Flow::World:
        break;
    }
    // World children add nothing to their parent's size.
    return {};
}

void ArrangeFlow(const Box& box, Widgets children, const Rect& area)
{
    const std::vector<Widget*> flowing = InFlow(children);
    switch (box.flow) {
    case Flow::Row:
        return ArrangeRow(box, flowing, area);
    case Flow::Column:
        return ArrangeColumn(box, flowing, area);
    case Flow::Grid:
    case Flow::Wrap:
        return ArrangeLines(box, flowing, area);
    case Flow::Stack:
        for (Widget* child : flowing)
            PlaceInCell(*child, area, box.align);
        return;
    case Flow::World:
        // They get only their size here, with the corner at the origin.
        for (Widget* child : flowing)
            child->Place(Rect::FromCorners({}, child->Measure(area.w)));
        return;
    }
}

void PlaceInCell(Widget& child, const Rect& cell, Align align)
{
    align = AlignOf(child, align, Align::Stretch);
    // Stretching ignores the wanted size, so the child need not be measured.
    const Vec2 wanted = align == Align::Stretch ? Vec2{} : child.Measure(cell.w);
    const Span across = Aligned({cell.x, cell.w}, wanted.x, align);
    const Span down = Aligned({cell.y, cell.h}, wanted.y, align);
    child.Place({across.start, down.start, across.length, down.length});
}

void PlacePinned(Widget& child, Vec2 parentSize)
{
    const Pin pin = child.GetBox().pin.value_or(Pin{});
    const Vec2 wanted = child.Measure(pin.spansWidth ? parentSize.x : CanvasSize::Width);
    const Vec2 size{
        pin.spansWidth ? parentSize.x : wanted.x, pin.spansHeight ? parentSize.y : wanted.y};
    // Lays the child's own point on the parent's point, then shifts it. With both points at 1, a
    // child of 50 in a parent of 200 and an offset of -10 starts at 200 - 50 - 10 = 140.
    const Vec2 corner = parentSize * pin.parentPoint - size * pin.ownPoint + pin.offset;
    child.Place({corner.x, corner.y, size.x, size.y});
}

} // namespace ui
