#pragma once

#include "core/ui/BasePopup.h"
#include "core/ui/UITabGroup.h"
#include "player/rules/HeroRoster.h"
#include "player/rules/PartyDraft.h"

class UIHeroOrganizationItem;

/// The bottom menu's hero window: the party on its plinths, over a list of all heroes. On the first
/// tab a card leads to the hero's growth; on the second the cards and plinths edit the party, which
/// cannot be left behind unsaved without a question. The third tab is the artifacts'.
class UIHeroPopup : public BasePopup {
public:
    enum Tab { HeroTab, PartyTab, ArtifactTab };

    static void Open();

    void Initialize() override;
    /// Saves, and asks about an unsaved party instead of closing.
    void Close() override;

    void GotoTab(int index);
    template <class T>
    T* GetPage(int index) const
    {
        return tabGroup->GetPage<T>(index);
    }
    /// Reads the heroes from the records again.
    void CreateHeroManagementItem();
    /// Whose card the hand points at during an equipment quest; empty for nobody.
    const std::string& GetEquipQuestHero() const { return equipQuestHero; }
    bool GetOpenedOrganization() const { return tabGroup->GetCurrentTabIndex() == PartyTab; }
    bool GetIsPartyChanged() const { return party.IsChanged(); }

    // What the cards and slots ask for.
    bool IsSelected(const std::string& id) const { return id == selectCharacterId; }
    void Select(std::string id);
    void OpenGrowthPopup(const std::string& characterId);
    /// Places the selected hero.
    void EquipCharacter(int slotIndex);
    void ReleaseCharacter(const std::string& characterId);
    /// Closes the buttons of every card and slot, and forgets the selected hero.
    void DisableSelectButton();

protected:
    ui::Node Layout() override;

private:
    ui::Node PartyStage();
    ui::Node ManagementBar();
    ui::Node OrganizationBar();
    ui::Node HeroCount();

    void OnTabChanged(int index);
    void ShowTab(int index);
    void Sorting();
    void RefreshCards();
    void OnClick_Sorting();
    void OnClick_AllGradeUp();

    // The party; see UIHeroPopupParty.cpp.
    void RefreshParty();
    void SelectForParty(const std::string& characterId);
    void OnPartyEdited();
    void OnClick_AutoOrganization();
    void OnClick_Save();
    void SaveParty();
    void DiscardParty();

    PartyDraft party;
    Hero::Utility::Roster roster;
    std::string equipQuestHero;
    Hero::Utility::SortingType sortingType = Hero::Utility::SortingType::Rarity;
    /// The hero whose card has its buttons open on the party tab, or empty.
    std::string selectCharacterId;

    UI_FIELD(ui::List, managementInfiniteScroll, organizationInfiniteScroll);
    UI_FIELD(UITabGroup, tabGroup);
    UI_FIELD(ui::Widget, partyRoot, heroManagermentRoot, heroOrganizationRoot);
    UI_FIELD(ui::Widget, partyTabTutorial);
    UI_FIELD(ui::Label, equipCharacterAmountText, presetText, combatPowerText);
    UI_FIELD(ui::Button, saveButton, allGradeUpButton);
    UI_ARRAY(ui::Label, sortingText, characterAmountTexts);
    UI_ARRAY(UIHeroOrganizationItem, organizationItems);
};
