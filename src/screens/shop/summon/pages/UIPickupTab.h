#pragma once

#include "engine/ui/View.h"

/// The tab of one banner: its hero, and how long it still runs.
class UIPickupTab : public ui::View {
public:
    UIPickupTab(std::string banner, ui::Handler onClickAction)
        : pickupGachaListIndex(std::move(banner)), onClickAction(std::move(onClickAction))
    {
    }

    const std::string& GetBanner() const { return pickupGachaListIndex; }
    /// Also takes the red dot away once the banner has been seen.
    void SetSelect(bool isSelect);

protected:
    ui::Node Layout() override;
    void OnBuilt() override;

private:
    void RefreshRemainTime();

    std::string pickupGachaListIndex;
    ui::Handler onClickAction;

    UI_FIELD(ui::Label, remainTimeText);
    UI_FIELD(ui::Widget, select, redNoti);
};
