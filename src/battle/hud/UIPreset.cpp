/*
 * Shows the current preset's number on a button that opens a row of choices. Picking one asks for
 * confirmation first, because switching restarts the stage. The number and the highlighted choice
 * are both drawn from last_preset_index in the player's record, so a switch changes that index
 * before it redraws.
 */
#include "battle/hud/UIPreset.h"

#include "battle/BattleEvents.h"
#include "battle/hud/UIFortessHpBar.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "core/ui/Kit.h"
#include "core/ui/UIAlertPopup.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

using namespace ui::nodes;

namespace {

constexpr Color UnchosenNumber = Color::Hex(0xb2c5e9);

} // namespace

Node UIPreset::Layout()
{
    const auto presetButton = [this](int slot) {
        // Presets are numbered from 1 and the button arrays from 0, so the first button selects
        // preset 1.
        const int index = slot + 1;
        return Button(theme::Gray.Small(),
            Label(presetIndexTexts, std::to_string(index), theme::Heading), UI_CLICK(Select, index))
            .Size(60)
            .As(selectPresetButtons);
    };
    // The offset is built on the health bar's Top, so the preset button stays one gap above that
    // bar if it is moved.
    return Column({.gap = 8, .align = Align::Start},
        Row({.style = theme::Glass, .pad = 8, .gap = 8},
            Each(PlayerInformation::PresetCount, presetButton),
            IconButton(theme::Red.Small(), "UI/close", UI_CLICK(Close)).Size(60))
            .Pivot(Anchor::BottomLeft)
            .As(selectGroup)
            .Hidden(),
        Button(currentPresetButton, theme::GlassButton,
            Row({.gap = 4}, Image("Lobby/ui_icon_hero").Size(40),
                Label(currentPresetText, theme::Heading)),
            UI_CLICK(Open))
            .Size(92, 60))
        .At(Anchor::BottomLeft, {theme::Margin, -UIFortessHpBar::Top - theme::Gap});
}

void UIPreset::Awake()
{
    BaseUI::Awake();
    // The hero window can change the preset too.
    BattleEvents::Instance().heroJoined.Subscribe(
        this, [this](BaseCharacter&) { ShowCurrentPreset(); });
}

void UIPreset::Initialize()
{
    ShowCurrentPreset();
    // Hides the row directly, since Close would also play a click.
    selectGroup->SetActive(false);
}

void UIPreset::ShowCurrentPreset()
{
    const int current = PlayerUtil::GetPlayerInformation().last_preset_index;
    currentPresetText->SetText(std::to_string(current));
    for (int slot = 0; slot < selectPresetButtons.Count(); ++slot) {
        const bool isChosen = slot + 1 == current;
        selectPresetButtons[slot]->SetButtonStyle((isChosen ? theme::Blue : theme::Gray).Small());
        presetIndexTexts[slot]->SetColor(isChosen ? theme::color::Text : UnchosenNumber);
    }
}

void UIPreset::Open()
{
    PlayClickSound();
    // Redrawn on each opening, so the highlight is right even if the index changed while the row
    // was closed.
    ShowCurrentPreset();
    selectGroup->SetActive(true);
    selectGroup->PopIn();
}

void UIPreset::Close()
{
    PlayClickSound();
    selectGroup->SetActive(false);
}

void UIPreset::Select(int index)
{
    // Nothing changes until the player confirms. Either answer ends in Close, so the row of
    // choices does not stay open behind the popup.
    UIAlertPopup::Open()
        .SetText(Loc("ui_noti_preset_change_title"), Loc("ui_noti_preset_change_desc"),
            Loc("ui_alert_yes"), Loc("ui_alert_no"))
        .SetConfirmAction([this, index] { SwitchTo(index); })
        .SetCancelAction([this] { Close(); })
        .Active();
}

void UIPreset::SwitchTo(int index)
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    // An empty preset is first filled with the party in use, so that the restart does not begin
    // with no heroes. This comes before the index changes, while it still names the preset being
    // left: going from 1 to an empty 3 writes the current party into 3 and then makes 3 current.
    if (player.CheckPresetEmpty(index))
        player.UpdatePreset(index, player.GetCurrentPreset());
    player.last_preset_index = index;
    ShowCurrentPreset();
    // The party is set up in a callback given to the restart, not here, which leaves its timing to
    // the stage controller. The index is already the new one by then.
    StageManager::Instance().GetStageController().ReStartStage(
        [] { CharacterManager::Instance().SetupCharacterByPreset(); });
    Close();
}
