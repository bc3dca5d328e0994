#pragma once

#include "widgets/ItemTile.h"

#include <functional>

/// The equipment popup's pages. A card's choice is a frame on the first and a tick on the second.
enum class EquipPage { Equip, LevelUp };

/// What an equipment card shows.
struct EquipementItemData {
    /// The player's piece at that position, marked as worn if any hero wears it.
    static EquipementItemData Of(
        int position, bool isSelect = false, EquipPage page = EquipPage::Equip);

    int index = -1; ///< The piece's position in the record.
    bool isEquip = false;
    bool isSelect = false;
    int level = 1;
    std::string equip_list_id;
    EquipPage equipPage = EquipPage::Equip;
};

/// The card of one piece of equipment. A card with more on it derives from this and puts `Card()`
/// in its layout.
class UIEquipementItem : public ItemTile {
public:
    static constexpr float ListSide = 112;

    explicit UIEquipementItem(float side = ListSide, bool isButton = true)
        : ItemTile(side), isButton(isButton)
    {
    }

    /// Without an equipment id the card keeps its look.
    void Initialize(EquipementItemData dataValue);
    const EquipementItemData& GetData() const { return data; }

    /// A tap, with the piece's position.
    std::function<void(int)> onSelect;

protected:
    ui::Node Layout() override;
    ui::Node Card();

private:
    void OnClick_Select();

    bool isButton;
    EquipementItemData data;

    UI_FIELD(ui::Widget, selectImageGO, equipImageGO, checkImageGO);
};
