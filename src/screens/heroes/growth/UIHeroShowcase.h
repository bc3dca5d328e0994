#pragma once

#include "engine/ui/View.h"

class UIGradeStars;

/// The hero of the growth popup, large and alive in the light of its rarity, over its stars. It
/// also puts on the shows for a level and a star.
class UIHeroShowcase : public ui::View {
public:
    static constexpr float GradeUpSeconds = 1.3f;

    void ShowHero(const std::string& heroId, bool isOwned);
    /// Ends the star's show; the stars gained since `preGrade` spring up.
    void ShowGrade(int preGrade, int grade);
    void PlayLevelUp();
    /// Gathers light for `GradeUpSeconds`.
    void PlayGradeUp();

protected:
    ui::Node Layout() override;

private:
    void Sparkle(int count, Color color);

    Tween flash;

    UI_FIELD(ui::FigureView, figure);
    UI_FIELD(ui::Image, plinth, rarityShineImage);
    UI_FIELD(ui::Widget, rays, gradeUpEffect, sparkles, haventCharacterImage);
    UI_FIELD(UIGradeStars, gradeStars);
};
