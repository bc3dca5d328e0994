/*
 * Fills the card for one skill slot and maps slots to rows of the skill table. SkillSlot turns a
 * position in the row into a key and a star requirement; Initialize looks up that row and sets
 * name, description, condition and lock from it. The caller decides whether the slot is locked.
 */
#include "screens/heroes/growth/UIHeroSkillInformationItem.h"

#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/HeroStats.h"

using namespace ui::nodes;

namespace {

// The party passive has one row for all heroes, so its text takes the stat's name and the value as
// arguments. A supporter names hp, a tanker def, and any other job atk.
std::string PartyPassiveText(
    const std::string& key, const CharacterListInformation& hero, SkillSlot slot)
{
    const E::StatType stat = hero.job == E::Job::supporter ? E::StatType::hp
        : hero.job == E::Job::tanker                       ? E::StatType::def
                                                           : E::StatType::atk;
    return Utility::ToText(key, Utility::ToText(Format("text_{0}", stat)),
        HeroPassives::Value(hero, slot.Grade(), HeroPassives::PartyNumber));
}

} // namespace

// Index 0 is the hero's own id and 1 is that id behind "enhance_". Indices 2 to 6 give "passive_1"
// to "passive_5", which don't contain the hero's id, so heroes share those rows.
std::string SkillSlot::SkillId(const std::string& heroId) const
{
    if (IsPassive())
        return Format("passive_{0}", Grade());
    return index == 0 ? heroId : "enhance_" + heroId;
}

Node UIHeroSkillInformationItem::Layout()
{
    return Column({.style = theme::Bubble, .pad = {24, 16}, .gap = 8},
        Row({.gap = theme::Gap}, Label(nameText, theme::Speech.Sized(30)).Grow(),
            Row({.style = theme::Pill, .gap = 6}, Image("UI/clock").Size(26),
                Label(coolTimeText, theme::Small))
                .As(coolTimeGo),
            Row({.style = theme::Tag, .pad = {16, 6}, .gap = 6}, Image("UI/lock").Size(26),
                Label(lockText, theme::Small))
                .As(lockGO)),
        Label(descText, theme::Speech));
}

void UIHeroSkillInformationItem::Initialize(
    const CharacterListInformation& hero, SkillSlot slot, bool isLock)
{
    const auto& skill = DataManager::Require<CharacterSkillInformation>(slot.SkillId(hero.index));
    nameText->SetText(Loc(skill.name_loc_id));
    descText->SetText(slot.IsPartyPassive() ? PartyPassiveText(skill.desc_loc_id, hero, slot)
                                            : Utility::ToText(skill.desc_loc_id));

    // A condition of 0 hides the pill, though its text is still set.
    coolTimeGo->SetActive(skill.condition > 0);
    coolTimeText->SetText(
        Loc(skill.category == E::SkillCategory::active ? "ui_text_skill_cool_time_desc"
                                                       : "ui_text_skill_condition_desc",
            skill.condition));
    lockGO->SetActive(isLock);
    lockText->SetText(Loc("ui_text_grade_lock_condition", slot.Grade()));
}
