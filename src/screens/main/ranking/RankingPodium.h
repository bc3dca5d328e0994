#pragma once

#include "core/types/S.h"
#include "engine/ui/View.h"

/// The three leading players, each as the hero of their portrait on a plinth.
class RankingPodium : public ui::View {
public:
    /// `rows` are in rank order. A place that nobody holds stays empty.
    void Show(const std::vector<S::RankingStruct>& rows);

protected:
    ui::Node Layout() override;

private:
    ui::Node Place(int rank);

    UI_ARRAY(ui::FigureView, figures);
    UI_ARRAY(ui::Image, plinths);
    UI_ARRAY(ui::Label, names);
};
