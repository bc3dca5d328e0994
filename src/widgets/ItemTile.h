#pragma once

#include "core/types/S.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/View.h"

/// The square that every item is shown on: its rarity's frame, a picture, a text in the lower
/// corner and, for heroes and equipment, the job's mark.
class ItemTile : public ui::View {
public:
    static constexpr float DefaultSide = 104;

    explicit ItemTile(float side = DefaultSide) : side(side) {}

    /// Fills it from the item's own table. Heroes and diamonds are counted in full, all else short.
    void ShowItem(const S::ItemStruct& item);
    void SetText(const std::string& text);
    /// Goes when the tile is next filled.
    void SetJob(E::Job job);
    /// For a tile that names its hero where the mark would stand.
    void HideJob();

protected:
    ui::Node Layout() override { return Face(); }
    /// The tile itself, for a layout that adds to it.
    ui::Node Face();
    void Show(E::Rarity rarity, Sprite picture, const std::string& text);

    UI_FIELD(ui::Widget, rarityBG);
    UI_FIELD(ui::Image, icon, jobImage);
    UI_FIELD(ui::Label, amountText);

private:
    float side;
};
