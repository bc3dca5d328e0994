#pragma once

#include "core/ui/BasePopup.h"

/// A popup that takes the bottom menu away for as long as it shows.
class MenuHidingPopup : public BasePopup {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Over another popup that hides the menu, it leaves the menu hidden.
    bool menuWasShown = false;
};
