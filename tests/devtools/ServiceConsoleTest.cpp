/*
 * Gives commands to the service console and looks for their effects through the objects of a
 * signed-in game that shares its data folder. Run appends that folder to each command and returns
 * the exit code, 0 when the command was carried out and 1 when it was refused. What the console
 * prints gathers in two streams that are not emptied between runs. A refused mail must leave
 * nothing in the game's list, so the tests check the list as well as the code.
 */
#include "devtools/service/ServiceConsole.h"
#include "player/records/PlayerInformation.h"
#include "server/mail/BackendPost.h"
#include "services/local/BackendOperator.h"
#include "services/local/BackendSchema.h"
#include "support/SignedInPlayer.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <sstream>

namespace {

class ServiceConsole : public SignedInPlayer {
protected:
    ServiceConsole()
    {
        // The title publishes the charts, and these tests begin past it: the items that they send.
        SQLite::Database(BackendSchema::File(folder.Path()).string(), SQLite::OPEN_READWRITE)
            .exec(R"(INSERT INTO charts VALUES('Item_info', 'items', '[{"index": "dia"}]'))");
    }
    int Run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.end(), {"--data-dir", folder.Path().string()});
        return RunServiceConsole(arguments, out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(ServiceConsole, ReachesARunningGame)
{
    // The console tells the time by the system's clock, which may be later or earlier than ours.
    world.clock.SkipWallTime(-StartTime);
    EXPECT_EQ(Run({"mail", "--to", Player().nick_name, "--title", "Hi", "--item", "dia=5"}), 0);
    EXPECT_EQ(Run({"mail", "--all", "--title", "News"}), 0);
    // The mails are already stored, and the game learns of them when it fetches its list.
    manager.Post().PostListGet();
    ASSERT_EQ(manager.Post().GetPosts().size(), 2u);
    // The gift was sent first and yet stands second in the list.
    EXPECT_EQ(manager.Post().GetPosts()[1].postReward.ValueOr("dia"), 5);

    EXPECT_EQ(Run({"players"}), 0);
    EXPECT_NE(out.str().find("\tguest\t" + Player().nick_name), std::string::npos);
    EXPECT_EQ(Run({"version", "2.1"}), 0);
    EXPECT_EQ(local.backend.GetLatestVersion().value, "2.1");
    EXPECT_EQ(Run({"maintenance", "on"}), 0);
    // Comes last because maintenance makes the backend refuse the game's calls, and the checks
    // above need its answers.
    EXPECT_EQ(local.backend.GetUserInfo().failure, BackendFailure::Maintenance);
}

TEST_F(ServiceConsole, RefusesWhatItCannotDoAndSendsNothing)
{
    // A mail needs a recipient who exists, items written as name=count with no negative count, and
    // at least one day to live. Names are matched by case, so Dia is not dia. In the mail with two
    // items the first is valid, and the mail must still not go out with that one alone.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"mail", "--title", "no recipient"}, {"mail", "--to", "nobody", "--title", "x"},
             {"mail", "--all", "--title", "x", "--item", "dia"},
             {"mail", "--all", "--title", "x", "--item", "dia=-1"},
             {"mail", "--all", "--title", "x", "--days", "0"},
             {"mail", "--all", "--title", "x", "--item", "dia=5", "--item", "nope=5"},
             {"mail", "--all", "--title", "x", "--item", "Dia=5"}, {"version", "new"}})
        EXPECT_EQ(Run(arguments), 1) << arguments.back();
    EXPECT_NE(errors.str().find("there is no item nope in the chart Item_info"), std::string::npos)
        << errors.str();
    // Without this step an empty list might mean only that the two clocks disagree.
    world.clock.SkipWallTime(-StartTime);
    manager.Post().PostListGet();
    EXPECT_TRUE(manager.Post().GetPosts().empty());

    // Before the game has published its items, none can be checked, and none is sent.
    SQLite::Database(BackendSchema::File(folder.Path()).string(), SQLite::OPEN_READWRITE)
        .exec("DELETE FROM charts");
    EXPECT_EQ(Run({"mail", "--all", "--title", "x", "--item", "dia=5"}), 1);
    EXPECT_NE(errors.str().find("start the game once"), std::string::npos) << errors.str();
}

TEST_F(ServiceConsole, RefusesAMailTooLongToShowAndSaysWhy)
{
    world.clock.SkipWallTime(-StartTime);
    // Counted in characters, so a title in Hangul may be as long as one in English.
    const auto text = [](std::size_t length) {
        // This letter takes three bytes in UTF-8, so a title of 200 letters is 600 bytes long and
        // would be refused if bytes were counted.
        std::string letters;
        for (std::size_t i = 0; i < length; ++i)
            letters += "등";
        return letters;
    };
    const std::string title = text(MailDraft::LongestTitle);
    const std::string content = text(MailDraft::LongestContent);
    // Both texts are exactly as long as allowed, so the limits themselves are still accepted.
    EXPECT_EQ(Run({"mail", "--all", "--title", title, "--content", content}), 0);
    // The first two are over by a single character, 201 and 5001. The third shows that even a huge
    // title gets a short answer that states its length and does not repeat it.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--title", title + "x", "--content", content},
            "lanternhold-service: a mail's title holds at most 200 characters, and this one has "
            "201\n"},
        {{"--title", title, "--content", content + "x"},
            "lanternhold-service: a mail's content holds at most 5000 characters, and this one has "
            "5001\n"},
        {{"--title", std::string(120'000, 'x')},
            "lanternhold-service: a mail's title holds at most 200 characters, and this one has "
            "120000\n"}};
    for (const auto& [arguments, message] : refused) {
        // The whole text is compared below, so the message of the previous case has to go first.
        errors.str("");
        std::vector<std::string> command{"mail", "--all"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(Run(command), 1);
        EXPECT_EQ(errors.str(), message);
    }
    manager.Post().PostListGet();
    // Only the mail at the limits arrived, with its content uncut, and the three refused ones left
    // nothing.
    ASSERT_EQ(manager.Post().GetPosts().size(), 1u);
    EXPECT_EQ(manager.Post().GetPosts()[0].content, content);
}

} // namespace
