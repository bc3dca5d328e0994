/*
 * Places, levels and stars heroes, for guide quests about certain heroes and as regular chores.
 * The rules decide first whether a step is allowed, and the hero window is then opened to tap it.
 * Cards are addressed by their index in a list, which CardOf works out by sorting the roster the
 * way the screen does. PartyMembers, OwnedHeroes and OpenHero are shared with the errands for dice
 * and equipment.
 */
#include "devtools/playtest/player/HeroErrands.h"

#include "data/Tables.h"
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/HeroGrowth.h"
#include "player/rules/HeroRoster.h"
#include "player/rules/HeroUtility.h"
#include "player/rules/QuestUtility.h"
#include "screens/heroes/window/UIHeroPopup.h"

namespace {

using Clear = E::QuestClearType;
using Heroes = std::vector<std::string>;

const std::map<Clear, std::string> HeroToLevel = {
    {Clear::char_lv_up_1, "1"}, {Clear::char_lv_up_2, "2"}, {Clear::char_lv_up_3, "3"}};

// The preset as it is stored, which may hold empty entries. PartyMembers returns a copy without
// them.
const Heroes& Party()
{
    return PlayerUtil::GetPlayerInformation().GetCurrentPreset();
}

bool IsInParty(const std::string& id)
{
    return std::ranges::count(Party(), id) > 0;
}

/// The heroes whom the automatic party would choose.
Heroes Strongest()
{
    Heroes heroes = OwnedHeroes();
    // The smaller number keeps resize from adding empty names: three heroes and five open slots
    // give three.
    heroes.resize(std::min<std::size_t>(heroes.size(), Hero::Utility::GetOpenSlotCount()));
    return heroes;
}

/// The heroes worth experience: a party's worth of the rarest, and of those the strongest. They
/// join the party once their levels have made them the strongest.
Heroes Favourites()
{
    auto rows = Hero::Utility::GetFilterListInSort();
    // A stable sort keeps the order by strength within each rarity, so the strongest of the rarest
    // come first.
    std::ranges::stable_sort(rows, std::greater(), &CharacterListInformation::rarity);
    Heroes heroes;
    for (const auto* row : rows | std::views::take(Hero::Utility::GetOpenSlotCount()))
        heroes.push_back(row->index);
    return heroes;
}

/// The path of a hero's card in a list that was just built.
std::string CardOf(const std::string& id, std::string_view list)
{
    Hero::Utility::Roster roster = Hero::Utility::GetRoster();
    // The same sorting as on the screen is essential, since the position found here becomes the
    // number of the card. The hero must be in the roster, or the index points past the last card.
    Hero::Utility::SortRoster(roster, Party(), Hero::Utility::SortingType::Rarity);
    const auto card = std::ranges::find(roster, id, &HeroManagementItemData::characterId);
    return fmt::format("UIHeroPopup/{}[{}]", list, card - roster.begin());
}

void OpenHeroTab(Player& player)
{
    player.Open(UIMainMenu::Menu::Hero);
    if (!player.Sees("UIHeroPopup/managementInfiniteScroll"))
        player.Tap(fmt::format("UIHeroPopup/tabGroup[{}]", +UIHeroPopup::HeroTab));
}

void OpenPartyTab(Player& player)
{
    player.Open(UIMainMenu::Menu::Hero);
    if (!player.Sees("UIHeroPopup/saveButton"))
        player.Tap(fmt::format("UIHeroPopup/tabGroup[{}]", +UIHeroPopup::PartyTab));
}

void SaveParty(Player& player)
{
    player.Tap("UIHeroPopup/saveButton");
    // The alert doesn't always come, so it is confirmed only when it is there.
    if (player.Sees("UIAlertPopup/confirmButton"))
        player.Tap("UIAlertPopup/confirmButton");
}

void PlaceInParty(Player& player, const std::string& id)
{
    player.FollowGuide();
    OpenPartyTab(player);
    // Worked out once the tab is open, and used for both taps: the first brings up the buttons of
    // the card, the second presses one of them.
    const std::string card = CardOf(id, "organizationInfiniteScroll");
    player.Tap(card + "/ShowSelectButtons");
    player.Tap(card + "/Equip");
    SaveParty(player);
}

void FillPartyAutomatically(Player& player)
{
    OpenPartyTab(player);
    player.Tap("UIHeroPopup/AutoOrganization");
    SaveParty(player);
}

void ImproveParty(Player& player)
{
    // Only membership counts, not the places within the party, so a party that already holds the
    // strongest is left alone.
    if (!std::ranges::all_of(Strongest(), IsInParty))
        FillPartyAutomatically(player);
}

void LevelUpTo(Player& player, const std::string& id, int level)
{
    // Hold asks this again while the button is down, and lets go at the goal or as soon as the
    // rules refuse another level, for instance when the experience runs out.
    const auto isDone = [&] {
        return Hero::Utility::GetProgress(id).level >= level ||
            !Hero::Utility::LevelUpOffer(id).allowed;
    };
    if (isDone())
        return;
    OpenHero(player, id);
    player.Hold("UIHeroGrowthPopup/levelUpButton", isDone);
}

void LevelQuestHero(Player& player, const std::string& id)
{
    if (!Hero::Utility::LevelUpOffer(id).allowed)
        return;
    // The quest counts levels still to gain, so they are added to the present one: level 12 with
    // three missing makes a goal of 15.
    const int goal = Hero::Utility::GetProgress(id).level + RemainingForGuideQuest();
    player.FollowGuide();
    LevelUpTo(player, id, goal);
}

/// Shares the experience in hand out among the heroes, the cheapest level first.
void SpendExperienceOn(Player& player, const Heroes& heroes)
{
    // Levels are raised in this plan first, so the window of a hero is visited once for all its
    // levels rather than once for each.
    std::map<std::string, HeroProgress> plan;
    for (const std::string& id : heroes)
        plan[id] = Hero::Utility::GetProgress(id);
    // Empty at the level cap. The search below then ranks the hero last with INT_MAX, so a capped
    // hero is picked only when no other can be levelled.
    const auto nextCost = [&](const std::string& id) {
        const HeroProgress& hero = plan.at(id);
        return hero.level < hero.levelCap
            ? std::optional(CharacterLvUpData::GetLvUpValue(
                  hero.level, PlayerCharacterInformation::GetRarity(id)))
            : std::nullopt;
    };
    for (BigInt left = PlayerUtil::GetPlayerWallet().char_exp;;) {
        // The list must not be empty, since the result is used without a check. With 100 left and
        // costs of 40 and 70, the 40 is bought; if that hero then asks 65, the remaining 60 covers
        // neither and the loop ends.
        const std::string& id = *std::ranges::min_element(
            heroes, {}, [&](const std::string& hero) { return nextCost(hero).value_or(INT_MAX); });
        if (!nextCost(id) || left < *nextCost(id))
            break;
        left -= *nextCost(id);
        ++plan.at(id).level;
    }
    // A hero who gained nothing in the plan is already at the goal, so LevelUpTo returns without
    // opening a window.
    for (const auto& [id, hero] : plan)
        LevelUpTo(player, id, hero.level);
}

void SpendExperience(Player& player)
{
    const Clear quest = Quest::Utility::GetCurrentGuideQuest().clear_type;
    // The experience is kept for the hero whom the quest names, and LevelQuestHero spends it.
    if (HeroToLevel.contains(quest))
        return;
    // Any hero's levels count for this quest, and those of the reserve are cheap.
    SpendExperienceOn(player, quest == Clear::char_lv_up_accum ? OwnedHeroes() : Favourites());
}

void BreakLevelCaps(Player& player)
{
    // The same heroes who usually receive the experience, so that a cap doesn't hold up their
    // levelling.
    for (const std::string& id : Favourites()) {
        if (!Hero::Utility::LevelBreakOffer(id).allowed)
            continue;
        OpenHero(player, id);
        player.Tap("UIHeroGrowthPopup/levelBreakButton");
    }
}

void StarQuestHero(Player& player, const std::string& id)
{
    if (!Hero::Utility::GradeUpOffer(id).allowed)
        return;
    player.FollowGuide();
    OpenHero(player, id);
    player.Tap("UIHeroGrowthPopup/gradeUpButton");
}

void StarEveryone(Player& player)
{
    // Asks the rules for all heroes first, so the window isn't opened when nobody can gain a star.
    // One button then serves everyone.
    if (std::ranges::none_of(Hero::Utility::GetFilterListInSort(),
            [](const auto* row) { return Hero::Utility::GradeUpOffer(row->index).allowed; }))
        return;
    OpenHeroTab(player);
    player.Tap("UIHeroPopup/allGradeUpButton");
}

void LookAtSkill(Player& player)
{
    player.FollowGuide();
    OpenHero(player, "1");
    player.Tap("UIHeroGrowthPopup/skillButtons[0]");
}

} // namespace

Heroes PartyMembers()
{
    Heroes heroes = Party();
    std::erase(heroes, "");
    return heroes;
}

// Keeps the order of GetFilterListInSort, which Strongest relies on when it cuts the list short.
Heroes OwnedHeroes()
{
    Heroes heroes;
    for (const auto* row : Hero::Utility::GetFilterListInSort())
        heroes.push_back(row->index);
    return heroes;
}

void OpenHero(Player& player, const std::string& id)
{
    // Callers go from hero to hero and leave the last one open, so its popup has to be closed
    // before the list can be tapped.
    player.ReturnToWindow();
    OpenHeroTab(player);
    player.Tap(CardOf(id, "managementInfiniteScroll") + "/ShowSelectButtons");
}

void AddHeroErrands(Errands& errands)
{
    // Binds a hero to an errand. The function pointer and the name are both copied, so the result
    // stays valid after this method returns.
    const auto forHero = [](void (*errand)(Player&, const std::string&), const std::string& id) {
        return [errand, id](Player& player) { errand(player, id); };
    };
    errands.quests[Clear::char_register_1] = forHero(PlaceInParty, "1");
    errands.quests[Clear::char_register_2] = forHero(PlaceInParty, "2");
    errands.quests[Clear::char_star_up_1] = forHero(StarQuestHero, "1");
    errands.quests[Clear::char_star_up_2] = forHero(StarQuestHero, "2");
    for (const auto& [quest, id] : HeroToLevel)
        errands.quests[quest] = forHero(LevelQuestHero, id);
    errands.quests[Clear::check_skill] = LookAtSkill;
    // The automatic party fills all open slots it can, so one errand answers all three quests.
    for (const Clear quest : {Clear::use_auto_register, Clear::fill_slot_5, Clear::fill_slot_6}) {
        errands.quests[quest] = [](Player& player) {
            player.FollowGuide();
            FillPartyAutomatically(player);
        };
    }

    constexpr E::LockType heroes = E::LockType::hero;
    // The order matters: a broken cap makes room for the levels bought after it, and the party is
    // chosen last, when the new stars and levels are in.
    errands.chores.push_back({"raising stars", 60, StarEveryone, heroes});
    errands.chores.push_back({"breaking level caps", 60, BreakLevelCaps, heroes});
    errands.chores.push_back({"levelling heroes", 90, SpendExperience, heroes});
    errands.chores.push_back({"improving the party", 60, ImproveParty, heroes});
}
