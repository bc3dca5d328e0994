/*
 * Shows a hero's skills as a row of buttons with one shared card above them. Refresh sets icons,
 * visibility and locks for a hero, then RefreshCard brings the card and the selection marks in
 * line with the open flag and the last clicked index. A click changes only those two values and
 * calls RefreshCard again, so the buttons themselves are not rebuilt.
 */
#include "screens/heroes/growth/UIHeroSkillPanel.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/HeroGrowth.h"
#include "player/rules/QuestUtility.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

namespace {

using Nav = E::TutorialNavigationType;

constexpr float ButtonSide = 88;
constexpr float TailHeight = 16;
/// What one look at a skill counts toward its guide quest.
constexpr int GuideCountOfALook = 2;

// The party passive's icon follows the job, as its effect does; melee and ranged share one. Other
// slots build the name from their skill key, such as "ui_icon_skill_passive_1". An unlisted job
// gets an empty sprite.
Sprite IconOf(const CharacterListInformation& hero, SkillSlot slot)
{
    const auto growth = [](const std::string& name) {
        return Utility::GetSprite(E::AtlasType::Growth, name);
    };
    if (!slot.IsPartyPassive())
        return growth("ui_icon_skill_" + slot.SkillId(hero.index));
    switch (hero.job) {
    case E::Job::tanker:
        return growth("ui_icon_ability_passive_6");
    case E::Job::melee:
    case E::Job::ranged:
        return growth("ui_icon_ability_passive_2");
    case E::Job::supporter:
        return growth("ui_icon_ability_passive_5");
    default:
        return {};
    }
}

} // namespace

Node UIHeroSkillPanel::Layout()
{
    return Stack(Embed(skillInformation)
                     .Width(680)
                     .Outside(Anchor::Top, {0, -TailHeight})
                     .Untouchable()
                     .Hidden(),
        Row({.gap = 10, .justify = Justify::Center},
            Each(SkillSlot::Count, [this](int index) { return SkillButton(index); })));
}

// Fills the same position in each of the button, icon, lock and mark arrays, so one index
// addresses all parts of a slot. Only the first button carries the tutorial pointer.
Node UIHeroSkillPanel::SkillButton(int index)
{
    return Button(skillButtons, theme::Bare, Image(skillIcons).Size(ButtonSide),
        UI_CLICK(OnClick_Skill, index))
        .Children({Stack({.style = theme::Cover}, Image("UI/lock").Size(40).At(Anchor::Center))
                       .Fill()
                       .As(skillLockGOs),
            Stack({.style = theme::Selection}, Image("UI/tail").Outside(Anchor::Top))
                .Fill()
                .As(skillInformationBottomGO),
            index == 0 ? TutorialPointer({Nav::check_skill_1}).As(skillTutorial) : Node{}});
}

void UIHeroSkillPanel::Refresh(const std::string& heroId)
{
    // The exchange stores the new id and hands back the old one, so the card closes only when the
    // hero really changes. After a star-up of the same hero it stays open and is filled again.
    if (std::exchange(characterIndex, heroId) != heroId)
        isSkillInformationOpen = false;

    const auto& hero = DataManager::Require<CharacterListInformation>(heroId);
    const int grade = Hero::Utility::GetProgress(heroId).grade;
    for (int index = 0; index < SkillSlot::Count; ++index) {
        const SkillSlot slot{index};
        // Heroes of normal rarity have no passives on show, just the first two buttons.
        skillButtons[index]->SetActive(!slot.IsPassive() || hero.rarity != E::Rarity::normal);
        skillIcons[index]->SetSprite(IconOf(hero, slot));
        // With 3 stars, index 4 needs 3 and is open, while index 5 needs 4 and is locked. The
        // first two slots need 0.
        skillLockGOs[index]->SetActive(grade < slot.Grade());
    }
    skillTutorial->SetActive(heroId == "1");
    // Must come after the loop, because the card reads its lock state from the lock widgets set
    // there.
    RefreshCard();
}

void UIHeroSkillPanel::RefreshCard()
{
    for (int index = 0; index < SkillSlot::Count; ++index) {
        skillInformationBottomGO[index]->SetActive(
            isSkillInformationOpen && index == lastClickSkillIndex);
    }
    skillInformation->SetActive(isSkillInformationOpen);
    if (isSkillInformationOpen) {
        skillInformation->Initialize(DataManager::Require<CharacterListInformation>(characterIndex),
            {lastClickSkillIndex}, skillLockGOs[lastClickSkillIndex]->IsActiveSelf());
    }
}

void UIHeroSkillPanel::OnClick_Skill(int index)
{
    PlayClickSound();
    // Compares with the previous index, so it has to run before that is overwritten. Clicking 2
    // while 0 is open moves the card to 2; clicking 2 again closes it.
    isSkillInformationOpen = index != lastClickSkillIndex || !isSkillInformationOpen;
    lastClickSkillIndex = index;
    RefreshCard();
    Quest::Utility::GuideTracking(E::QuestClearType::check_skill, GuideCountOfALook);
    TutorialManager::Instance().Tracking(E::QuestClearType::check_skill, Nav::check_skill_1);
}
