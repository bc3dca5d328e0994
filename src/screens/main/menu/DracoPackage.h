#pragma once

#include "core/ui/BaseUI.h"

/// The button of the opening event's package. It counts the offer down and hides when that ends.
class DracoPackage : public BaseUI {
public:
    void Initialize() override { Refresh(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    ui::Node Layout() override;

private:
    void Refresh();
    void RefreshTime();
    void OnClick_OpenPopup();

    UI_FIELD(ui::Label, timeText);
};
