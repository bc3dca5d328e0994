/*
 * Shows the leaderboard with its podium and the player's own row, and the daily reward on a second
 * tab. Initialize fetches the board and subscribes to a tick each second that redraws the wait on
 * the refresh button. A click on that button fetches again, but only when the wait kept in
 * UTCTimer has run out. The podium and the list are both filled from `rows`, so they show the same
 * fetch.
 */
#include "screens/main/ranking/UIRankingPopup.h"

#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/RankUtility.h"
#include "screens/main/ranking/RankingPodium.h"
#include "screens/main/ranking/StageRankingRewardPage.h"
#include "screens/main/ranking/UIStageRankItem.h"
#include "server/BackendManager.h"
#include "server/rank/BackendRank.h"
#include "server/time/UTCTimer.h"
#include "widgets/RedpointNode.h"
#include "widgets/RefreshButton.h"

using namespace ui::nodes;

void UIRankingPopup::Open()
{
    // Leaves before the guide quest is tracked, so a call while the popup is open does not count
    // as another visit.
    if (UIManager::Instance().FindOpenPopup<UIRankingPopup>())
        return;
    Quest::Utility::GuideTracking(E::QuestClearType::check_ranking, 1);
    UIManager::Open<UIRankingPopup>();
}

Node UIRankingPopup::Layout()
{
    return FullScreen(
        PageHead(Row({.gap = theme::Gap}, Image("Lobby/ui_icon_trophy").Size(56),
                     Label(Loc("ui_text_ranking_title"), theme::Title), Spacer(), CloseButton()),
            Embed(podium)),
        PageBody(Tabs(tabGroup,
            {{Loc("ui_text_ranking_tab_list"), Leaderboard()},
                {Loc("ui_text_ranking_tab_reward"), Embed<StageRankingRewardPage>(),
                    RedPoint({E::RedNotiType::StageRankingReward})}})));
}

Node UIRankingPopup::Leaderboard()
{
    return Column({.gap = theme::Gap},
        Row(Label(Loc("ui_text_ranking_top", BackendRank::TopCount), theme::Heading), Spacer(),
            RefreshButton(resetButton, resetTimeText, UI_CLICK(OnClick_ResetTime))),
        List(rankList, {.gap = 8},
            Column({.justify = Justify::Center},
                Label(emptyText, theme::Body.Centered().Colored(theme::color::Muted)))),
        Divider(), Embed(myRankItem, true));
}

void UIRankingPopup::Initialize()
{
    Rank::Utility::EnsureBand();
    tabGroup->Initialize(0);
    UTCTimer::Instance().onSecondsAction.Subscribe(this, &UIRankingPopup::RefreshTime);
    // Draws the wait at once instead of leaving it to the first tick.
    RefreshTime();
    CreateAllRankItem();
    RefreshMyRank();
}

void UIRankingPopup::CreateAllRankItem()
{
    auto fetched = BackendManager::Instance().Rank().RankGet();
    // No value means that the fetch failed, an empty list that nobody is ranked. The text has to
    // be chosen here, because value_or below turns both into an empty list.
    emptyText->SetText(Loc(fetched ? "ui_text_ranking_empty" : "ui_text_ranking_failed"));
    rows = std::move(fetched).value_or(std::vector<S::RankingStruct>{});
    podium->Show(rows);
    // Reads the member, not the fetched local, so the callback still has its data if a row is
    // filled after this function returns.
    rankList->SetItems<UIStageRankItem>(rows.size(), [this](UIStageRankItem& row, int index) {
        row.UpdateData(rows[static_cast<std::size_t>(index)]);
    });
}

void UIRankingPopup::RefreshMyRank()
{
    S::RankingStruct mine = BackendManager::Instance().Rank().GetMyRank();
    // Rank 0 means that the player has no row on the board. The name, portrait, stage and level
    // then come from the player's own record, while the rank stays 0 so that the row reads as
    // unranked.
    if (mine.rank == 0) {
        const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
        mine.nick_name = player.nick_name;
        mine.portrait_character_index = player.portrait_character_index;
        mine.playable_stage = player.playable_stage;
        mine.acc_level = player.account_level;
    }
    myRankItem->UpdateData(mine);
}

void UIRankingPopup::RefreshTime()
{
    ShowRefreshWait(*resetButton, *resetTimeText, UTCTimer::Instance().rankingResetTime);
}

void UIRankingPopup::OnClick_ResetTime()
{
    // A reference into the shared timer, so the wait set below belongs to no single popup, and
    // closing and reopening this one does not clear it.
    int& resetTime = UTCTimer::Instance().rankingResetTime;
    if (resetTime > 0)
        return;
    PlayClickSound();
    // Set before the fetch, so a fetch that fails starts the wait as well.
    resetTime = UTCTimer::RefreshCoolDownSeconds;
    CreateAllRankItem();
    RefreshMyRank();
    RefreshTime();
}
