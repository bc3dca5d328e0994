/*
 * Lets the player change the device's settings, each stored as soon as it is touched. Initialize
 * copies the stored values into the controls; the handlers go the other way, storing first and
 * then telling SoundManager or redrawing the buttons. The on/off options share ShowSwitch and
 * Toggle, which must agree that a missing key means on. Language is the exception to Settings and
 * goes through Localization.
 */
#include "screens/main/options/GameOptionPage.h"

#include "battle/field/CameraController.h"
#include "core/sound/SoundManager.h"
#include "core/system/OptionKeys.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/UIDropDown.h"
#include "core/ui/UISlideButton.h"
#include "data/Tables.h"
#include "engine/base/Settings.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

using namespace ui::nodes;

namespace {

// Levels run from 0 to 3. The level also ends the key of the button's text, so one more level
// needs one more text.
constexpr int ShakeLevels = 4;

Node Option(std::string_view icon, const char* captionKey, Node control)
{
    return Row({.style = theme::Well, .grow = 1, .pad = {16, 8}, .gap = theme::Gap},
        Image(icon).Size(48), Label(Loc(captionKey), theme::Value).Grow(), std::move(control));
}

void ShowSwitch(UISlideButton& slide, std::string_view key)
{
    // A key never stored reads as 1, so the switch starts on. Any stored number other than 1 shows
    // as off.
    slide.Initialize(Settings::Current().GetInt(key, 1) == 1 ? 1 : 0);
}

/// True when it is now on.
bool Toggle(UISlideButton& slide, std::string_view key)
{
    PlayClickSound();
    // The new value is worked out from the store, not from the slide. With no key stored, the
    // first tap reads 1 and stores 0.
    const int value = Settings::Current().GetInt(key, 1) == 1 ? 0 : 1;
    Settings::Current().SetInt(key, value);
    slide.OnClick_Activate(value);
    return value == 1;
}

void ChooseLanguage(int index)
{
    // The index is the place in the drop-down list, Korean 0 and English 1, so that list must keep
    // the order of E::Language.
    Localization::Instance().SetGlobalLanguage(static_cast<E::Language>(index));
}

} // namespace

Node GameOptionPage::Layout()
{
    return Column({.gap = 8},
        Option("Lobby/ui_icon_sound", "ui_text_option_volume",
            Slider(volumeSlider, UI_CLICK(OnSlide_Volume)).Width(320)),
        Option(
            "Lobby/ui_icon_music", "ui_text_option_music", Switch(bgmSlide, UI_CLICK(OnClick_BGM))),
        Option("Growth/ui_icon_atk", "ui_text_option_effects",
            Switch(effectSoundSlide, UI_CLICK(OnClick_EffectSound))),
        Option("Lobby/ui_icon_language", "ui_text_option_language",
            DropDown(selectDropdown, {Loc("ui_text_kor"), Loc("ui_text_eng")}, ChooseLanguage)),
        Option("Growth/ui_icon_crit_dmg", "ui_text_option_shake", ShakeButtons()),
        Option("Lobby/ui_icon_power_saving", "ui_text_option_power_saving",
            Switch(autoDarkModeSlide, UI_CLICK(OnClick_AutoDarkMode))),
        Option("Lobby/ui_icon_notice", "ui_text_option_notify",
            Switch(notifySlide, UI_CLICK(OnClick_Notify))));
}

Node GameOptionPage::ShakeButtons()
{
    return Row({.gap = 6}, Each(ShakeLevels, [this](int power) {
        return Button(cameraShakePowerButtons, theme::Blue.Small(),
            Loc(Format("ui_text_option_shake_{0}", power)),
            UI_CLICK(OnClick_CameraShakePower, power))
            .Width(82);
    }));
}

void GameOptionPage::Initialize()
{
    volumeSlider->SetValue(Settings::Current().GetFloat(SoundManager::VolumeKey, 1));
    ShowSwitch(*bgmSlide, SoundManager::MusicSwitchKey);
    ShowSwitch(*effectSoundSlide, SoundManager::EffectSwitchKey);
    ShowSwitch(*autoDarkModeSlide, OptionKeys::AutoDarkMode);
    ShowSwitch(*notifySlide, OptionKeys::Notify);
    selectDropdown->SetOpen(false);
    selectDropdown->SetValue(static_cast<int>(Localization::Instance().GetGlobalLanguage()));
    ShowShakePower();
}

void GameOptionPage::ShowShakePower()
{
    const int chosen = Settings::Current().GetInt(
        CameraController::ShakePowerKey, CameraController::DefaultShakePower);
    // Redraws all the buttons so that the former choice is cleared too. A stored level outside 0
    // to 3 would mark none.
    for (int power = 0; power < ShakeLevels; ++power)
        cameraShakePowerButtons[power]->SetState(power == chosen);
}

void GameOptionPage::OnSlide_Volume()
{
    Settings::Current().SetFloat(SoundManager::VolumeKey, volumeSlider->GetValue());
    // The call takes no volume, so the new one has to be stored before it.
    SoundManager::Instance().RefreshBGMVolume();
}

void GameOptionPage::OnClick_BGM()
{
    const bool isOn = Toggle(*bgmSlide, SoundManager::MusicSwitchKey);
    SoundManager& sound = SoundManager::Instance();
    // A track that is already loaded is only paused or resumed. With none loaded, switching on
    // starts the track of the stage being played, and switching off has nothing to do.
    if (!sound.CurrentBGM().empty())
        sound.SetBGMPlaying(isOn);
    else if (isOn)
        sound.PlayBGM(
            DataManager::Require<StageInformation>(PlayerUtil::GetPlayerInformation().playing_stage)
                .bgm);
}

void GameOptionPage::OnClick_EffectSound()
{
    // Switching off also cuts the effects still sounding; switching on needs no step beyond the
    // stored value.
    if (!Toggle(*effectSoundSlide, SoundManager::EffectSwitchKey))
        SoundManager::Instance().StopEffects();
}

void GameOptionPage::OnClick_AutoDarkMode()
{
    Toggle(*autoDarkModeSlide, OptionKeys::AutoDarkMode);
}

void GameOptionPage::OnClick_Notify()
{
    Toggle(*notifySlide, OptionKeys::Notify);
}

void GameOptionPage::OnClick_CameraShakePower(int power)
{
    // The switches get this sound from Toggle, which the shake buttons do not use.
    PlayClickSound();
    Settings::Current().SetInt(CameraController::ShakePowerKey, power);
    ShowShakePower();
}
