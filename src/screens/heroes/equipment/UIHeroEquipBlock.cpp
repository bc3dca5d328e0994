/*
 * Builds a button for each equipment slot, with one more to take everything off and one to wear
 * the best. Refresh stores the hero's id, and the click handlers act on that id, so it has to run
 * before the first click. After gear has changed, the path back leads through the parent popup:
 * ShowChange calls its EquipRefresh, which calls Refresh here again.
 */
#include "screens/heroes/equipment/UIHeroEquipBlock.h"

#include "battle/managers/InGameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/rules/EquipWear.h"
#include "screens/heroes/equipment/UIEquipGrowthPopup.h"
#include "screens/heroes/equipment/UIEquipSlotItem.h"
#include "screens/heroes/growth/UIHeroGrowthPopup.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;
using namespace Equip::Utility;

namespace {

using Nav = E::TutorialNavigationType;

constexpr float SlotSide = 92;
constexpr float ButtonHeight = 76;

} // namespace

Node UIHeroEquipBlock::Layout()
{
    const Node autoButtons = Grid(2, {.gap = 8},
        Button(equipementAutoReleaseButton, theme::Red.Small(), Loc("ui_text_equip_release_all"),
            UI_CLICK(OnClick_EquipeAutoRelease))
            .Height(ButtonHeight),
        Button(equipementAutoEquipeButton, theme::Orange.Small(), Loc("ui_text_equip_auto"),
            UI_CLICK(OnClick_EquipementAutoEquipe))
            .Height(ButtonHeight));
    // Equipment won before the guide opens wearing can be worn at once; the guide's lock only
    // keeps the slots' red marks away.
    return Row({.gap = 8}, Each(SlotCount, [this](int slot) { return SlotButton(slot); }),
        autoButtons.Grow());
}

// The slot number is cast straight to E::EquipType, here as in Refresh and in the click handler,
// so the enum's values have to match 0 to SlotCount - 1.
Node UIHeroEquipBlock::SlotButton(int slot)
{
    return Button(equipedList, theme::Bare, Embed(slots, static_cast<E::EquipType>(slot), SlotSide),
        UI_CLICK(OnClick_Equipement, slot))
        .Children({RedDot().As(equipNotis), TutorialPointer().As(equipTutorials)});
}

void UIHeroEquipBlock::Refresh(const std::string& heroId)
{
    characterIndex = heroId;
    // Each search names one slot or none. An empty result equals no type in the loop below, so
    // then no slot gets that step.
    const std::optional<E::EquipType> slotToWear = FindSlotToWear(heroId);
    const std::optional<E::EquipType> slotToLevel = FindSlotToLevel(heroId);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto type = static_cast<E::EquipType>(slot);
        slots[slot]->Initialize(heroId);
        equipNotis[slot]->SetActive(HasUpgradeNotice(heroId, type));

        // Built anew for each slot and handed over even when empty, so that a step meant for the
        // previous hero isn't kept. One slot can get both steps, wearing first.
        UITutorial::Steps steps;
        if (type == slotToWear)
            steps.push_back(Nav::equip_wear);
        if (type == slotToLevel)
            steps.push_back(Nav::can_equip_level_up);
        equipTutorials[slot]->SetSteps(std::move(steps));
    }
    equipementAutoReleaseButton->SetState(WearsAny(heroId));
    equipementAutoEquipeButton->SetState(CanWearBetter(heroId));
}

void UIHeroEquipBlock::OnClick_Equipement(int slot)
{
    PlayClickSound();
    // A hero who isn't owned has no record; the click is heard, but no tutorial step is tracked
    // and no popup opens.
    if (!PlayerUtil::GetPlayerCharacter().GetCharacterInformation(characterIndex))
        return;
    TutorialManager::Instance().Tracking(E::QuestClearType::equip_wear, Nav::equip_wear);
    TutorialManager::Instance().Tracking(E::QuestClearType::equip_lv_up, Nav::can_equip_level_up);
    UIEquipGrowthPopup::Open(characterIndex, static_cast<E::EquipType>(slot));
}

void UIHeroEquipBlock::OnClick_EquipeAutoRelease()
{
    SoundManager::Instance().PlayOneShot("UI_button_GearEquip");
    if (!WearsAny(characterIndex))
        return;
    ReleaseAll(characterIndex);
    ShowChange();
}

void UIHeroEquipBlock::OnClick_EquipementAutoEquipe()
{
    SoundManager::Instance().PlayOneShot("UI_button_GearEquip");
    WearBest(characterIndex);
    // A hero who still wears nothing after the attempt gets no show.
    if (WearsAny(characterIndex))
        ShowChange();
}

void UIHeroEquipBlock::ShowChange()
{
    InGameManager::Instance().OpenCombatPowerUp();
    // Refreshing comes before the punch, so the slots already show the new gear when they move.
    // Without such a parent only the display of the slots' punch and the combat power is left.
    if (auto* popup = GetObject().GetComponentInParent<UIHeroGrowthPopup>())
        popup->EquipRefresh();
    for (const Ref<UIEquipSlotItem>& slot : slots)
        slot->Punch(0.12f);
}
