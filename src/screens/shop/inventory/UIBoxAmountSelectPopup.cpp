/*
 * Lets the player pick a number of boxes with a slider or with plus and minus buttons, then hands
 * over to the reward popup. Every change of the amount goes through `Select`, which clamps it and
 * updates the slider, the text and the buttons together. The close callback is only stored here
 * and passed on, so it runs when the reward popup closes, and not when this one is dismissed
 * without opening anything.
 */
#include "screens/shop/inventory/UIBoxAmountSelectPopup.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "engine/base/Settings.h"
#include "player/rules/BoxOpening.h"
#include "player/rules/Items.h"
#include "screens/shop/inventory/UIBoxRewardPopup.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

namespace {

// Remembers this popup's check box apart from the reward popup's own setting, which is written
// only on decision.
constexpr std::string_view UseSequenceKey = "BoxAmountSelect_UseSequence";

} // namespace

void UIBoxAmountSelectPopup::Open(const std::string& boxId, std::function<void()> closeAction)
{
    if (auto* popup = UIManager::OpenNew<UIBoxAmountSelectPopup>())
        popup->Initialize(boxId, std::move(closeAction));
}

Node UIBoxAmountSelectPopup::Layout()
{
    return DialogFrame(Label(nameText, theme::Title), {},
        {Row({.style = theme::Well, .pad = 20, .gap = 20}, Embed(item, 148.f),
             Label(descText, theme::Body).Grow()),
            Label(useAmountText, theme::Heading.Centered()),
            Row({.gap = 16},
                IconButton(theme::Blue, "UI/minus", UI_CLICK(OnClick_PlusMinus, true))
                    .As(minusButton),
                Slider(slider, UI_CLICK(OnSlider_SetSelectAmount)).Grow(),
                IconButton(theme::Blue, "UI/plus", UI_CLICK(OnClick_PlusMinus, false))
                    .As(plusButton)),
            Row({.pad = {0, 12, 0, 0}, .gap = theme::Gap},
                CheckBox(
                    useSequence, Loc("ui_text_box_use_sequence"), UI_CLICK(OnClick_UseSequence)),
                Spacer(),
                Button(decisionButton, theme::Yellow, Loc("ui_text_box_open"),
                    UI_CLICK(OnClick_Decision))
                    .Width(240))});
}

void UIBoxAmountSelectPopup::Initialize(const std::string& boxId, std::function<void()> closeAction)
{
    boxIndex = boxId;
    onCloseAction = std::move(closeAction);

    const auto& box = DataManager::Require<ItemInformation>(boxIndex);
    nameText->SetText(Loc(box.item_name_locale_id));
    descText->SetText(Loc(box.item_desc_locale_id));
    item->InitializeCounted(Utility::GetItemStruct(box, Inventory::Utility::GetBoxCount(boxIndex)));
    useSequence->SetChecked(Settings::Current().GetInt(UseSequenceKey) == 1);
    // The limit must be known before `Select` runs, since `Select` clamps against it. The popup
    // starts at the most that can be opened.
    maxAmount = Inventory::Utility::GetMaxOpenCount(boxIndex);
    slider->SetRange(0, static_cast<float>(maxAmount));
    Select(maxAmount);
}

// The one place that writes `selectCount`. With a `maxAmount` of 10, a wanted 11 becomes 10 and
// turns plus off, while 0 turns off minus and the open button. `maxAmount` must not be negative,
// or the bounds of `std::clamp` would be reversed.
void UIBoxAmountSelectPopup::Select(int wanted)
{
    selectCount = std::clamp(wanted, 0, maxAmount);
    slider->SetValue(static_cast<float>(selectCount));
    useAmountText->SetText(Loc("ui_box_use_amount_format", selectCount, maxAmount));
    minusButton->SetState(selectCount > 0);
    plusButton->SetState(selectCount < maxAmount);
    decisionButton->SetState(selectCount > 0);
}

void UIBoxAmountSelectPopup::OnClick_UseSequence()
{
    PlayClickSound();
    Settings::Current().SetInt(UseSequenceKey, useSequence->IsChecked() ? 1 : 0);
}

void UIBoxAmountSelectPopup::OnClick_PlusMinus(bool isMinus)
{
    PlayClickSound();
    Select(selectCount + (isMinus ? -1 : 1));
}

void UIBoxAmountSelectPopup::OnSlider_SetSelectAmount()
{
    // The cast drops the fraction, so a handle dragged to 3.9 counts as 3, and `Select` writes the
    // whole number back to the slider.
    Select(static_cast<int>(slider->GetValue()));
}

void UIBoxAmountSelectPopup::OnClick_Decision()
{
    PlayClickSound();
    // Repeats the rule behind the button's state, so that a count of zero never reaches the reward
    // popup.
    if (selectCount <= 0)
        return;
    // Comes before `Open`, because the reward popup reads this setting once, while it initializes.
    UIBoxRewardPopup::SetOpensInSequence(useSequence->IsChecked());
    UIBoxRewardPopup::Open(boxIndex, selectCount, onCloseAction);
    Close();
}
