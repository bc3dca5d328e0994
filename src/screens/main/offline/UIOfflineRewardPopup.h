#pragma once

#include "core/types/S.h"
#include "core/ui/BasePopup.h"

/// What the party earned while the player was away. The reward is granted exactly once: raised
/// after an advertisement, and plain however else the popup ends.
class UIOfflineRewardPopup : public BasePopup {
public:
    /// Call it before the scene's first save, which ends the time away.
    static void Open();

    void Initialize() override;
    void Close() override;

protected:
    ui::Node Layout() override;

private:
    void OnClick_GetReward(bool isAds);
    /// False when the reward has been granted already.
    bool Grant(const std::vector<S::ItemStruct>& items);
    void GrantAndShow(const std::vector<S::ItemStruct>& items);

    std::vector<S::ItemStruct> dropList;
    bool granted = false;

    UI_FIELD(ui::Label, timeText);
    UI_FIELD(ui::Widget, contents);
    UI_FIELD(ui::Button, getRewardButton, adsRewardButton);
};
