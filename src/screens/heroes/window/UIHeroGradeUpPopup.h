#pragma once

#include "core/ui/BasePopup.h"
#include "player/rules/HeroGrowth.h"

/// Celebrates the heroes who gained stars when all were starred up at once.
class UIHeroGradeUpPopup : public BasePopup {
public:
    static void Open(std::vector<HeroGradeUpItemData> rows);

protected:
    ui::Node Layout() override;

private:
    void Show(std::vector<HeroGradeUpItemData> raised);

    std::vector<HeroGradeUpItemData> rows;
    /// The rows whose new stars have sprung up, and do not again when scrolled back to.
    std::vector<bool> celebrated;

    UI_FIELD(ui::List, infiniteScroll);
};
