#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"
#include "player/PlayerUtil.h"
#include "player/rules/SummonUtility.h"

namespace {

/// The pull buttons, from left to right.
constexpr std::array PullSizes{1, 10, 30};
constexpr int TenPull = 1;
constexpr double RevealSeconds = 30;

void OpenHeroPage(Player& player)
{
    player.ReturnToWindow();
    player.Open(UIMainMenu::Menu::Summon);
    if (!player.Sees("UISummonHeroPage"))
        player.Tap("UISummonPopup/tabGroup[1]");
}

/// The largest pull that can be paid, from that button on; tickets go before diamonds.
std::optional<int> BestPull(int smallestButton)
{
    for (const auto canPay :
        {Summon::Utility::CheckUseCharacterTicket, Summon::Utility::CheckCanCharacterSummon}) {
        for (int button = std::ssize(PullSizes) - 1; button >= smallestButton; --button) {
            if (canPay(PullSizes.at(static_cast<std::size_t>(button))))
                return button;
        }
    }
    return std::nullopt;
}

void Pull(Player& player, int button)
{
    OpenHeroPage(player);
    player.Tap(fmt::format("UISummonHeroPage/Summon[{}]", button));
    player.WaitUntil([&] { return player.Sees("UICharacterSummonRewardPopup/touchCloseButton"); },
        "the summoned heroes", RevealSeconds);
    player.Tap("UICharacterSummonRewardPopup/touchCloseButton");
}

void SummonForQuest(Player& player)
{
    if (const std::optional<int> button = BestPull(0)) {
        player.FollowGuide();
        Pull(player, *button);
    }
}

void SummonHeroes(Player& player)
{
    if (const std::optional<int> button = BestPull(TenPull))
        Pull(player, *button);
}

void ClaimSummonLevelReward(Player& player)
{
    const PlayerSummonInformation& summon = PlayerUtil::GetPlayerSummon();
    if (summon.hero_summon_reward_level >= summon.hero_summon_level)
        return;
    OpenHeroPage(player);
    player.Tap("UISummonHeroPage/RewardGet");
}

} // namespace

void AddSummonErrands(Errands& errands)
{
    errands.quests[E::QuestClearType::gacha_char] = SummonForQuest;
    errands.chores.push_back(
        {"summon level rewards", 60, ClaimSummonLevelReward, E::LockType::gacha});
    errands.chores.push_back({"summoning heroes", 20, SummonHeroes, E::LockType::gacha});
}
