#pragma once

#include "core/ui/BasePopup.h"

/// Asks for a review in the store.
class UIReviewPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    void OnClick_ToStore();

    UI_FIELD(ui::FigureView, character);
};
