/*
 * Lists the reward bands with the player's own one marked, and below them the row where it is
 * claimed. Initialize rebuilds both from the tables and the player's state, and runs again when
 * the server's day changes while the page is active.
 */
#include "screens/main/ranking/StageRankingRewardPage.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/notices/RedNotiManager.h"
#include "player/rules/RankUtility.h"
#include "screens/main/ranking/UIStageRankingRewardItem.h"
#include "server/ServerEvents.h"

using namespace ui::nodes;

Node StageRankingRewardPage::Layout()
{
    return Column({.gap = theme::Gap},
        Label(Loc("ui_text_ranking_reward_hint"), theme::Muted.Centered()),
        List(bandList, {.gap = 8}), Divider(), Embed(myItem));
}

void StageRankingRewardPage::OnBuilt()
{
    ServerEvents::Instance().dayChanged.Subscribe(this, [this] {
        if (IsActive())
            Initialize();
    });
}

void StageRankingRewardPage::Initialize()
{
    const auto bands = DataManager::GetDataEnumerable<StageRankingRewardInformation>();
    const StageRankingRewardInformation* mine = Rank::Utility::GetMyRewardData();
    bandList->SetItems<UIStageRankingRewardItem>(
        bands.size(), [bands, mine](UIStageRankingRewardItem& row, int index) {
            const auto& band = bands[static_cast<std::size_t>(index)];
            // Compares addresses, not contents, so `mine` has to point into the same storage that
            // `bands` views. The subtraction further down rests on this too.
            row.Initialize(band, &band == mine);
        });
    if (mine) {
        // Coming from the end of the list, a row stops at its top edge.
        bandList->Item(bandList->Count() - 1);
        // The distance from the first band is the row's index: a pointer to the fourth band gives
        // 3.
        bandList->Item(static_cast<int>(mine - bands.data()));
    }
    myItem->Refresh();
    RedNotiManager::Instance().CheckStageRankingReward();
}
