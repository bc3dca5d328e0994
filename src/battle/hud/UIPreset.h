#pragma once

#include "core/ui/BaseUI.h"

/// Switches to another of the saved parties, which restarts the stage. Presets count from 1.
class UIPreset final : public BaseUI {
public:
    void Initialize() override;
    void Open();
    /// Asks first.
    void Select(int index);
    void Close();

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    void ShowCurrentPreset();
    void SwitchTo(int index);

    UI_FIELD(ui::Button, currentPresetButton);
    UI_FIELD(ui::Label, currentPresetText);
    UI_FIELD(ui::Widget, selectGroup);
    UI_ARRAY(ui::Button, selectPresetButtons);
    UI_ARRAY(ui::Label, presetIndexTexts);
};
