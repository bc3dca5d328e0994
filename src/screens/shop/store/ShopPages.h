#pragma once

#include "core/ui/UITabGroup.h"

class FreeProductItem;
class ProductShelf;

/// The shop's packages.
class PackagePage : public Page {
public:
    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ProductShelf, packageProductItems);
};

/// The day's gift, and the offers that are restocked each day and each Monday, with the time left.
class DailyWeekPage : public Page {
public:
    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    void RefreshTime();

    UI_FIELD(FreeProductItem, freeProduct);
    UI_FIELD(ProductShelf, dailyProductContents, weekProductContents);
    UI_FIELD(ui::Label, dailyResetTimeText, weekResetTimeText);
};

/// The day's free diamonds, and those for sale.
class CurrencyPage : public Page {
public:
    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    bool isInit = false;

    UI_FIELD(FreeProductItem, freeProduct);
    UI_FIELD(ui::Widget, contents);
};
