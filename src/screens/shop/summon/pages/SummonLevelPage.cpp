/*
 * Gives the hero and pickup pages their shared level strip: a gauge, the next reward and a button
 * for the reward list. A tap on the reward goes through the virtual OnClick_RewardGet to
 * ClaimLevelReward, which opens the reward popup and redraws the page.
 */
#include "screens/shop/summon/pages/SummonLevelPage.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/rules/SummonRewards.h"
#include "screens/shop/store/UIPackagePopup.h"
#include "screens/shop/summon/SummonParts.h"
#include "screens/shop/summon/rates/UISummonLevelRewardPopup.h"
#include "screens/shop/summon/rates/UISummonProbabilityPopup.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;

namespace {

/// Offered after the first level reward.
constexpr const char* SummonPackage = "package_3";

} // namespace

Node SummonLevelPage::LevelPanel(Node note)
{
    return Row({.style = theme::Card, .pad = {20, 14, 14, 14}, .gap = 16},
        Embed(levelGauge, note).Grow(), Embed(levelReward, UI_CLICK(OnClick_RewardGet)),
        IconButton(theme::Blue, "Lobby/ui_icon_gift", UI_CLICK(OnClick_Reward)));
}

void SummonLevelPage::RefreshLevel()
{
    levelGauge->Refresh();
    levelReward->Show(
        Summon::Utility::GetNextLevelReward(), Summon::Utility::CanClaimLevelReward());
}

bool SummonLevelPage::ClaimLevelReward()
{
    // Read before the claim, which may move hero_summon_reward_level past 1.
    const bool isFirst = PlayerUtil::GetPlayerSummon().hero_summon_reward_level == 1;
    const auto reward = Summon::Utility::ClaimLevelReward();
    if (!reward)
        return false;
    // Queued as a callable rather than opened, so the reward popup below is the one that opens
    // now.
    if (isFirst)
        UIManager::Instance().popupStack.emplace([] { UIPackagePopup::Open(SummonPackage); });
    UIRewardPopup::Open({*reward});
    // Virtual, so the derived page redraws its own parts too, not just the level strip.
    Refresh();
    return true;
}

void SummonLevelPage::OpenRates(E::SummonType type, const std::string& pickupHeroId)
{
    PlayClickSound();
    UISummonProbabilityPopup::Open(type, PlayerUtil::GetPlayerSummon().hero_summon_level,
        DataManager::GetLastData<GachaCharInformation>().gacha_char_lv, pickupHeroId);
}

void SummonLevelPage::OnClick_Reward()
{
    PlayClickSound();
    UISummonLevelRewardPopup::Open();
}
