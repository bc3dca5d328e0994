/*
 * Shows a grade on a fixed row of stars by choosing a sprite for each position, and finds which
 * stars to animate by comparing the sprites of two grades.
 */
#include "widgets/UIGradeStars.h"

#include "core/ui/Kit.h"
#include "player/rules/HeroUtility.h"

using namespace ui::nodes;
using Hero::Utility::GetGradeStarSprite;

Node UIGradeStars::Layout()
{
    return Row({.height = starSide, .justify = Justify::Center},
        Each(Hero::Utility::GradeStarCount,
            [this](int) { return Image(stars, "Hero/ui_icon_star_gray").Size(starSide); }));
}

void UIGradeStars::SetCharacterGradeImage(int grade)
{
    for (int position = 0; position < stars.Count(); ++position) {
        stars[position]->SetSprite(GetGradeStarSprite(position, grade));
        stars[position]->SetActive(true);
    }
}

void UIGradeStars::SetCharacterGradeSpineOnlyUp(int preGrade, int grade)
{
    constexpr float secondsApart = 0.06f;
    // Sets the new sprites and shows every star again, so the loop can compare them with the old
    // grade and hide what is not earned.
    SetCharacterGradeImage(grade);
    float delay = 0;
    for (int position = 0; position < stars.Count(); ++position) {
        ui::Image& star = *stars[position];
        if (position >= grade) {
            star.SetActive(false);
        } else if (star.GetSprite() != GetGradeStarSprite(position, preGrade)) {
            // From grade 2 to 4, positions 2 and 3 pop in after 0 and 0.06 seconds, while 0 and 1
            // only punch. With equal grades nothing moves.
            star.PopIn(delay);
            delay += secondsApart;
        } else if (preGrade != grade) {
            star.Punch();
        }
    }
}
