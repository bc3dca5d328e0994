#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

/// A caption on a plate in a rarity's colours.
class RarityItem : public ui::View {
public:
    void Initialize(E::Rarity rarity, const std::string& caption);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Widget, rarityBG);
    UI_FIELD(ui::Label, text);
};
