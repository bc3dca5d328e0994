#pragma once

#include "screens/heroes/window/HeroCard.h"

struct CharacterInformation;

/// A read-only card of a hero with level and stars, whoever owns the hero.
class UIHeroLevelInformationItem : public HeroCard {
public:
    /// With `marksParty` it ticks a hero who is in the signed-in player's current preset.
    explicit UIHeroLevelInformationItem(float side = DefaultSide, bool marksParty = false)
        : HeroCard(side), marksParty(marksParty)
    {
    }

    void Initialize(const std::string& heroId, const CharacterInformation& information);

protected:
    ui::Node Layout() override;

private:
    bool marksParty;

    UI_FIELD(ui::Widget, equipeIcon);
};
