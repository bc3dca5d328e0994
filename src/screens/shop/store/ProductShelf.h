#pragma once

#include "data/tables/ShopTables.h"
#include "screens/shop/store/ProductItems.h"

/// A column of limited products, which says so when all of them are sold out.
class ProductShelf : public ui::View {
public:
    /// Makes a row for each product the first time, and applies the limits anew every time.
    template <std::derived_from<LimitedProductItem> Row>
    void Stock(const std::vector<const ShopInformation*>& products)
    {
        for (std::size_t i = 0; i < products.size(); ++i) {
            if (i == items.size())
                Adopt(contents->Add<Row>(products[i]->index));
            items[i]->Initialize();
        }
        RefreshNotice();
    }

    /// Scripts reach the products by their place in the table, sold out or not.
    ui::Widget* Item(int index) override;

protected:
    ui::Node Layout() override;

private:
    void Adopt(LimitedProductItem& item);
    void RefreshNotice();

    std::vector<Ref<LimitedProductItem>> items;

    UI_FIELD(ui::Widget, contents, soldOutNotice);
};
