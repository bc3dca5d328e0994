#pragma once

#include "core/types/S.h"
#include "core/ui/BasePopup.h"

/// What the party earned while the player was away. The reward is granted exactly once: raised
/// after an advertisement, and plain however else the popup ends. Any save ends the time away, so
/// one that comes before the claim takes the plain reward with it, and an advertisement then adds
/// only the rest.
class UIOfflineRewardPopup : public BasePopup {
public:
    /// Call it before the scene stamps the time, which ends the time away.
    static void Open();

    void Initialize() override;
    void Close() override;

protected:
    ui::Node Layout() override;

private:
    void OnClick_GetReward(bool isAds);
    void GrantPlain();
    /// Brings what has been granted up to `items`, saves, and closes to show them.
    void Claim(const std::vector<S::ItemStruct>& items);

    std::vector<S::ItemStruct> dropList;
    bool granted = false;

    UI_FIELD(ui::Label, timeText);
    UI_FIELD(ui::Widget, contents);
    UI_FIELD(ui::Button, getRewardButton, adsRewardButton);
};
