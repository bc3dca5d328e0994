/*
 * Collects the free rewards of calendars, quests, mail, ranking and shop, and handles the guide
 * quests about those screens and the first buff. The chores ask the game's records first and
 * return without a touch when nothing is due, which Playthrough::Attempt recognises by the
 * unchanged time. Otherwise they open the screen and tap its reward button. They leave their
 * popups open, as Attempt returns to the battle afterwards.
 */
#include "data/Tables.h"
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"
#include "player/notices/RedNotify.h"
#include "player/rules/Attendance.h"
#include "player/rules/DailyQuests.h"
#include "player/rules/ShopCatalogue.h"
#include "server/BackendManager.h"
#include "server/mail/BackendPost.h"

namespace {

using Clear = E::QuestClearType;
using Lock = E::LockType;

void ClaimDailyCalendar(Player& player)
{
    if (!Attendance::HasDueDay(Attendance::Calendar::Daily))
        return;
    player.OpenShortcut("DailyAttendance");
    player.Tap("UIDailyAttendancePopup/rewardButton");
}

void ClaimNewcomerCalendar(Player& player)
{
    if (!Attendance::HasDueDay(Attendance::Calendar::Newcomer))
        return;
    // This calendar has a button of its own and is not among the side menu's shortcuts.
    player.Tap("UINewAttendance/OpenPopup");
    player.Tap("UINewAttendance7Popup/rewardButton");
}

/// The banner offers most quests as they are cleared. This takes the rest, and the day's chests.
void ClaimDailyQuests(Player& player)
{
    // Kept as functions, not results, because both questions are asked again after the quests are
    // claimed.
    const auto hasQuest = [] { return DailyQuests::CountIn(E::QuestState::Reward) > 0; };
    const auto isDue = [](int chest) {
        return DailyQuests::GetStepState(chest) == E::QuestState::Reward;
    };
    // With five steps this gives 0 to 4, which serve both as step numbers and as places in
    // completeItems.
    const auto chests = std::views::iota(0, static_cast<int>(DailyQuests::GetSteps().size()));
    if (!hasQuest() && std::ranges::none_of(chests, isDue))
        return;
    player.OpenShortcut("Quest");
    player.Tap("UIQuestPopup/tabGroup[0]");
    // Quests come before chests, so a chest that becomes due through this claim is found by the
    // search below. ReturnTo closes what the claim brought up over the quest popup, which would
    // otherwise cover the chests.
    if (hasQuest()) {
        player.Tap("UIQuestPopup/allRewardButton");
        player.ReturnTo("UIQuestPopup");
    }
    // Any chest that is due opens them all.
    if (const auto chest = std::ranges::find_if(chests, isDue); chest != chests.end())
        player.Tap(fmt::format("UIQuestPopup/completeItems[{}]/Action", *chest));
}

void ReadMail(Player& player)
{
    if (BackendManager::Instance().Post().GetPosts().empty())
        return;
    player.OpenShortcut("Mail");
    // One visit opens only the first entry of the list. Others wait until the chore is due again.
    player.Tap("UIPostPopup/itemList[0]/OpenRecievePopup");
    player.Tap("UIPostRewardPopup/receiveButton");
}

void ClaimRankingReward(Player& player)
{
    // The count of the red notice tells whether a reward waits, so the ranking is not opened in
    // vain.
    if (RedNotify::GetCount(E::RedNotiType::StageRankingReward) == 0)
        return;
    player.OpenShortcut("Ranking");
    player.Tap("UIRankingPopup/tabGroup[1]");
    player.Tap("UIMyStageRankingRewardItem/rewardButton");
}

void ClaimShopGifts(Player& player)
{
    struct Gift {
        E::ShopCategory category;
        int tab;
        const char* button;
    };
    // Each gift ties a shop category to the tab and button where its free product is taken. The
    // two are independent, so one that is missing or already taken does not hold up the other.
    for (const Gift& gift : {Gift{E::ShopCategory::daily_week, 1, "DailyWeekPage/freeButton"},
             Gift{E::ShopCategory::currency, 2, "CurrencyPage/freeButton"}}) {
        const ShopInformation* product = Shop::Utility::FindFreeProduct(gift.category);
        if (!product || !Shop::Utility::CanClaimFreeProduct(*product))
            continue;
        // The first gift may leave a popup over the shop, which has to go before the next tab can
        // be tapped.
        player.ReturnToWindow();
        player.Open(UIMainMenu::Menu::Shop);
        player.Tap(fmt::format("UIShopPopup/tabGroup[{}]", gift.tab));
        player.Tap(gift.button);
    }
}

/// A buff's first activation is free; only when that is used up is an advertisement watched.
void StartBuff(Player& player)
{
    // The quest banner may already lead to the buff popup. The shortcut is used only if it did
    // not.
    player.FollowGuide();
    if (!player.Sees("UIAdsBuffPopup"))
        player.OpenShortcut("AdsBuff");
    if (player.Sees("UIAdsBuffPopup/slots[0]/firstRewardButton")) {
        player.Tap("UIAdsBuffPopup/slots[0]/firstRewardButton");
        return;
    }
    player.Tap("UIAdsBuffPopup/slots[0]/adsButton");
    // The finish button comes only after the advertisement, so this waits up to a minute where Tap
    // would give up after a few seconds.
    player.TapWhenShown("UITestAdPopup/finishButton");
}

/// For a quest that asks only for a look at a screen.
Errands::Errand Visit(const char* shortcut)
{
    // The pointer itself is captured, so the name must outlive the errand, as a string literal
    // does.
    return [shortcut](Player& player) {
        player.FollowGuide();
        // Following the guide may already have counted as the look. The screen is opened by hand
        // only while something is lacking.
        if (RemainingForGuideQuest() > 0)
            player.OpenShortcut(shortcut);
    };
}

} // namespace

void AddRewardErrands(Errands& errands)
{
    errands.quests[Clear::check_daily_attendance] = Visit("DailyAttendance");
    errands.quests[Clear::check_quest_daily] = Visit("Quest");
    errands.quests[Clear::check_ranking] = Visit("Ranking");
    errands.quests[Clear::ads_buff_active] = StartBuff;

    // Each chore has a name, the seconds between runs, its function and the lock that holds it
    // back. Names must differ across all errand files, since Playthrough keeps due times and
    // interruptions by name. The seconds are stretched up to four times at high guide levels, so
    // 60 can become 240.
    errands.chores.push_back(
        {"the daily calendar", 60, ClaimDailyCalendar, Lock::daily_attendance});
    errands.chores.push_back(
        {"the newcomer's calendar", 60, ClaimNewcomerCalendar, Lock::new_attendance});
    errands.chores.push_back({"daily quests", 60, ClaimDailyQuests, Lock::quest});
    errands.chores.push_back({"reading mail", 30, ReadMail, Lock::mail});
    errands.chores.push_back({"the ranking's reward", 60, ClaimRankingReward, Lock::ranking});
    errands.chores.push_back({"the shop's gifts", 60, ClaimShopGifts, Lock::shop});
}
