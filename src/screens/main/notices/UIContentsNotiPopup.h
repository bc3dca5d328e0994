#pragma once

#include "core/ui/BasePopup.h"

/// A notice of two lines, both already localised.
class UIContentsNotiPopup : public BasePopup {
public:
    /// With `fade` it fades away by itself; with `isFirst` it lies under the other popups.
    static void Open(const std::string& main, const std::string& sub, bool fade, bool isFirst);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Label, mainText, subText);
};
