#pragma once

#include "engine/ui/Node.h"
#include "engine/ui/Scroll.h"

namespace ui {

/// Shows any number of equally tall rows, or grid cells, through the few that fit on the screen.
/// Rows are reused and never destroyed, so a row's own handler may rebuild the list.
class List : public Scroll {
public:
    /// `fill(row, index)` runs whenever a row comes to show a data row, and must set all of it.
    /// The scroll position stays. One list has one `Row` class, which is default-constructed.
    template <std::derived_from<Widget> Row, class Fill>
    void SetItems(std::size_t itemCount, Fill fill)
    {
        Reset(
            static_cast<int>(itemCount), [](Widget& list) -> Widget& { return list.Add<Row>(); },
            [fill](Widget& row, int index) { fill(static_cast<Row&>(row), index); });
    }
    int Count() const { return count; }
    /// Fills the rows on show again.
    void Refresh();
    /// Scrolls until that data row is in view and returns its widget; null when there is none.
    Widget* Item(int index) override;
    /// The data row that one of its children shows, or -1.
    int IndexOf(const Widget& row) const;

    void LateUpdate() override { Recycle(); }

    /// A pinned child that is shown while there are no rows.
    Ref<Widget> emptyNotice;

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void ArrangeContent(const Rect& area) override;
    void OnMoved() override { Recycle(); }

private:
    using MakeRow = Widget& (*)(Widget&);
    using FillRow = std::function<void(Widget&, int)>;

    struct Cell {
        Ref<Widget> widget;
        int index = -1;
    };

    void Reset(int itemCount, MakeRow make, FillRow fill);
    void Recycle();
    /// Makes exactly the data rows from `first` up to `end` have widgets; true if any changed.
    bool Cover(int first, int end);
    float CellWidth(float width) const;
    void MeasureRows(float width);
    float ContentHeight() const;

    MakeRow makeRow = nullptr;
    FillRow fillRow;
    std::vector<Cell> cells;
    int count = 0;
    float rowHeight = 0; ///< of the tallest row seen at `measuredWidth` since the last rebuild
    float measuredWidth = -1;
    bool recycling = false;
};

} // namespace ui
