#pragma once

#include "engine/ui/View.h"

struct CharacterListInformation;

/// One of a hero's seven skills: the active one, the enhance skill, and a passive for each of the
/// first five stars.
struct SkillSlot {
    static constexpr int Count = 7;

    /// Its Character_skill key.
    std::string SkillId(const std::string& heroId) const;
    /// The stars that open it.
    int Grade() const { return std::max(0, index - 1); }
    bool IsPassive() const { return Grade() > 0; }
    /// The last passive strengthens the party, in a way that depends on the hero's job.
    bool IsPartyPassive() const { return index == Count - 1; }

    int index = 0;
};

/// The card that tells what a skill does, when it fires and what unlocks it.
class UIHeroSkillInformationItem : public ui::View {
public:
    void Initialize(const CharacterListInformation& hero, SkillSlot slot, bool isLock);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Label, nameText, descText, coolTimeText, lockText);
    UI_FIELD(ui::Widget, coolTimeGo, lockGO);
};
