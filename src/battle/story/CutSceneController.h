#pragma once

#include "core/ui/BaseUI.h"

/// The picture story of a player's first visit: a pile of pages, each of which slides away to
/// uncover the next. Its end, or the skip button, leads to the battle.
class CutSceneController final : public BaseUI {
public:
    static constexpr int PageCount = 7;

    void OnClick_Next();
    void OnClick_Skip();

    void OnEnable() override;

protected:
    ui::Node Layout() override;
    void Paint(Painter& painter) const override;

private:
    ui::Node PageNode(int page);
    void ShowPage();
    Routine CoShowNextButton();

    int currentImageIndex = 0;

    UI_FIELD(ui::Button, skipButton, nextButton);
    UI_FIELD(ui::Label, text);
    UI_ARRAY(ui::Widget, images, dots);
    UI_ARRAY(ui::Image, pictures);
};
