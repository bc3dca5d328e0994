/*
 * Declares a popup for one ranking row, which Open both creates and fills.
 */
#pragma once

#include "core/types/S.h"
#include "core/ui/BasePopup.h"

class UIStageRankItem;

/// A ranked player's first party.
class UIRankingDetailPopup : public BasePopup {
public:
    static void Open(const S::RankingStruct& information);

    using BasePopup::Initialize;
    // An overload beside the base's Initialize, which this declaration would hide without the
    // using line above.
    void Initialize(const S::RankingStruct& information);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UIStageRankItem, item);
    UI_ARRAY(ui::FigureView, heroFigures);
    UI_ARRAY(ui::Image, plinths);
    UI_FIELD(ui::Widget, contents);
};
