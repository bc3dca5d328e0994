#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

class UIInventoryItem;
struct ShopInformation;

/// What every product in the shop shows: its picture, name and price, its tag and its value badge.
class ProductItem : public ui::View {
public:
    explicit ProductItem(std::string shopIndex) : shopIndex(std::move(shopIndex)) {}

    void Initialize();

protected:
    const ShopInformation& Product() const;
    /// Fills the parts of the row's own kind.
    virtual void Refresh() = 0;

    ui::Node PriceButton(ui::Handler onClick);
    ui::Node Tag();
    ui::Node ValueBadge(float side);

    std::string shopIndex;

    UI_FIELD(ui::Image, bg);
    UI_FIELD(ui::Label, nameText);

private:
    void ShowLabels();

    UI_FIELD(ui::Image, label, valuableLabel);
    UI_FIELD(ui::Label, costText, labelText, valuableText);
};

/// A pile of diamonds, which never sells out.
class UICurrencyProductItem : public ProductItem {
public:
    using ProductItem::ProductItem;

protected:
    ui::Node Layout() override;
    void Refresh() override;

private:
    void OnClick_Purchase();

    UI_FIELD(ui::Label, amountText);
};

/// A product with a tile for each reward, which leaves the shop while it is sold out.
class LimitedProductItem : public ProductItem {
public:
    using ProductItem::ProductItem;

    bool IsSoldOut() const;

    Signal<> onSoldOut;

protected:
    void Refresh() override;
    ui::Node RewardTiles(int count, float side);
    /// The close action for the popup that sells it.
    std::function<void()> StateRefresh();

private:
    UI_ARRAY(UIInventoryItem, rewardItems);
};

/// A daily or weekly offer, with the purchases left.
class UIDailyWeekProductItem : public LimitedProductItem {
public:
    using LimitedProductItem::LimitedProductItem;

protected:
    ui::Node Layout() override;
    void Refresh() override;

private:
    void OnClick_Purchase();

    UI_FIELD(ui::Label, limitText);
};

/// A package on its banner.
class UIPackageProductItem : public LimitedProductItem {
public:
    using LimitedProductItem::LimitedProductItem;

protected:
    ui::Node Layout() override;

private:
    /// Two of the packages are sold by popups of their own.
    ui::Handler Purchase();
    void OnClick_PackagePurchase();
    void OnClick_AdsRemovePurchase();
    void OnClick_FigurePurchase();
};
