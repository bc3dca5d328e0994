/*
 * Shows the rows of one bulk star-up in a scrolling list and keeps its own copy of them, because
 * the list's callback reads them back by index.
 */
#include "screens/heroes/window/UIHeroGradeUpPopup.h"

#include "battle/managers/InGameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "screens/heroes/window/UIHeroGradeUpItem.h"
#include "widgets/ResultsFrame.h"

using namespace ui::nodes;

void UIHeroGradeUpPopup::Open(std::vector<HeroGradeUpItemData> rows)
{
    if (auto* popup = UIManager::OpenNew<UIHeroGradeUpPopup>())
        popup->Show(std::move(rows));
}

Node UIHeroGradeUpPopup::Layout()
{
    return ResultsFrame(Loc("ui_text_grade_up_done"), List(infiniteScroll, {.gap = theme::Gap}),
        UI_CLICK(OnClick_Close));
}

void UIHeroGradeUpPopup::Show(std::vector<HeroGradeUpItemData> raised)
{
    rows = std::move(raised);
    // Sized with rows, since the callback indexes both with the same number.
    celebrated.assign(rows.size(), false);
    infiniteScroll->SetItems<UIHeroGradeUpItem>(rows.size(), [this](auto& item, int index) {
        const auto row = static_cast<std::size_t>(index);
        // The flag is read before it is set, so a row's first binding gets true and its later ones
        // get false.
        item.UpdateData(rows[row], !celebrated[row]);
        celebrated[row] = true;
    });
    SoundManager::Instance().PlayOneShot("SummonAndReward_Complete");
    InGameManager::Instance().OpenCombatPowerUp();
}
