#include "devtools/service/ServiceConsole.h"
#include "server/mail/BackendPost.h"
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
    manager.Post().PostListGet();
    ASSERT_EQ(manager.Post().GetPosts().size(), 2u);
    EXPECT_EQ(manager.Post().GetPosts()[1].postReward.ValueOr("dia"), 5);

    EXPECT_EQ(Run({"players"}), 0);
    EXPECT_NE(out.str().find("\tguest\t" + Player().nick_name), std::string::npos);
    EXPECT_EQ(Run({"version", "2.1"}), 0);
    EXPECT_EQ(local.backend.GetLatestVersion().value, "2.1");
    EXPECT_EQ(Run({"maintenance", "on"}), 0);
    EXPECT_EQ(local.backend.GetUserInfo().failure, BackendFailure::Maintenance);
}

TEST_F(ServiceConsole, RefusesWhatItCannotDoAndSendsNothing)
{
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
    world.clock.SkipWallTime(-StartTime);
    manager.Post().PostListGet();
    EXPECT_TRUE(manager.Post().GetPosts().empty());

    // Before the game has published its items, none can be checked, and none is sent.
    SQLite::Database(BackendSchema::File(folder.Path()).string(), SQLite::OPEN_READWRITE)
        .exec("DELETE FROM charts");
    EXPECT_EQ(Run({"mail", "--all", "--title", "x", "--item", "dia=5"}), 1);
    EXPECT_NE(errors.str().find("start the game once"), std::string::npos) << errors.str();
}

} // namespace
