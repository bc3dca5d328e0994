#pragma once

#include "widgets/ItemTile.h"

/// The item tile of lists and inventories. It remembers the item it stands for, and can open that
/// item's details. A tile with more on it derives from this and puts `Face()` in its own layout.
class UIInventoryItem : public ItemTile {
public:
    enum class Tap { Nothing, Detail, SimpleDetail };

    explicit UIInventoryItem(float side = DefaultSide, Tap tap = Tap::Nothing)
        : ItemTile(side), tap(tap)
    {
    }

    void Initialize(E::Rarity rarity, Sprite picture, const std::string& text);
    /// Shows the item and stands for it.
    void Initialize(const S::ItemStruct& item);
    /// The same with the amount as "x5", for a reward on offer.
    void InitializeReward(const S::ItemStruct& item);
    /// The same with a bare amount that is never shortened.
    void InitializeInFull(const S::ItemStruct& item);
    /// "x5", never shortened, for goods on sale.
    void InitializeCounted(const S::ItemStruct& item);
    void RefreshText(const std::string& text) { SetText(text); }

    void SetAmount(int value) { amount = value; }
    BigInt GetAmount() const { return amount; }
    void SetItemStruct(S::ItemStruct item) { itemStruct = std::move(item); }
    const S::ItemStruct& GetItemStruct() const { return itemStruct; }

    void OnClick_OpenDetailPopup();
    void OnClick_SimpleDetailPopup();

protected:
    ui::Node Layout() override;

    int amount = 0;
    S::ItemStruct itemStruct;

private:
    Tap tap;
};
