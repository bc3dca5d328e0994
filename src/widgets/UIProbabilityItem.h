#pragma once

#include "core/types/E.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/View.h"

class UIInventoryItem;

/// One line of a table of odds: an item, its name and its chance.
class UIProbabilityItem : public ui::View {
public:
    /// An `amount` above 0 is written on the tile.
    void Initialize(
        E::Rarity rarity, Sprite icon, const std::string& nameId, float percent, int amount = 0);
    /// With a hero's card.
    void Initialize(
        E::Rarity rarity, std::string_view iconName, const std::string& nameId, float percent);
    void ShowHero(const std::string& heroId, float percent);
    void ShowEquipment(const std::string& equipId, float percent);
    void Refresh(float percent);
    /// Marks it as a banner's own hero.
    void SetPickup(bool isPickup);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UIInventoryItem, tile);
    UI_FIELD(ui::Label, nameText, percentText);
    UI_FIELD(ui::Widget, pickup);
};
