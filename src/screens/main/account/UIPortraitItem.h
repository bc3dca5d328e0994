/*
 * Declares a portrait tile that is bound through Initialize and reports taps by position.
 */
#pragma once

#include "engine/ui/View.h"

class HeroPortrait;

/// One hero in the profile's choice of portraits.
class UIPortraitItem : public ui::View {
public:
    void Initialize(int indexValue, const std::string& characterIndex, bool isSelect);

protected:
    ui::Node Layout() override;

private:
    void OnClick_Select();

    // The position in the popup's hero list, handed back to Select; -1 until Initialize has run.
    int index = -1;

    UI_FIELD(HeroPortrait, portrait);
    UI_FIELD(ui::Widget, equipeImage, selectImage, dimmed, redNoti);
};
