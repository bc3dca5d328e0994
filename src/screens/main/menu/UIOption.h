#pragma once

#include "core/ui/BaseUI.h"

struct InputEvent;

/// The column of buttons at the right of the battle. The first folds out a panel with the rest,
/// which a touch anywhere else folds away again.
class UIOption : public BaseUI {
public:
    void OnClick_OntionOpenClose();
    void Close() { ShowPanel(false); }

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node Panel();
    void ShowPanel(bool shown);
    void OnInput(const InputEvent& event);

    UI_FIELD(ui::Button, menuButton);
    UI_FIELD(ui::Image, optionImage);
    UI_FIELD(ui::Widget, optionBG);
};
