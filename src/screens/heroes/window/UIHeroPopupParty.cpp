// The party tab of the hero window.

#include "battle/managers/CharacterManager.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "core/scene/SceneManager.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/UIAlertPopup.h"
#include "core/ui/UIFade.h"
#include "core/util/ExtensionContainer.h"
#include "player/rules/HeroUtility.h"
#include "screens/heroes/window/UIHeroOrganizationItem.h"
#include "screens/heroes/window/UIHeroPopup.h"
#include "screens/main/menu/UIMainMenu.h"
#include "widgets/UINotiPopup.h"
#include "widgets/tutorial/TutorialManager.h"

using namespace ui::nodes;

namespace {

using Goal = E::QuestClearType;
using Nav = E::TutorialNavigationType;

// Does nothing when Find() returns no menu.
void CloseAllPopups()
{
    if (UIMainMenu* menu = UIMainMenu::Find())
        menu->AllPopupClose();
}

} // namespace

void UIHeroPopup::RefreshParty()
{
    // Slots() is walked in slot order, so its entry n goes to plinth n. Slots whose id has not
    // changed return early, which lets the whole party be pushed after each edit.
    for (int slot = 0; const std::string& id : party.Slots())
        organizationItems[slot++]->SetCharacterId(id);
    equipCharacterAmountText->SetText(
        Format("{0}/{1}", party.Count(), Hero::Utility::GetOpenSlotCount()));
    combatPowerText->SetText(ExtensionContainer::ToShortString(party.CombatPower()));
    saveButton->SetState(party.IsChanged());
}

void UIHeroPopup::OnPartyEdited()
{
    // Clears the selection first, so callers must be done with selectCharacterId by now.
    DisableSelectButton();
    RefreshParty();
    combatPowerText->Punch();
    // The roster is sorted with the party's slots as input, so an edit calls for a new sort and
    // not just a refill.
    Sorting();
}

void UIHeroPopup::SelectForParty(const std::string& characterId)
{
    selectCharacterId = characterId;
    // A plus appears where three things hold: the hero can join, the party has room, and the slot
    // is free. The first two are the same for each slot, so they are tested once.
    const bool invites = party.CanJoin(characterId) && party.HasRoom();
    for (int slot = 0; slot < organizationItems.Count(); ++slot) {
        organizationItems[slot]->HideOptions();
        organizationItems[slot]->SetEquip(invites && party.IsFree(slot));
    }
    // Cards learn whether their buttons are open from IsSelected() while being bound, so a changed
    // selection shows only after this refill.
    RefreshCards();
}

void UIHeroPopup::DisableSelectButton()
{
    // An empty id stands for nobody, so one path both opens and closes the buttons.
    SelectForParty({});
}

void UIHeroPopup::EquipCharacter(int slotIndex)
{
    // slotIndex is a plinth's own index, or FirstFreeSlot when the call comes from a card.
    const PartyDraft::Placing placing = party.Place(selectCharacterId, slotIndex);
    if (placing == PartyDraft::Placing::PartyFull)
        UINotiPopup::Open(Utility::ToText("noti_organization_full_party"));
    // Of the refusals only a full party is explained to the player; the others end here without a
    // message.
    if (placing != PartyDraft::Placing::Placed)
        return;

    TutorialManager& tutorial = TutorialManager::Instance();
    // Both comparisons must run before OnPartyEdited(), which empties selectCharacterId.
    tutorial.Tracking(Goal::char_register_1, Nav::organization, selectCharacterId == "1");
    tutorial.Tracking(Goal::char_register_2, Nav::organization, selectCharacterId == "2");
    OnPartyEdited();
}

void UIHeroPopup::ReleaseCharacter(const std::string& characterId)
{
    // characterId may refer to the slot's own member, which OnPartyEdited() overwrites through
    // RefreshParty(), so it must not be read after that call.
    if (party.Release(characterId))
        OnPartyEdited();
    else
        UINotiPopup::Open(Utility::ToText("noti_zero_hero"));
}

void UIHeroPopup::OnClick_AutoOrganization()
{
    PlayClickSound();
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.Tracking(Goal::use_auto_register, Nav::auto_register);
    party.FillAutomatically();
    // It has chosen and placed these heroes for the player, so only the save is left to point at.
    if (party.Contains("1")) {
        tutorial.Complete({Goal::char_register_1, Nav::char_register_1});
        tutorial.Complete({Goal::char_register_1, Nav::organization});
    }
    if (party.Contains("2")) {
        tutorial.Complete({Goal::char_register_2, Nav::char_register_2});
        tutorial.Complete({Goal::char_register_2, Nav::organization});
    }
    // Refreshes without asking whether the automatic filling changed anything; the save button's
    // state shows that.
    OnPartyEdited();
}

void UIHeroPopup::OnClick_Save()
{
    PlayClickSound();
    // Close() and OnTabChanged() come here with a changed draft, so this notice answers a tap on
    // the save button.
    if (!party.IsChanged()) {
        UINotiPopup::Open(Utility::ToText("noti_unchanged_party"));
        return;
    }
    // Wraps a member function as a callback that holds a Ref to the window and does nothing if the
    // window is gone when the answer comes.
    const auto whileOpen = [window = Ref<UIHeroPopup>(this)](void (UIHeroPopup::*answer)()) {
        return [window, answer] {
            if (window)
                (window.Get()->*answer)();
        };
    };
    UIAlertPopup::Open()
        .SetText(Loc("ui_alert_organization_save_title"), Loc("ui_alert_organization_save_main"),
            Loc("ui_alert_yes"), Loc("ui_alert_no"))
        .SetConfirmAction(whileOpen(&UIHeroPopup::SaveParty))
        .SetCancelAction(whileOpen(&UIHeroPopup::DiscardParty));
}

void UIHeroPopup::SaveParty()
{
    switch (party.Store()) {
    // Leaves the window open, so the player can still put a hero in the party.
    case PartyDraft::Storing::Empty:
        UINotiPopup::Open(Utility::ToText("noti_zero_hero"));
        return;
    case PartyDraft::Storing::StoredAndEventDue:
        CloseAllPopups();
        // Captures nothing, because the popups have been told to close and the scene loads after
        // the fade.
        UIFade::FadeIn([] { SceneManager::Instance().LoadSceneStandard(SceneName::Event); },
            UIFade::Over::Everything);
        return;
    case PartyDraft::Storing::Unchanged:
        CloseAllPopups();
        UINotiPopup::Open(Utility::ToText("noti_unchanged_party"));
        break;
    case PartyDraft::Storing::Stored:
        // The characters are set up from the stored preset before the stage restarts, so that it
        // starts with the new party.
        CharacterManager::Instance().SetupCharacterByPreset();
        CloseAllPopups();
        StageManager::Instance().GetStageController().ReStartStage();
        break;
    }
    // Reached after Unchanged and Stored; the other two results have returned. It uses no members,
    // as the window may already be closing.
    TutorialManager::Instance().Tracking(Goal::char_register_1, Nav::preset_save);
    TutorialManager::Instance().Tracking(Goal::char_register_2, Nav::preset_save);
}

void UIHeroPopup::DiscardParty()
{
    // The reset must come first: Close() asks about a changed draft, so closing with the edits
    // still in place would bring the question back.
    party.Reset();
    CloseAllPopups();
}
