#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

class UIProbabilityItem;

namespace Summon::Utility {
struct RarityOdds;
}

/// One rarity of a rate table: its chance, and under it, folding away, the chance of each entry.
class UISummonProbabilityItem : public ui::View {
public:
    explicit UISummonProbabilityItem(E::Rarity rarity) : rarity(rarity) {}

    E::Rarity GetRarity() const { return rarity; }
    /// What cannot be drawn is hidden. The entries are those of the first call.
    void Refresh(E::SummonType summonType, const Summon::Utility::RarityOdds& odds);

protected:
    ui::Node Layout() override;

private:
    void AddEntry(E::SummonType summonType, const std::string& id);

    E::Rarity rarity;
    std::vector<Ref<UIProbabilityItem>> items;

    UI_FIELD(ui::Label, probabilityText);
    UI_FIELD(ui::Widget, contents);
    UI_FIELD(ui::Button, openButton);
};
