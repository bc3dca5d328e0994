/*
 * Drives the secondary popups of the main and shop screens the way a player would: a test prepares
 * records, tables or the backend, opens a popup, taps widgets by their path and reads the text or
 * visibility that results. SideScreens is only another name for the SignedInPlayer fixture, so the
 * player, manager, tables, world and local backend all come from there. Some tests run the world
 * for a quarter of a second after opening or closing a popup, before they look at the screen.
 */
#include "battle/managers/EnemyManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/LocalCache.h"
#include "data/Tables.h"
#include "engine/graphics/WorldView.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/BoxOdds.h"
#include "player/rules/Items.h"
#include "player/rules/Utility.h"
#include "screens/main/account/UINicknameChangePopup.h"
#include "screens/main/idle/UIDarkModePopup.h"
#include "screens/main/idle/UIIdleSituationPopup.h"
#include "screens/main/items/UIItemDetailPopup.h"
#include "screens/main/options/UIOptionPopup.h"
#include "screens/main/ranking/UIRankingPopup.h"
#include "screens/main/ranking/UIStageRankItem.h"
#include "screens/shop/inventory/UIBoxRewardPopup.h"
#include "screens/shop/store/UIShopPopup.h"
#include "server/time/UTCTimer.h"
#include "support/SignedInPlayer.h"
#include "support/UiTest.h"

#include <SDL2/SDL_mixer.h>

namespace {

using namespace Finger;
using SideScreens = SignedInPlayer;

TEST_F(SideScreens, TheOddsOfEveryBoxAddUp)
{
    using namespace ItemDetail::Utility;
    // Each chance must be positive by itself, since a zero or negative entry could otherwise hide
    // in a sum that still comes to 100.
    const auto total = [](const std::vector<BoxChance>& odds) {
        float sum = 0;
        for (const BoxChance& chance : odds) {
            EXPECT_GT(chance.percent, 0) << chance.id;
            sum += chance.percent;
        }
        return sum;
    };
    // The tolerance of 0.01 absorbs the rounding that builds up when many float percentages are
    // added.
    for (const auto& box : DataManager::GetDataEnumerable<RewardBoxEquipInformation>())
        EXPECT_NEAR(total(GetEquipBoxOdds(box.index)), 100, 0.01) << box.index;
    for (const auto& box : DataManager::GetDataEnumerable<RewardBoxAdvInformation>())
        EXPECT_NEAR(total(GetAdvBoxOdds(box.index)), 100, 0.01) << box.index;
    // Hero boxes are asked for by rarity, not by index, so the table row is found by building its
    // name, as in box_char_epic.
    for (const E::Rarity rarity : {E::Rarity::epic, E::Rarity::legend}) {
        const std::vector<BoxChance> odds = GetHeroBoxOdds(rarity);
        const auto& box =
            DataManager::Require<RewardBoxCharInformation>(Format("box_char_{0}", rarity));
        EXPECT_NEAR(total(odds), 100, 0.01);
        // Order does not matter, but the ids must match one for one: a hero missing from the odds,
        // added to them or listed twice fails here.
        EXPECT_TRUE(std::ranges::is_permutation(odds, box.include_char, {}, &BoxChance::id));
    }
}

TEST_F(SideScreens, EveryItemOpensItsDetailsAndEveryBoxItsOdds)
{
    for (const auto& item : DataManager::GetDataEnumerable<ItemInformation>()) {
        SCOPED_TRACE(item.index);
        UIItemDetailPopup::Open(Utility::GetItemStruct(item, 1));
        World::Current().Run(0.25);
        // An item whose index also names a reward box row opens the pickup box popup; the others
        // open the plain detail popup.
        const bool isFixed = DataManager::GetData<RewardBoxInformation>(item.index) != nullptr;
        EXPECT_TRUE(Sees(isFixed ? "UIPickupBoxDetailPopup" : "UIItemDetailPopup"));
        // Not every item has the button. Where it shows, the list of odds behind it must have at
        // least one row.
        if (Sees("UIItemDetailPage/detailButton")) {
            Tap("UIItemDetailPage/detailButton");
            EXPECT_TRUE(Sees("UIRewardProbabiltyPopup/contents[0]"));
        }
        // A popup left open would still be seen on the next round and could satisfy the checks for
        // the wrong item.
        for (const auto& popup : UIManager::Instance().GetPopupContainer().GetAllPopup())
            popup->Close();
        World::Current().Run(0.25);
    }
}

TEST_F(SideScreens, ALockedPlaceSaysWhenItOpens)
{
    // Puts the gold dungeon behind guide quest 30, which this player has not reached.
    tables.Set(E::Chart::Goto, "dungeon_gold", R"({"guide_quest_lv": 30})").Load();
    UIItemDetailPopup::Open(Utility::GetItemStruct("gold", 1));
    // The first place listed for gold offers no way to go there; the second is the locked dungeon,
    // whose button answers with a notice and leaves the detail popup open.
    EXPECT_FALSE(Sees("UIItemAcquistionPlacePage/contents[0]/gotoButton"));
    Tap("UIItemAcquistionPlacePage/contents[1]/gotoButton");
    EXPECT_EQ(Read("UINotiPopup/noti"), "Opens at guide quest 30.");
    EXPECT_TRUE(Sees("UIItemDetailPopup"));
}

TEST_F(SideScreens, ARankIsAMedalANumberOrUnranked)
{
    auto& row = UIManager::Instance().CreateSceneUI<UIStageRankItem>();
    // The cases sit on the borders: 3 still gets a medal, 4 is the first number, 100 the last one,
    // and both 0 and 101 count as unranked.
    const std::pair<int, const char*> cases[] = {
        {0, "Unranked"}, {3, ""}, {4, "#4"}, {100, "#100"}, {101, "Unranked"}};
    for (const auto& [rank, text] : cases) {
        S::RankingStruct player;
        player.rank = rank;
        // An index that the hero table does not know must not keep the row from being filled in.
        player.portrait_character_index = "a hero of a later version";
        row.UpdateData(player);
        EXPECT_EQ(Sees("UIStageRankItem/topRankImage"), rank == 3) << rank;
        if (rank != 3)
            EXPECT_EQ(Read("UIStageRankItem/rankText"), text);
    }
}

TEST_F(SideScreens, AFailedRankingSaysSoAndKeepsNoRows)
{
    UIRankingPopup::Open();
    // One row before the failure makes the later count of 0 meaningful: the old row was removed,
    // not merely never there.
    ASSERT_EQ(Find<ui::List>("UIRankingPopup/rankList").Count(), 1);
    // Logs out at the backend, behind the login manager's back, so that the next ranking request
    // fails while the popup is open.
    manager.services.backend.Call(&Backend::Logout);
    UTCTimer::Instance().rankingResetTime = 0;
    Tap("UIRankingPopup/resetButton");
    EXPECT_EQ(Find<ui::List>("UIRankingPopup/rankList").Count(), 0);
    EXPECT_EQ(Read("UIRankingPopup/emptyText"), "The ranking could not be loaded.");
    EXPECT_EQ(Read("UIRankingPopup/myRankItem/rankText"), "Unranked");
    EXPECT_NE(TakeErrors(), "");
}

TEST_F(SideScreens, ANicknameTheBackendCannotJudgeStaysBlockedAndAFailedRenameCloses)
{
    using Target = LocalBackend::Target;
    const std::string before = Player().nick_name;
    // Setting the text does not stand for finishing the edit, so the end of editing is emitted by
    // hand to start the name check.
    const auto check = [](std::string_view name) {
        auto& input = Find<ui::TextInput>("UINicknameChangePopup/inputField");
        input.SetText(name);
        input.onEndEdit.Emit();
    };
    UINicknameChangePopup::Open();
    World::Current().Run(0.25);

    check("Admin");
    EXPECT_EQ(Read("UINicknameChangePopup/errorDescText"),
        Utility::ToText("ui_text_nickname_change_error_5"));
    // An accepted name clears the message left by the refused one, so the empty text after the
    // failed request below shows that the failure added none.
    check("Wren");
    EXPECT_EQ(Read("UINicknameChangePopup/errorDescText"), "");
    local.backend.FailNext(BackendFailure::Server, 1, Target::AnyRequest);
    check("Robin");
    EXPECT_EQ(Read("UINicknameChangePopup/errorDescText"), "") << "no new message";
    // A name that could not be checked must not be accepted, even though no message explains it.
    EXPECT_FALSE(Find<ui::Button>("UINicknameChangePopup/acceptButton").GetActive());

    // The same name is judged again, this time with an answer, which frees the button. The next
    // failure then hits the rename itself.
    check("Robin");
    local.backend.FailNext(BackendFailure::Server, 1, Target::AnyRequest);
    Tap("UINicknameChangePopup/acceptButton");
    EXPECT_FALSE(Sees("UINicknameChangePopup"));
    EXPECT_EQ(Player().nick_name, before);
}

TEST_F(SideScreens, TheRankingListsThreeAccountsByTheirStage)
{
    // Each sign-up leaves its account signed in, so the chaser is the current player when the
    // ranking opens. The third account, at stage 1, is the one the fixture began with.
    for (const auto& [id, stage] : {std::pair{"leader", 40}, std::pair{"chaser", 12}}) {
        manager.Login().CustomSignUp(id, "a long password");
        Reenter();
        Player().playable_stage = stage;
        manager.CoSync();
        Reenter();
    }
    UIRankingPopup::Open();
    ASSERT_EQ(Find<ui::List>("UIRankingPopup/rankList").Count(), 3);
    int row = 0;
    for (const int stage : {40, 12, 1})
        EXPECT_EQ(Read(Format("UIRankingPopup/rankList[{0}]/stageText", row++)),
            Utility::ToText("ui_text_rank_stage_format", stage));
    // With stages 40, 12 and 1 the chaser comes second, which is index 1 of the list.
    EXPECT_EQ(
        Read("UIRankingPopup/myRankItem/nickName"), Read("UIRankingPopup/rankList[1]/nickName"));
}

TEST_F(SideScreens, HalfTheVolumeHalvesThePlayingMusic)
{
    // The dummy driver lets the mixer open on a machine without a sound device. SDL reads the
    // variable when audio starts, so it must be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::Current().Open());
    SoundManager::Instance().PlayBGM("BGM_Title");
    // An argument of -1 asks for the music volume without changing it.
    const int full = Mix_VolumeMusic(-1);
    UIOptionPopup::Open();
    // The tap lands in the middle of the slider, which sets the volume to about one half.
    Tap("GameOptionPage/volumeSlider");
    EXPECT_NEAR(Mix_VolumeMusic(-1), full / 2.0, 2);
}

TEST_F(SideScreens, TheOpenShopIsRestockedByANewDay)
{
    const char* gifts[] = {"DailyWeekPage/freeButton", "CurrencyPage/freeButton"};
    UIManager::Open<UIShopPopup>();
    // The gifts are on tabs 1 and 2, so the counter starts at 1 and moves on with each gift.
    for (int tab = 1; const char* gift : gifts) {
        Tap(Format("UIShopPopup/tabGroup[{0}]", tab++));
        Tap(gift);
        Tap("UIRewardPopup/Close");
        ASSERT_FALSE(Sees(gift));
        // One day is 86400 seconds. The shop stays open throughout, so the gift has to come back
        // without the popup being opened again.
        world.clock.SkipWallTime(86400);
        manager.SetGoodMorning();
        manager.Sync();
        EXPECT_TRUE(Sees(gift));
    }
}

TEST_F(SideScreens, ARefusedBoxIsKeptAndItsPopupStaysClearOfPowerSaving)
{
    // A box with no heroes to draw from cannot be opened, so the notice appears and both boxes
    // stay in the wallet.
    tables.Set(E::Chart::Reward_box_char, "box_char_epic", R"({"include_char": []})").Load();
    Wallet().boxDict["box_char_epic"] = 2;
    UIBoxRewardPopup::Open("box_char_epic", 2, {});
    EXPECT_EQ(Read("UINotiPopup/noti"), Utility::ToText("ui_text_box_unavailable"));
    EXPECT_EQ(Wallet().boxDict["box_char_epic"], 2);
    // Power saving must not cover a box popup that is still open.
    UIDarkModePopup::Open();
    EXPECT_FALSE(Sees("UIDarkModePopup"));
    Tap("UIBoxRewardPopup/touchCloseButton");
    EXPECT_FALSE(Sees("UIBoxRewardPopup"));
}

TEST_F(SideScreens, TheOptionsChangeSoundLanguageAndShake)
{
    Settings& settings = Settings::Current();
    SoundManager& sound = SoundManager::Instance();
    // Starts with the music off, so that the tap below turns it on and the first stage's music has
    // to begin.
    settings.SetInt("BGMOnOff", 0);
    UIOptionPopup::Open();
    Tap("GameOptionPage/bgmSlide");
    EXPECT_EQ(sound.CurrentBGM(), DataManager::Require<StageInformation>(1).bgm);

    Click(Reach("GameOptionPage/effectSoundSlide"));
    EXPECT_EQ(sound.PlayingEffectCount(), 0);
    Tap("GameOptionPage/volumeSlider");
    EXPECT_NEAR(settings.GetFloat("VolumePower"), 0.5, 0.05);
    Tap("GameOptionPage/notifySlide");
    // The default of 1 makes a setting that was never written fail the check.
    EXPECT_EQ(settings.GetInt("NotifyOnOff", 1), 0);
    Tap("GameOptionPage/cameraShakePowerButtons[1]");
    EXPECT_EQ(settings.GetInt("CameraShakePower"), 1);

    Tap("GameOptionPage/selectDropdown");
    Tap("GameOptionPage/selectDropdown[0]");
    EXPECT_EQ(settings.GetString("GlobalLanguage"), "kor");
    // The popup is still open, so its labels must change language in place.
    EXPECT_EQ(Read("GameOptionPage/cameraShakePowerButtons[0]"), "끔");
}

TEST_F(SideScreens, EachReportResetsTheLootAndItsOwnKills)
{
    EnemyManager& battle = EnemyManager::Instance();
    // Both counters start at 9 to show that they are separate: power saving clears only the first,
    // and the idle report below still reads 9.
    battle.cumulativeKillAmount = battle.cumulativeIdleKillAmount = 9;
    battle.rewardItemDict["gold"] = Utility::GetItemStruct("gold", 5);
    UIDarkModePopup::Open();
    EXPECT_TRUE(WorldView::Current().IsCovered());
    EXPECT_TRUE(battle.rewardItemDict.empty());
    EXPECT_EQ(battle.cumulativeKillAmount, 0);
    Press(Key::Escape);
    World::Current().Run(0.25);
    EXPECT_FALSE(WorldView::Current().IsCovered());

    battle.cumulativeKillAmount = 4;
    // An absence of 25 hours is shown as 01:00:00, because the text leaves out the whole day.
    LocalCache::Instance().idleSituationTime = UTCTimer::Instance().CurUtcTime().AddHours(-25);
    UIIdleSituationPopup::Open();
    EXPECT_EQ(Read("LootTally/idleTimeText"), "01:00:00");
    EXPECT_EQ(Read("LootTally/enemyKillAmountText"), "9 defeated");
    Tap("UIIdleSituationPopup/Reset");
    EXPECT_EQ(Read("LootTally/idleTimeText"), "00:00:00");
    EXPECT_EQ(battle.cumulativeIdleKillAmount, 0);
    EXPECT_EQ(battle.cumulativeKillAmount, 4);
}

} // namespace
