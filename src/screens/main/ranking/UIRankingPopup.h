#pragma once

#include "core/types/S.h"
#include "screens/main/menu/MenuHidingPopup.h"

class RankingPodium;
class UIStageRankItem;
class UITabGroup;

/// The stage leaderboard with the player's own place, and the daily reward on a second tab.
class UIRankingPopup : public MenuHidingPopup {
public:
    static void Open();

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node Leaderboard();
    void CreateAllRankItem();
    void RefreshMyRank();
    void RefreshTime();
    void OnClick_ResetTime();

    std::vector<S::RankingStruct> rows;

    UI_FIELD(UITabGroup, tabGroup);
    UI_FIELD(RankingPodium, podium);
    UI_FIELD(ui::List, rankList);
    UI_FIELD(UIStageRankItem, myRankItem);
    UI_FIELD(ui::Label, resetTimeText, emptyText);
    UI_FIELD(ui::Button, resetButton);
};
