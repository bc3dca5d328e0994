#pragma once

#include "core/ui/BasePopup.h"

/// How the game is played, in a few lines.
class UITutorialDialogPopup : public BasePopup {
public:
    static void Open();

protected:
    ui::Node Layout() override;
};
