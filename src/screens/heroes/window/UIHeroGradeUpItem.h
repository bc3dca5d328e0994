#pragma once

#include "engine/ui/View.h"

class HeroCard;
class UIGradeStars;
struct HeroGradeUpItemData;

/// A hero with the stars before and after.
class UIHeroGradeUpItem : public ui::View {
public:
    /// With `celebrate` the new stars spring up.
    void UpdateData(const HeroGradeUpItemData& row, bool celebrate);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(HeroCard, card);
    UI_FIELD(ui::Label, nameText);
    UI_FIELD(UIGradeStars, preGradeImages, nextGradeImages);
};
