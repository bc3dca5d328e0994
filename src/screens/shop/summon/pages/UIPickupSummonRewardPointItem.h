#pragma once

#include "engine/ui/View.h"

class ClaimableReward;

namespace Summon::Utility {
struct CeilingReward;
}

/// One point on a banner's bar: the copies of its hero that so many pulls earn.
class UIPickupSummonRewardPointItem : public ui::View {
public:
    /// `position` counts the banner's points from 0.
    UIPickupSummonRewardPointItem(std::string banner, std::size_t position)
        : pickupGachaIndex(std::move(banner)), position(position)
    {
    }

protected:
    ui::Node Layout() override;
    void OnBuilt() override { Refresh(); }

private:
    Summon::Utility::CeilingReward GetReward() const;
    void Refresh();
    void OnClick_GetReward();

    std::string pickupGachaIndex;
    std::size_t position;

    UI_FIELD(ClaimableReward, reward);
    UI_FIELD(ui::Widget, check, lockGO);
    UI_FIELD(ui::Label, pointText);
};
