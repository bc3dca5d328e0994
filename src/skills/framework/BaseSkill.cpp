/*
 * Binds a skill to its hero and starts its casts. `Allocate` has to run before the rest, since the
 * row, the range circle and the position of a cast all depend on what it sets.
 */
#include "skills/framework/BaseSkill.h"

#include "battle/heroes/BaseCharacter.h"
#include "data/DataManager.h"
#include "data/tables/HeroTables.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "skills/effects/Effects.h"
#include "skills/targeting/SkillRangeChecker.h"

using namespace Skill::Utility;

BaseSkill::BaseSkill(Component& component, E::SkillCategory category)
    : SkillVerbs(component, category == E::SkillCategory::enhance), skillCategory(category)
{
}

const CharacterSkillInformation& BaseSkill::GetSkillData() const
{
    const std::string prefix = skillCategory == E::SkillCategory::enhance ? "enhance_" : "";
    return DataManager::Require<CharacterSkillInformation>(prefix + owner->GetCharacterIndex());
}

void BaseSkill::SetRange(float radius)
{
    // `NearestTarget` goes by this number and `Targets` by the circle, so both change together.
    range = radius;
    skillRangeChecker->SetRadius(radius);
}

void BaseSkill::Allocate(BaseCharacter& hero)
{
    owner = &hero;
    isActive = false;
    skill_json = SkillParameters(GetSkillData().skill_json);

    // Initialization can happen again, and the previous circle would otherwise stay in the scene.
    RemoveRangeChecker();
    Object& circle = Templates::Current().Instantiate("SkillRangeChecker", World::SceneRoot());
    circle.Teleport(FortressPosition());
    skillRangeChecker = ComponentOf<SkillRangeChecker>(circle);
    // A kit that sets no range gets 0, not its earlier one.
    SetRange(0);

    ReadParameters(skill_json);
}

void BaseSkill::RemoveRangeChecker()
{
    if (skillRangeChecker)
        skillRangeChecker->GetObject().Destroy();
}

void BaseSkill::BeginCast(std::string_view invokeEffect)
{
    // Set before `Cast`, which may end the cast itself.
    isActive = true;
    SpawnEffect(invokeEffect, owner->Position());
    Cast();
}
