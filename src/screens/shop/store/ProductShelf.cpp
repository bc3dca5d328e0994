/*
 * Stacks the rows of a shelf and shows a notice when none of them is left to buy.
 */
#include "screens/shop/store/ProductShelf.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

Node ProductShelf::Layout()
{
    return Column({}, Column({.gap = theme::Gap}).As(contents),
        Column({.style = theme::Card, .pad = 40},
            Label(Loc("ui_text_shop_sold_out"), theme::Muted.Sized(24).Centered()))
            .As(soldOutNotice));
}

ui::Widget* ProductShelf::Item(int index)
{
    return index >= 0 && index < std::ssize(items) ? items[static_cast<std::size_t>(index)].Get()
                                                   : nullptr;
}

void ProductShelf::Adopt(LimitedProductItem& item)
{
    items.emplace_back(&item);
    // A row that sells out later updates the notice by itself, without another Stock.
    item.onSoldOut.Subscribe(this, &ProductShelf::RefreshNotice);
}

void ProductShelf::RefreshNotice()
{
    // True for an empty shelf too, which therefore shows the notice.
    soldOutNotice->SetActive(std::ranges::all_of(
        items, [](const Ref<LimitedProductItem>& item) { return item->IsSoldOut(); }));
}
