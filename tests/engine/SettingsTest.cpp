/*
 * Writes settings through a world or damaged text straight to disk, then loads the file with a
 * separate Settings object to see what really got there.
 */
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class SettingsFile : public testing::Test {
protected:
    // The process number in the name keeps test programs running side by side from sharing a file.
    ~SettingsFile() override { std::filesystem::remove(file); }
    std::filesystem::path file = fmt::format("{}settings-{}.json", testing::TempDir(), getpid());
};

TEST_F(SettingsFile, HoldsEachChangeByTheEndOfItsFrame)
{
    World world({.settingsFile = file});
    world.settings.SetInt("count", -3);
    world.settings.SetFloat("part", 0.35f);
    world.settings.SetFloat("whole", 1);
    world.settings.SetString("name", "등불 \"a\"");
    world.Frame();

    // The world is still alive here, so the values must have been written by the frame and not on
    // shutdown.
    const Settings stored(file);
    EXPECT_EQ(stored.GetInt("count"), -3);
    EXPECT_EQ(stored.GetFloat("part"), 0.35f);
    EXPECT_EQ(stored.GetFloat("whole"), 1);
    EXPECT_EQ(stored.GetString("name"), "등불 \"a\"");
    EXPECT_EQ(stored.GetInt("name", 8), 8);
}

TEST_F(SettingsFile, GivesDefaultsAndAWarningWhenDamaged)
{
    for (const char* text :
        {"", R"({"a": 1)", "[1]", R"({"a": 1, "b": [2]})", R"({"a": 99999999999})"}) {
        // The unnamed stream closes at the end of the statement, so the whole text is on disk
        // before it is loaded.
        std::ofstream(file) << text;
        int warnings = 0;
        const Log::Listener listener([&](Log::Level, std::string_view) { ++warnings; });
        // A fault anywhere discards everything: in the fourth text "a" is a good 1, yet the
        // default 7 comes back.
        EXPECT_EQ(Settings(file).GetInt("a", 7), 7) << text;
        EXPECT_EQ(warnings, 1) << text;
    }
}

} // namespace
