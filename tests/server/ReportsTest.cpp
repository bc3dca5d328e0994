// What the game tells the outside: ranking rows, game logs and error reports.
#include "player/PlayerData.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "server/UpdateCheck.h"
#include "server/rank/BackendRank.h"
#include "server/reports/SlackManager.h"
#include "support/SignedInPlayer.h"

namespace {

using Reports = SignedInPlayer;

TEST_F(Reports, TheRankingRowKeepsItsFormatAndABadOneIsSkipped)
{
    Player().nick_name = "Guest_x";
    Player().playable_stage = 25;
    Player().account_level = 7;
    // A preset has six places. The row keeps the four empty ones as blanks between commas, with 0
    // for their grade and level.
    Player().presetDict[1] = {"3", "12", "", "", "", ""};
    auto& heroes = PlayerUtil::GetPlayerCharacter().characterDict;
    heroes["3"] = {.grade = 2, .level = 30};
    heroes["12"] = {.grade = 1, .level = 18};
    PlayerUtil::GetPlayerTracking().guideQuestDict[E::QuestClearType::char_star_up_accum] = 4;
    manager.Rank().RankInsert();
    Frames(1);
    // After the name and the second field come stage 25, the star-up count 4 and account level 7,
    // then the heroes, their grades and their levels.
    EXPECT_EQ(Operator().ReadRow(PlayerData::Instance().UId(), "RankingInformation3")["extraData"],
        "Guest_x|3|25|4|7|3,12,,,,|2,1,0,0,0,0|30,18,0,0,0,0");

    const Leaderboard board{local.settings.stageLeaderboards[2], "RankingInformation3", "score"};
    // The bad rows are an empty one, one with a field too many because the name holds a separator,
    // one with a letter for the stage, and one with two heroes but a single grade and level.
    for (const char* row : {"", "a|b|3|99|4|7|3|2|30", "a|3|x|4|7|3|2|30", "a|3|99|4|7|3,1|2|30"}) {
        // Moves the backend session to another account, so the bad row stands beside the good one
        // and does not replace it.
        local.backend.AuthorizeFederation(LocalIdentity::TokenOf("Aster"), FederationType::Google);
        local.backend.UpdateScore(board, {{"score", "99"}, {"extraData", row}});
        EXPECT_EQ(manager.Rank().GetMyRank().rank, 0) << row;
        const auto rows = manager.Rank().RankGet().value();
        ASSERT_EQ(rows.size(), 1u) << row;
        // The skipped row still takes up the first place, so the good one keeps rank 2.
        EXPECT_EQ(rows[0].rank, 2);
        EXPECT_EQ(rows[0].preset_character_level_array, (std::vector{30, 18, 0, 0, 0, 0}));
    }
}

TEST_F(Reports, ABuildThatCannotReadItsOwnVersionSaysSoAndStops)
{
    // The server's answer is fine here; it is the build's own version that is empty.
    UpdateCheck::Judge(BackendAnswer<std::string>(std::string("1.0.0")), "");
    EXPECT_EQ(TakeErrors(), "클라이언트 버전 정보가 null 입니다.\n");
    EXPECT_EQ(manager.Error().errorState, BackendError::State::Error);
    EXPECT_EQ(manager.Error().ErrorText(), Utility::ToText("ERROR_BADNETWORK"));
}

TEST_F(Reports, ANewPlayerIsLogged)
{
    const auto logs = Operator().GameLogs(Player().nick_name);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].type + logs[0].parameters, R"(StageClear{"StageClear":"00"})");
}

/// Takes every post and fails it.
struct DeadWebhook : Webhook {
    bool IsEnabled() const override { return true; }
    void Post(std::string body, Callback onDone) override
    {
        bodies.push_back(std::move(body));
        // The callback waits for Poll, so the failure arrives later, as it would from a network.
        waiting = std::move(onDone);
    }
    void Poll() override
    {
        // The callback is taken out before it runs, so it is called once and may itself start a
        // new post.
        if (const Callback onDone = std::exchange(waiting, nullptr))
            onDone("unreachable");
    }

    std::vector<std::string> bodies;
    Callback waiting;
};

TEST_F(Reports, AnErrorIsPostedAsJsonAndAFailedPostIsNot)
{
    DeadWebhook webhook;
    Make<SlackManager>(webhook);
    Log::SetConsoleLevel(Log::Level::Off);
    Log::Warning("only a warning");
    Log::Error("a \"quoted\"\nline\\");
    // Gives the failed post time to come back. Its failure is logged as an error too, and posting
    // that one would fail again and go on forever, so the count stays at 1.
    Frames(5);
    ASSERT_EQ(webhook.bodies.size(), 1u);
    EXPECT_TRUE(Json::Parse(webhook.bodies[0])
            .At("text")
            .AsString()
            .starts_with("NIckname : " + Player().nick_name +
                " \nLog : a \"quoted\"\nline\\ \nStackTrace : "));

    // In local mode errors are still logged but no longer posted.
    MainSystem::Instance().Boot({.IsLocal = true});
    Log::Error("in local mode");
    Frames(2);
    EXPECT_EQ(webhook.bodies.size(), 1u);
    EXPECT_NE(TakeErrors().find("Error sending message: unreachable"), std::string::npos);
}

} // namespace
