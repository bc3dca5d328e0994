#pragma once

#include "screens/shop/summon/results/HeroRewardPopup.h"

/// The results of a summon on a banner. It also saves when the automatic summon is stopped.
class UIPickupCharacterSummonRewardPopup : public HeroRewardPopup {
public:
    /// Opens and summons, unless it is open already.
    static void Open(int initialSummonCount, const std::string& pickupCharacterIndex,
        const std::string& pickupGachaIndex);

    UIPickupCharacterSummonRewardPopup(std::string heroId, std::string banner)
        : HeroRewardPopup(E::SummonType::Pickup), pickupCharacterIndex(std::move(heroId)),
          pickupGachaIndex(std::move(banner))
    {
    }

protected:
    ui::Node Head() override { return LevelHead(); }
    Pulls Draw(int summonCount) override;
    void OnAutoSummonStopped() override;
    void RefreshPage() override;

private:
    std::string pickupCharacterIndex;
    std::string pickupGachaIndex;
};
