/*
 * Declares the page whose controls Initialize fills from the stored settings and whose handlers
 * write each choice back.
 */
#pragma once

#include "core/types/E.h"
#include "core/ui/UITabGroup.h"

class UIDropDown;
class UISlideButton;

/// Sound, language, shake, power saving and reminders. They are the device's, whoever signs in.
class GameOptionPage : public Page {
public:
    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node ShakeButtons();
    // Marks the button of the stored level, on Initialize and after each choice.
    void ShowShakePower();

    void OnSlide_Volume();
    void OnClick_BGM();
    void OnClick_EffectSound();
    void OnClick_AutoDarkMode();
    void OnClick_Notify();
    void OnClick_CameraShakePower(int power);

    UI_FIELD(ui::Slider, volumeSlider);
    UI_FIELD(UISlideButton, bgmSlide, effectSoundSlide, autoDarkModeSlide, notifySlide);
    UI_FIELD(UIDropDown, selectDropdown);
    // Indexed by shake level, so the buttons must be built in that order.
    UI_ARRAY(ui::Button, cameraShakePowerButtons);
};
