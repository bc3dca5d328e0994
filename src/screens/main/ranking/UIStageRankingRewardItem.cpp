/*
 * Draws a band and its reward in two forms that share ShowBand: a list row, marked if the band is
 * the player's, and the player's own row with a claim button. The own row keeps no claim state
 * itself. Refresh reads the band and the claimed flag anew, and a successful click runs it again.
 */
#include "screens/main/ranking/UIStageRankingRewardItem.h"

#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/RankUtility.h"
#include "server/BackendManager.h"
#include "widgets/UIInventoryItem.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;

namespace {

constexpr float TileSide = 84;

} // namespace

Node UIStageRankingRewardItem::Layout()
{
    return Row({.style = theme::Card, .pad = {20, 10}, .gap = theme::Gap},
        Image("UI/arrow_right").Size(32).Tint(theme::color::Accent).As(arrow),
        Label(stageInformationText, theme::Heading).Grow(),
        Embed(item, TileSide, UIInventoryItem::Tap::SimpleDetail))
        .As(bg);
}

void UIStageRankingRewardItem::Initialize(const StageRankingRewardInformation& band, bool isMine)
{
    // Both states are set on every call, so a row that is reused for another band loses its mark.
    arrow->SetActive(isMine);
    bg->SetStyle(isMine ? theme::Selected : theme::Card);
    ShowBand(band);
}

void UIStageRankingRewardItem::ShowBand(const StageRankingRewardInformation& band)
{
    stageInformationText->SetText(
        Loc("ui_format_stage_rankning_reward", band.stage_min, band.stage_max));
    const S::ItemStruct reward = Rank::Utility::GetRewardItem(band.index).item;
    item->InitializeInFull(reward);
}

// Replaces the base layout and creates neither `arrow` nor `bg`, so this row is filled through
// Refresh and not through the inherited Initialize, which uses both.
Node UIMyStageRankingRewardItem::Layout()
{
    // Comes second in the stack below, so it lies over the reward tile and covers it once claimed.
    const Node claimed = Stack(
        {.style = theme::Cover}, Image("UI/check").Size(52).At(Anchor::Center).As(checkImage));
    return Row({.style = theme::Selected, .pad = {20, 12}, .gap = 16},
        Stack(Embed(item, TileSide, UIInventoryItem::Tap::SimpleDetail), claimed.Fill().As(dimmed)),
        Column({.grow = 1, .gap = 2},
            Label(Loc("ui_text_ranking_my_reward"), theme::Small.Colored(theme::color::Accent)),
            Label(stageInformationText, theme::Heading)),
        Button(rewardButton, theme::Green, "", UI_CLICK(OnClick_Reward))
            .Width(180)
            .Children({RedDot().As(getImage)}));
}

void UIMyStageRankingRewardItem::Refresh()
{
    const StageRankingRewardInformation* band = Rank::Utility::GetMyRewardData();
    // Without a band the whole row is hidden. The same line brings it back on a later call that
    // finds one.
    SetActive(band != nullptr);
    if (!band)
        return;
    // This one flag drives the rest: when claimed, the cover is shown, the red dot is hidden and
    // the button is off with its other text.
    const bool isClaimed = PlayerUtil::GetPlayerInformation().gain_today_stage_ranking_reward;
    getImage->SetActive(!isClaimed);
    dimmed->SetActive(isClaimed);
    rewardButton->SetState(!isClaimed);
    rewardButton->SetText(Loc(isClaimed ? "ui_text_ranking_claimed" : "ui_text_ranking_claim"));
    ShowBand(*band);
}

void UIMyStageRankingRewardItem::OnClick_Reward()
{
    // Empty when nothing was claimed. The click then ends with no popup, no sync and no change to
    // the row.
    const std::optional<S::ItemStruct> reward = Rank::Utility::ClaimDailyReward();
    if (!reward)
        return;
    UIRewardPopup::Open({*reward});
    BackendManager::Instance().Sync();
    // Has to follow the claim, since it reads the claimed flag again.
    Refresh();
    // Refresh changes only the dot on this row's button, so the notice kept by the manager is
    // checked separately.
    RedNotiManager::Instance().CheckStageRankingReward();
}
