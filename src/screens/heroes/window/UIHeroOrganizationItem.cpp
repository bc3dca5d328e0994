/*
 * Shows one party slot and turns taps on it into calls to the hero window. The window pushes the
 * hero's id, the plus mark and the closing of the options into the slot; the slot sends back its
 * index when the plus is tapped, or its hero's id for details and release. It does not change its
 * own hero on a tap, but waits for the window to push the edited party.
 */
#include "screens/heroes/window/UIHeroOrganizationItem.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/records/PlayerInformation.h"
#include "screens/heroes/HeroStage.h"
#include "screens/heroes/window/UIHeroPopup.h"
#include "widgets/ContentsLock.h"

using namespace ui::nodes;

namespace {

constexpr float SlotHeight = 184;

/// The locks of the last three slots.
constexpr std::array SlotLocks{
    E::LockType::char_slot_4, E::LockType::char_slot_5, E::LockType::char_slot_6};
// With six slots and three locks this is 3: slots 0 to 2 are open from the start, and slot 4 takes
// SlotLocks[1], which is char_slot_5.
constexpr int FirstLockedSlot = PlayerInformation::PresetSlots - std::ssize(SlotLocks);

} // namespace

Node UIHeroOrganizationItem::Layout()
{
    const Node slot = Stack({.height = SlotHeight}, HeroOnPlinth(figure, plinth, FigureScale),
        Button(interactableButton, theme::Bare, Node{}, UI_CLICK(OnClick_Interactable)).Fill(),
        Button(equipImage, theme::Bare,
            Image("UI/plus").Size(60).At(Anchor::Center, {0, 12}).Animated(Motion::Bob),
            UI_CLICK(OnClick_Equip))
            .Fill()
            .Hidden(),
        Options());
    return index < FirstLockedSlot
        ? slot
        : Locked(SlotLocks[static_cast<std::size_t>(index - FirstLockedSlot)], slot);
}

Node UIHeroOrganizationItem::Options()
{
    // The bare button fills the slot behind the two icon buttons, so a tap beside them closes the
    // options.
    return Stack(Button(theme::Bare, Node{}, UI_CLICK(OnClick_Options)).Fill(),
        Column({.style = theme::Glass, .pad = 8, .gap = 6},
            IconButton(theme::Blue.Small(), "UI/search", UI_CLICK(OnClick_Information)),
            IconButton(theme::Red.Small(), "UI/minus", UI_CLICK(OnClick_Release)))
            .At(Anchor::Top))
        .Fill()
        .Hidden()
        .As(optionsRoot);
}

UIHeroPopup& UIHeroOrganizationItem::Window() const
{
    return *GetObject().GetComponentInParent<UIHeroPopup>();
}

void UIHeroOrganizationItem::SetCharacterId(const std::string& id)
{
    // exchange() stores the new id and returns the old one. The window pushes the whole party
    // after each edit, and this return keeps the heroes who stayed put from popping in and
    // cheering again.
    if (std::exchange(characterId, id) == id)
        return;
    const auto* row = DataManager::GetData<CharacterListInformation>(id);
    ShowOnPlinth(*figure, *plinth, row);
    // An emptied slot, or one filled while another tab is open, changes without the cheer.
    if (row && Window().GetOpenedOrganization()) {
        figure->PopIn();
        Cheer(*figure);
    }
}

void UIHeroOrganizationItem::SetEquip(bool enable)
{
    equipImage->SetActive(enable);
}

void UIHeroOrganizationItem::HideOptions()
{
    optionsRoot->SetActive(false);
}

void UIHeroOrganizationItem::OnClick_Interactable()
{
    if (!Window().GetOpenedOrganization())
        Window().GotoTab(UIHeroPopup::PartyTab);
    // This hides the options of every slot, including this one, so it must come before the slot
    // opens its own. An empty slot then stays closed.
    Window().DisableSelectButton();
    optionsRoot->SetActive(!characterId.empty());
}

void UIHeroOrganizationItem::OnClick_Equip()
{
    PlayClickSound();
    Window().EquipCharacter(index);
}

void UIHeroOrganizationItem::OnClick_Options()
{
    PlayClickSound();
    HideOptions();
}

void UIHeroOrganizationItem::OnClick_Information()
{
    PlayClickSound();
    Window().OpenGrowthPopup(characterId);
}

void UIHeroOrganizationItem::OnClick_Release()
{
    PlayClickSound();
    Window().ReleaseCharacter(characterId);
}
