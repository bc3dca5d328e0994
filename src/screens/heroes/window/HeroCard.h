#pragma once

#include "engine/ui/View.h"

class UIGradeStars;

/// The square that every hero is shown on: the rarity's frame, the bust, the job's mark and, when
/// given, level and stars. A card with more on it derives from this and puts `Face()` in its
/// layout.
class HeroCard : public ui::View {
public:
    static constexpr float DefaultSide = 158;

    explicit HeroCard(float side = DefaultSide) : side(side) {}

    /// Level and stars stay hidden until they are set again.
    void ShowHero(const std::string& heroId);
    void SetLevel(int level);
    void SetGrade(int grade);

protected:
    ui::Node Layout() override { return Face(); }
    ui::Node Face();
    /// The tick that says the hero is in the party; add it to `Face()`.
    static ui::Node PartyMark();

    UI_FIELD(ui::Widget, rarityBG);
    UI_FIELD(ui::Image, faceIcon, jobIcon);
    UI_FIELD(ui::Label, levelText);
    UI_FIELD(UIGradeStars, gradeStarImageList);

private:
    float side;
};
