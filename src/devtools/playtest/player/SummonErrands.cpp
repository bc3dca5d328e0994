/*
 * Spends tickets and diamonds on summons and claims the rewards that summoning earns. Each kind of
 * summon is described by a Counter, from which Open finds the page and Pull builds the paths of
 * the buttons. Guide quests accept a single pull, while the regular chores hold out for at least
 * the second button. What can be paid is checked before any touch, so a poor player loses no time.
 */
#include "data/Tables.h"
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"
#include "player/rules/SummonPulls.h"
#include "player/rules/SummonRewards.h"
#include "player/rules/SummonUtility.h"

namespace {

using namespace Summon::Utility;

// Places in SummonAmounts, which are also the numbers of the buttons on the page.
constexpr int SinglePull = 0;
constexpr int TenPull = 1;

/// Where a kind of summon is found, and where its results are closed.
struct Counter {
    int tab;
    const char* page;
    // The name shared by a row of buttons. With page and number it makes a path such as
    // "UISummonHeroPage/Summon[1]".
    const char* buttons;
    const char* results;
};

constexpr Counter Banner{0, "UISummonPickUpPage", "Summon", "UIPickupCharacterSummonRewardPopup"};
constexpr Counter Heroes{1, "UISummonHeroPage", "Summon", "UICharacterSummonRewardPopup"};
constexpr Counter Equipment{
    2, "UISummonEquipmentPage", "Normal_Summon", "UIEquipSummonRewardPopup"};
// Both sorts of equipment share a tab, a page and a results popup, and differ only in their
// buttons.
constexpr Counter RareEquipment{Equipment.tab, Equipment.page, "RareSummon", Equipment.results};

void Open(Player& player, const Counter& counter)
{
    // Results or rewards left from an earlier step would cover the menu and the tabs, so they are
    // closed first.
    player.ReturnToWindow();
    player.Open(UIMainMenu::Menu::Summon);
    if (!player.Sees(counter.page))
        player.Tap(fmt::format("UISummonPopup/tabGroup[{}]", counter.tab));
}

/// Takes the largest pull that can be paid, from that button on. False when there is none.
bool Pull(Player& player, const Counter& counter, int smallestButton,
    const std::function<bool(int)>& canPay)
{
    // Goes from the largest amount down and stops after one pull. The signed size matters: with
    // smallestButton 0 the loop ends when button reaches -1, which an unsigned number never would.
    for (int button = std::ssize(SummonAmounts) - 1; button >= smallestButton; --button) {
        if (!canPay(GetSummonAmount(button)))
            continue;
        Open(player, counter);
        player.Tap(fmt::format("{}/{}[{}]", counter.page, counter.buttons, button));
        // The results appear after a show, and closing them leaves the page free for the next
        // step.
        player.TapWhenShown(fmt::format("{}/touchCloseButton", counter.results));
        return true;
    }
    return false;
}

/// Tickets go first. Diamonds go to the banner once that is open.
void SummonHeroes(Player& player, int smallestButton)
{
    // Diamonds are tried only if no ticket pull was made. With TenPull, tickets too few for that
    // button are kept, and diamonds may be spent instead.
    if (!Pull(player, Heroes, smallestButton, CheckUseCharacterTicket))
        Pull(player, IsPickupOpen() ? Banner : Heroes, smallestButton, CheckUseDia);
}

void SummonHeroesForQuest(Player& player)
{
    // Without the means for even one summon, the guide is not followed and no time passes.
    if (!CheckCanCharacterSummon(1))
        return;
    player.FollowGuide();
    SummonHeroes(player, SinglePull);
}

void SummonEquipment(Player& player, int smallestButton)
{
    // Unlike with heroes, the first result is ignored, so one call may make both a normal and a
    // rare pull.
    Pull(player, Equipment, smallestButton,
        [](int count) { return CheckCanEquipSummon(count, true); });
    Pull(player, RareEquipment, smallestButton,
        [](int count) { return CheckCanEquipSummon(count, false); });
}

void ClaimSummonRewards(Player& player)
{
    if (CanClaimLevelReward()) {
        Open(player, Heroes);
        player.Tap("UISummonHeroPage/RewardGet");
    }
    const std::vector<CeilingReward> points = GetCeilingRewards(GetCurrentPickups().front()->index);
    // The place of a reward in the list is also the number of its button. Open is called for each
    // one, because the reward before it may have left a popup over the page.
    for (std::size_t point = 0; point < points.size(); ++point) {
        if (points[point].state == CeilingReward::State::Reward) {
            Open(player, Banner);
            player.Tap(fmt::format("UISummonPickUpPage/GetReward[{}]", point));
        }
    }
    for (const bool isNormal : {true, false}) {
        if (CanClaimMileageReward(isNormal)) {
            Open(player, Equipment);
            // Button 0 belongs to normal equipment and button 1 to rare.
            player.Tap(fmt::format("UISummonEquipmentPage/RewardGet[{}]", isNormal ? 0 : 1));
        }
    }
}

} // namespace

void AddSummonErrands(Errands& errands)
{
    errands.quests[E::QuestClearType::gacha_char] = SummonHeroesForQuest;
    errands.quests[E::QuestClearType::gacha_equip] = [](Player& player) {
        SummonEquipment(player, SinglePull);
    };
    errands.chores.push_back({"summon rewards", 60, ClaimSummonRewards, E::LockType::gacha});
    // Due more often than the other summon chores, but it makes at most one pull each time.
    errands.chores.push_back({"summoning heroes", 20,
        [](Player& player) { SummonHeroes(player, TenPull); }, E::LockType::gacha});
    errands.chores.push_back({"summoning equipment", 60,
        [](Player& player) { SummonEquipment(player, TenPull); }, E::LockType::gacha_equip});
}
