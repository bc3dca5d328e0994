/*
 * Shows many items with few row widgets, which are reused as the list scrolls. Each cell pairs a
 * row with the index it shows, or -1 while it is spare. Recycle turns the scroll position into a
 * span of indices and Cover hands cells to them; layout then measures the rows and sets the height
 * and range that the next pass of Recycle reads.
 */
#include "engine/ui/List.h"

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Flow.h"

namespace ui {

namespace {

/// The first pass finds the rows' height, which may change the list's, which may need more rows.
constexpr int MostPasses = 4;

} // namespace

void List::Reset(int itemCount, MakeRow make, FillRow fill)
{
    count = itemCount;
    makeRow = make;
    fillRow = std::move(fill);
    // No real width equals -1, so the next measuring starts the row height afresh. Rows already
    // made are kept and refilled, even if `make` differs.
    measuredWidth = -1;
    if (emptyNotice)
        emptyNotice->SetActive(count == 0);
    Invalidate();
    Refresh();
}

void List::Refresh()
{
    std::erase_if(cells, [](const Cell& cell) { return !cell.widget; });
    // Rows run the owner's code, which may come back here.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A copy, since filling may grow `cells` and move its elements.
        const Cell cell = cells[i];
        if (cell.index >= count) {
            cells[i].index = -1;
            cell.widget->SetActive(false);
        } else if (cell.index >= 0) {
            // Calling a copy keeps the function alive if the row's code calls Reset.
            FillRow{fillRow}(*cell.widget, cell.index);
        }
    }
    Recycle();
}

Widget* List::Item(int index)
{
    if (index < 0 || index >= count)
        return nullptr;
    // The row height must be known before the line's place is worked out from it.
    Recycle();
    const Rect view = box.Padding().Shrink(LocalRect());
    const int line = index / box.columns;
    const float top = view.y + static_cast<float>(line) * (rowHeight + box.gap) - Position();
    ScrollIntoView({view.x, top, view.w, rowHeight});
    const auto found = std::ranges::find(cells, index, &Cell::index);
    return found != cells.end() ? found->widget.Get() : nullptr;
}

int List::IndexOf(const Widget& row) const
{
    const auto found =
        std::ranges::find(cells, &row, [](const Cell& cell) { return cell.widget.Get(); });
    return found != cells.end() ? found->index : -1;
}

void List::Recycle()
{
    // The flag is raised last, so an inactive or empty list leaves it down. A call from within a
    // fill finds it up and returns.
    if (!IsActive() || count == 0 || std::exchange(recycling, true))
        return;
    Log::Guard("filling a list", [this] {
        for (int pass = 0; pass < MostPasses; ++pass) {
            Canvas::Current().UpdateLayout();
            int first = 0;
            // Until a height is known, one line is shown so that there is something to measure.
            int end = 1;
            if (rowHeight >= 1) {
                const float pitch = rowHeight + box.gap;
                const float top = std::clamp(Position(), 0.f, range) - box.Padding().top;
                first = static_cast<int>(std::max(0.f, top) / pitch);
                end = static_cast<int>((top + Frame().h) / pitch) + 1;
            }
            if (!Cover(first * box.columns, std::min(count, end * box.columns)))
                break;
        }
    });
    recycling = false;
}

bool List::Cover(int first, int end)
{
    bool changed = false;
    // Rows that left the span are freed first, so they are reused before new ones are made.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].index >= 0 && (cells[i].index < first || cells[i].index >= end)) {
            cells[i].index = -1;
            cells[i].widget->SetActive(false);
            changed = true;
        }
    }
    for (int index = first; index < std::min(end, count); ++index) {
        if (std::ranges::find(cells, index, &Cell::index) != cells.end())
            continue;
        auto spare = std::ranges::find(cells, -1, &Cell::index);
        if (spare == cells.end()) {
            Widget& made = makeRow(*this);
            spare = cells.insert(cells.end(), {made});
        }
        // The index is set before the fill, so IndexOf already answers for this row. From here the
        // Ref is used, as a fill that changes `cells` may invalidate `spare`.
        spare->index = index;
        const Ref<Widget> row = spare->widget;
        row->SetActive(true);
        FillRow{fillRow}(*row, index);
        changed = true;
    }
    if (changed)
        Invalidate();
    return changed;
}

float List::CellWidth(float width) const
{
    const auto columns = static_cast<float>(box.columns);
    return std::max(0.f, width - box.gap * (columns - 1)) / columns;
}

void List::MeasureRows(float width)
{
    for (Widget* row : Shown()) {
        if (IndexOf(*row) < 0)
            continue;
        // The height is the tallest row met at this width; it only grows until the width changes.
        if (std::exchange(measuredWidth, width) != width)
            rowHeight = 0;
        rowHeight = std::max(rowHeight, row->Measure(CellWidth(width)).y);
    }
}

float List::ContentHeight() const
{
    // Rounds up: 7 items in 3 columns take 3 lines. The last line has no gap after it, and an
    // empty list gives 0, not a negative height.
    const int lines = (count + box.columns - 1) / box.columns;
    return std::max(0.f, static_cast<float>(lines) * (rowHeight + box.gap) - box.gap);
}

Vec2 List::MeasureContent(float maxWidth)
{
    if (count == 0 && emptyNotice && emptyNotice->IsActive())
        return {maxWidth, emptyNotice->Measure(maxWidth).y};
    MeasureRows(maxWidth);
    return {maxWidth, ContentHeight()};
}

void List::ArrangeContent(const Rect& area)
{
    MeasureRows(area.w);
    range = std::max(0.f, ContentHeight() - area.h);
    const Vec2 cell{CellWidth(area.w), rowHeight};
    for (Widget* row : Shown()) {
        const int index = IndexOf(*row);
        // Children that are no rows, such as the empty notice, are not placed here.
        if (index < 0)
            continue;
        const int line = index / box.columns;
        const Vec2 place{static_cast<float>(index % box.columns), static_cast<float>(line)};
        const Vec2 corner = area.Min() + place * (cell + Vec2{box.gap, box.gap});
        PlaceInCell(*row, {corner.x, corner.y, cell.x, cell.y}, box.align);
    }
}

} // namespace ui
