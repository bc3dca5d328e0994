/*
 * Declares a notice banner that fills in its own line and supplies its own wait before closing.
 */
#pragma once

#include "screens/main/notices/NoticeBanner.h"

/// Announces a new account level.
class UIAccLevelUpPopup : public NoticeBanner {
public:
    static void Open();

    void Initialize() override;

protected:
    ui::Node Layout() override;
    Routine CoShow(float seconds) override;

private:
    UI_FIELD(ui::Label, levelText);
};
