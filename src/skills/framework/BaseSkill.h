#pragma once

#include "skills/framework/SkillParameters.h"
#include "skills/framework/SkillVerbs.h"

struct CharacterSkillInformation;

/// What both of a hero's skills are made of: a row of numbers, a range circle and the verbs.
/// A kit reads its numbers in `ReadParameters` and does its work in `Cast`.
class BaseSkill : public SkillVerbs {
public:
    /// The row whose key is the hero's, behind "enhance_" for an enhance skill.
    const CharacterSkillInformation& GetSkillData() const;
    const SkillParameters& Parameters() const { return skill_json; }
    /// Whether a cast is running.
    bool GetActive() const { return isActive; }

protected:
    BaseSkill(Component& component, E::SkillCategory category);
    ~BaseSkill() = default;

    /// Runs each time the hero takes the field.
    virtual void ReadParameters(SkillParameters& row) = 0;
    virtual void Cast() = 0;
    /// Whether it waits for an enemy inside its range circle.
    virtual bool NeedsTarget() const { return true; }

    void SetRange(float radius);
    /// Ends the cast.
    void Deactivate() { isActive = false; }

    /// Takes on the owner, makes the range circle and has the kit read its row.
    void Allocate(BaseCharacter& hero);
    void RemoveRangeChecker();
    /// Shows the flourish at the hero's feet, and casts.
    void BeginCast(std::string_view invokeEffect);

    bool isActive = false;

private:
    E::SkillCategory skillCategory;
    SkillParameters skill_json;
};
