// What a save holds that this game did not write: fields of a newer version, and values out of
// range.
#include "SoakGame.h"
#include "core/text/Localization.h"
#include "core/ui/UIAlertPopup.h"
#include "core/ui/UIManager.h"
#include "devtools/playtest/Touch.h"
#include "engine/base/Random.h"
#include "engine/base/TemporaryFolder.h"
#include "server/BackendError.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

/// Sets a value deep in the stored record, with the game closed, as another copy of it would.
void Store(const fs::path& folder, const std::string& record, const std::string& path, Json value)
{
    SQLite::Database db((folder / "backend.db").string(), SQLite::OPEN_READWRITE);
    // A record's column is its name plus "Data", so PlayerWalletInformation is kept under
    // PlayerWalletInformationData.
    const std::string column = record + "Data";
    Json whole = Json::Parse(
        db.execAndGet(fmt::format("SELECT value FROM cells WHERE column_name = '{}'", column))
            .getString());
    // Walks down one member per step and ends on the value to replace.
    Json* at = &whole;
    for (const std::string_view step : Split(path, '/')) {
        Json::Object& members = at->AsObject();
        auto member = std::ranges::find(members, step, &Json::Object::value_type::first);
        // A missing step is added as an empty object, so a path may name entries that the save
        // never had. For "addedLater" the new object is itself the end of the path and is
        // overwritten by the value.
        if (member == members.end())
            member = members.insert(members.end(), {std::string(step), Json::Object{}});
        // Taken only after the insertion; later steps insert below this member, not beside it.
        at = &member->second;
    }
    *at = std::move(value);
    SQLite::Statement update(db, "UPDATE cells SET value = ? WHERE column_name = ?");
    update.bind(1, whole.Dump());
    update.bind(2, column);
    ASSERT_EQ(update.exec(), 1);
}

/// A folder with one account that has played and saved, and is closed.
void PlayOnce(const fs::path& folder)
{
    SoakGame game(folder, 1, UsualStart());
    game.Run({"enter", "wait 5"});
    // Saved before quitting, because callers read or copy the folder as soon as this returns.
    BackendManager::Instance().CoSync();
    game.session.Game().Quit();
}

// Plants unknown fields at the top of each record, inside existing entries and as whole new
// entries, lets the game load and save over them through several restarts, then looks for each in
// the file.
TEST(NewerVersion, TheFieldsItAddedOutliveEverySaveAndRestart)
{
    const TemporaryFolder folder;
    PlayOnce(folder.Path());
    const Json added = Json::Parse(R"({"since": "2.0", "levels": [3, -1], "on": true})");
    Records before = StoredRecords(folder.Path());
    for (const auto& [record, text] : before)
        Store(folder.Path(), record, "addedLater", added);
    Store(folder.Path(), "PlayerCharacterInformation", "characterDict/3/aura", 7);
    Store(folder.Path(), "PlayerTrackingInformation", "adsBuffDict/SkillDamage/stacks", "x");
    // Entries under members that a newer version added to the enumerations of the keys.
    const Json buff = Json::Parse(R"({"level": 2, "remainTimeSeconds": 60, "glow": [1]})");
    // Each path has exactly two steps, the dictionary and its key, because the check at the end
    // reads just those two.
    const std::vector<std::pair<std::string, Json>> newerEntries{
        {"adsBuffDict/ShieldWall", buff},
        {"dailyQuestDict/raid_clear", 4},
        {"guideQuestDict/999", -2},
        {"figure_condition_dict/tower_clear", Json::Parse(R"({"floor": 12})")},
    };
    for (const auto& [path, value] : newerEntries)
        Store(folder.Path(), "PlayerTrackingInformation", path, value);

    const int rounds = Rounds(3);
    Random random;
    {
        // The scope ends the game before the file is read again below.
        SoakGame game(folder.Path(), 2, UsualStart());
        for (int round = 0; round < rounds; ++round) {
            // The wallet is changed so that there is something to write: finding the 9 at the end
            // shows that the record was saved anew, and that its added field did not survive
            // merely by being left alone.
            game.Run({"enter", fmt::format("wait {}", random.Range(1, 30)),
                "set PlayerWalletInformation/vip_point 9", "restart", "recover"});
        }
        BackendManager::Instance().CoSync();
        game.session.Game().Quit();
    }
    const Records after = StoredRecords(folder.Path());
    // The loop below visits only what is still there, so a record that vanished would go unnoticed
    // without this count.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [record, text] : after)
        EXPECT_EQ(Json::Parse(text).At("addedLater"), added) << record;
    const auto inside = [&](const std::string& record) { return Json::Parse(after.at(record)); };
    EXPECT_EQ(inside("PlayerCharacterInformation").At("characterDict").At("3").At("aura"), 7);
    EXPECT_EQ(
        inside("PlayerTrackingInformation").At("adsBuffDict").At("SkillDamage").At("stacks"), "x");
    EXPECT_EQ(inside("PlayerWalletInformation").At("vip_point"), 9);
    const Json tracking = inside("PlayerTrackingInformation");
    for (const auto& [path, value] : newerEntries) {
        const std::vector<std::string> steps = Split(path, '/');
        // Checked before the value is read, so that a lost entry is reported with its path.
        ASSERT_TRUE(tracking.At(steps[0]).Contains(steps[1])) << path;
        EXPECT_EQ(tracking.At(steps[0]).At(steps[1]), value) << path;
    }
    fmt::print("{} restarts with a newer version's fields\n", rounds);
}

struct OutOfRange {
    std::string record;
    std::string path;
    // Its JSON type matters: text such as gold's "-1" is stored as written in every round, while
    // integers are redrawn once the listed cases are used up.
    Json value;
};

// Each round plants one bad value in a fresh copy of a played folder and tries to enter the
// battle. The game must refuse, log one error naming the record, show the alert, and leave the
// stored records unchanged even after a sync and a quit.
TEST(StoredValues, OutOfRangeOrNamingNothingAreRefusedWithTheAlertAndLeftAsTheyAre)
{
    const std::vector<OutOfRange> cases{
        {"PlayerWalletInformation", "gold", "-1"},
        {"PlayerWalletInformation", "dia", "-100000000000000000000000"},
        {"PlayerWalletInformation", "gacha_char_ticket", -3},
        {"PlayerWalletInformation", "boxDict/box_item_acc_lv", -1},
        {"PlayerInformation", "playable_stage", 100000},
        {"PlayerInformation", "playing_stage", -5},
        {"PlayerInformation", "account_level", -1},
        {"PlayerInformation", "guide_quest_level", 100000},
        {"PlayerInformation", "presetDict/1", Json::Parse(R"(["3", "999", "", "", "", ""])")},
        {"PlayerCharacterInformation", "characterDict/999", Json::Parse(R"({"id": "999"})")},
        {"PlayerCharacterInformation", "characterDict/3/level", 0},
        {"PlayerArtiInformation", "artiDict/nothing", Json::Object{}},
        {"PlayerCommonStatLevelInformation", "atk_level", -3},
        {"PlayerCommonStatLevelInformation", "hp_level", 2147483647},
        {"PlayerCommonStatLevelInformation", "atk_speed_level", -1'000'000},
        {"PlayerInformation", "gold_dungeon_level", -5},
        {"PlayerInformation", "char_exp_dungeon_level", 2147483647},
        {"PlayerInformation", "get_figure_coin_remain_total_seconds", -30},
        {"PlayerCharacterInformation", "characterDict/3/grade", 99},
        {"PlayerCharacterInformation", "characterDict/3/break_level", -1},
        {"PlayerSummonInformation", "hero_summon_level", -4},
        {"PlayerTrackingInformation", "adsBuffDict/SkillDamage/remainTimeSeconds", -60},
        {"PlayerTrackingInformation", "adsBuffDict/StageGold/value", 1e30},
        {"PlayerInformation", "daily_attendance_reward_dict/9", true},
    };
    const TemporaryFolder played;
    PlayOnce(played.Path());
    // By default each case runs once, exactly as listed.
    const int rounds = Rounds(std::ssize(cases));
    Random random;
    // Stops at the first failing round, including failures that do not leave the test by
    // themselves.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // A copy, since the value may be redrawn. With 24 cases, round 26 comes back to
        // gacha_char_ticket: its -3 is below 1, so another negative number is drawn. A grade of 99
        // is instead replaced by one from 100,000 up, so a redrawn value stays on the same side of
        // its range.
        OutOfRange wrong = cases.at(round % cases.size());
        // Past the plain cases, the numbers are drawn.
        if (round >= std::ssize(cases) && wrong.value.IsInteger())
            wrong.value = wrong.value.AsInt() < 1 ? -random.Range(1, 1 << 30)
                                                  : random.Range(100'000, 1 << 30);
        // Set after the redraw, so a failure shows the value that was really stored.
        SCOPED_TRACE(fmt::format("{}/{} = {}", wrong.record, wrong.path, wrong.value.Dump()));
        const TemporaryFolder folder;
        fs::copy(played.Path(), folder.Path());
        Store(folder.Path(), wrong.record, wrong.path, wrong.value);
        // Read after the bad value is in and before the game opens, so it is the state that must
        // still be there at the end.
        const Records stored = StoredRecords(folder.Path());

        SoakGame game(folder.Path(), round, UsualStart());
        // The CommandError is the expected outcome, hence the empty handler; getting past
        // EnterBattle is the failure.
        try {
            Touch::EnterBattle(game.session);
            ADD_FAILURE() << "the battle opened";
        } catch (const CommandError&) {
        }
        game.session.Run(1);
        const std::vector<std::string> logged = game.session.TakeErrors();
        // Exactly one, so the refusal is neither silent nor repeated; it is an ASSERT because the
        // next check indexes the first entry.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(wrong.record), std::string::npos) << logged[0];
        EXPECT_NE(UIManager::Instance().FindOpenPopup<UIAlertPopup>(), nullptr);
        EXPECT_EQ(
            BackendManager::Instance().Error().ErrorText(), Utility::ToText(ErrorKey::BadRecord));
        // Asks for a save on purpose: the comparison below then shows that a refused game does not
        // write over the records, neither the bad one nor the others.
        BackendManager::Instance().CoSync();
        game.session.Game().Quit();
        EXPECT_EQ(StoredRecords(folder.Path()), stored);
    }
    fmt::print("{} stored values out of range\n", rounds);
}

} // namespace
