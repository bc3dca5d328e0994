#pragma once

#include "core/types/S.h"
#include "engine/ui/View.h"

class HeroPortrait;

/// One player on the leaderboard. A tap shows their party.
class UIStageRankItem : public ui::View {
public:
    explicit UIStageRankItem(bool isMyRank = false) : isMyRank(isMyRank) {}

    /// Rank 0 is a player who has no row on the board.
    void UpdateData(const S::RankingStruct& information);

protected:
    ui::Node Layout() override;

private:
    void ShowRank(int rank);
    void OnClick_OpenRankDetail();

    bool isMyRank;
    S::RankingStruct data;

    UI_FIELD(ui::Button, bg);
    UI_FIELD(ui::Image, topRankImage);
    UI_FIELD(HeroPortrait, characterIcon);
    UI_FIELD(ui::Label, rankText, accLevelText, nickName, stageText, gradeText);
};
