#pragma once

#include "core/ui/UIManager.h"
#include "engine/ui/Text.h"

struct ShopInformation;

/// A popup that presents one product and sells it through `PurchaseFlow`. The five kinds differ
/// only in how they present it.
class ProductPopup : public BasePopup {
public:
    /// The product's localised name, with its first amount where the name asks for it.
    static std::string NameOf(const ShopInformation& product);

    using BasePopup::Initialize;
    /// `closeAction` runs when the popup closes, with or without a purchase.
    void Initialize(const std::string& productId, std::function<void()> closeAction);
    void Close() override;

protected:
    /// Does nothing while a `T` is open.
    template <std::derived_from<ProductPopup> T>
    static void OpenAs(const std::string& productId, std::function<void()> closeAction)
    {
        if (UIManager& screens = UIManager::Instance(); !screens.FindOpenPopup<T>())
            screens.CreatePopup<T>().Initialize(productId, std::move(closeAction));
    }

    virtual void Show(const ShopInformation& product) = 0;
    virtual void OnBought() { Close(); }

    /// A dialog with the product's name, its banner and description, the `benefits` and the price.
    ui::Node PackageFrame(std::vector<ui::Node> benefits);
    /// One line of what a package brings.
    static ui::Node Benefit(ui::Node icon, ui::Node text);
    ui::Node PurchaseButton();

private:
    void OnClick_Purchase();

    std::string shopIndex;
    std::function<void()> onCloseAction;

    UI_FIELD(ui::Button, iAPButton);
    UI_FIELD(ui::Label, costText, title, bannerText);
    UI_FIELD(ui::Image, bg);
};
