#pragma once

#include "engine/ui/View.h"

/// A hero's grade as a row of up to five stars, yellow and from grade 6 on red.
class UIGradeStars : public ui::View {
public:
    explicit UIGradeStars(float starSide = 24) : starSide(starSide) {}

    /// All five, with those not yet earned in grey.
    void SetCharacterGradeImage(int grade);
    /// Only the earned ones, which spring up in turn.
    void SetCharacterGradeSpine(int grade) { SetCharacterGradeSpineOnlyUp(0, grade); }
    /// Only the earned ones; those that changed since `preGrade` spring up.
    void SetCharacterGradeSpineOnlyUp(int preGrade, int grade);

protected:
    ui::Node Layout() override;

private:
    float starSide;

    UI_ARRAY(ui::Image, stars);
};
