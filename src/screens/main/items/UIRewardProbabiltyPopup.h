#pragma once

#include "core/types/E.h"
#include "core/ui/BasePopup.h"

/// What a box may hold, and how likely each thing is.
class UIRewardProbabiltyPopup : public BasePopup {
public:
    /// `dataIndex` names the box; a hero box goes by its rarity alone. One that is open stays as it
    /// is.
    static void Open(
        E::Rarity rarity, E::RewardProbabilityType type, const std::string& dataIndex = {});

protected:
    ui::Node Layout() override;

private:
    void ListHeroes(E::Rarity rarity);
    void ListSupplies(const std::string& boxIndex);
    void ListEquipment(const std::string& boxIndex);

    UI_FIELD(ui::Widget, contents);
};
