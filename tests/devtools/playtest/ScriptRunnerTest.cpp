/*
 * Plays scripts in a headless game and checks what they print, what they refuse and what they
 * change. Run takes a whole script and leaves it to RunScript to make the game. Tests that need
 * the live objects make a Session themselves, add the commands to a table where they use them, and
 * call Start before anything else touches the game. A script stops at its first bad line, and its
 * error names that line, which is how most refusals are checked. The audits are shown a clean
 * screen first, so that a later fault can come only from what the test did.
 */
#include "devtools/playtest/ScriptRunner.h"

#include "battle/popups/UIVictoryPopup.h"
#include "core/ui/UIAlertPopup.h"
#include "core/ui/UIManager.h"
#include "screens/navigation/Routes.h"

#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/FullScreenAudit.h"
#include "devtools/playtest/Session.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Audit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/WidgetPath.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

struct Playtest : testing::Test {
    ~Playtest() override { std::filesystem::remove_all(folder); }

    bool Run(const std::string& text)
    {
        std::istringstream script(text);
        return RunScript(options, folder, script, output, errors);
    }

    // The process id keeps tests running side by side out of each other's data. Tests in one
    // process share the folder, so the destructor has to clear it for the next.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("lanternhold-script-{}", getpid());
    const ApplicationOptions options{
        .dataDir = folder, .clockStart = DateTime(2027, 1, 4), .headless = true};
    std::ostringstream output, errors;
};

} // namespace

TEST_F(Playtest, CountsFramesAcrossRestartsAndWritesShots)
{
    ASSERT_TRUE(Run("# a comment\n\nwait 2\nshot before\nrestart\nwait 1\nshot after\nstats\n"))
        << errors.str();
    // Both waits count, 3 seconds in total at 45 frames each. A count that began anew at the
    // restart would miss the first two.
    EXPECT_EQ(Json::Parse(output.str()).At("frames").AsInt(), 135);
    EXPECT_TRUE(std::filesystem::exists(folder / "after.png"));
}

TEST_F(Playtest, StopsAtTheFirstBadLineAndNamesIt)
{
    for (const std::string line : {"dance", "wait", "wait soon", "wait -1", "wait 1 2",
             "draw maybe", "get nothing", "expect scene 7", "preview Nothing"}) {
        errors.str("");
        EXPECT_FALSE(Run("wait 0.1\n" + line + "\nstats\n")) << line;
        EXPECT_NE(errors.str().find("line 2: " + line), std::string::npos) << errors.str();
    }
    EXPECT_EQ(output.str(), "");
}

TEST_F(Playtest, ReadsAndSetsRecordsAndRefusesWhatDoesNotFit)
{
    const std::string signIn = "tap TitleManager/loginStartButton\n"
                               "tap UIConnectAccPopup/GuestLogin\n";
    // The value set for a character leaves out break_level, which then reads as 1. The preset's
    // slots count from zero, so slot 1 is the second. With stored: the saved record is read, which
    // does not have the change yet. After a failed client and a restart, signing in ends at an
    // alert.
    EXPECT_TRUE(Run(signIn + R"(
        set PlayerCharacterInformation/characterDict/1 {"id": "1", "level": 9}
        expect PlayerCharacterInformation/characterDict/1/break_level 1
        set PlayerInformation/presetDict/1/1 "1"
        expect PlayerInformation/presetDict/1 ["3", "1", "", "", "", ""]
        expect stored:PlayerInformation/presetDict/1/1 ""
        mail {"title": "Hi", "items": [{"index": "dia", "count": 5}]}
        fail client
        restart
    )" + signIn +
        R"(expect popups ["UIAlertPopup"])"))
        << errors.str();

    for (const std::string line :
        {"set PlayerInformation/no_field 1", "set Nothing/x 1",
            R"(set PlayerInformation/account_level "high")", "get PlayerInformation/presetDict/1/6",
            "fail gently", R"(mail {"titel": "x"})", R"(mail {"items": {"dia": 1.5}})"}) {
        errors.str("");
        EXPECT_FALSE(Run(signIn + line)) << line;
        EXPECT_NE(errors.str().find("line 3: " + line), std::string::npos) << errors.str();
    }
}

TEST_F(Playtest, MovesTheClockOnRestartAndKeepsErrorsThatNothingExcuses)
{
    Session session(options, folder, output);
    session.Start();
    const double start = Clock::Current().WallTime();
    session.Run(2);
    session.Restart(false, -60);
    // Two seconds were played and the restart moves the clock back by 60, which leaves it 58
    // before the start.
    EXPECT_NEAR(Clock::Current().WallTime(), start - 58, 0.002);

    session.errorExcuses.push_back([](std::string_view message) { return message == "asked for"; });
    Log::Error("asked for");
    Log::Error("a surprise");
    // An excuse covers only the messages for which it returns true, and what no excuse covers is
    // handed back.
    EXPECT_EQ(session.TakeErrors(), std::vector<std::string>{"a surprise"});
}

TEST_F(Playtest, AFailureNamesTheDamagedTableBehindIt)
{
    ApplicationOptions damaged = options;
    damaged.assetsDir = folder / "assets";
    // The recursive copy makes the assets folder but not its parent, so that has to exist first.
    std::filesystem::create_directories(folder);
    std::filesystem::copy("assets", damaged.assetsDir, std::filesystem::copy_options::recursive);
    // Works on the copy, so the shipped table stays whole. Cut to 20 bytes, it can no longer be
    // read as JSON.
    std::filesystem::resize_file(damaged.assetsDir / "Json/Stage.json", 20);
    std::istringstream script("enter");
    EXPECT_FALSE(RunScript(damaged, folder, script, output, errors));
    // The script only said enter, so the name of the table has to come from the cause of the
    // failure.
    EXPECT_NE(errors.str().find("Json/Stage.json"), std::string::npos) << errors.str();
}

TEST_F(Playtest, TheAuditSeesAMissingPictureInTheWorld)
{
    Session session(options, folder, output);
    session.Start();
    ASSERT_TRUE(ui::Audit().empty());
    World::SceneRoot().CreateChild().AddComponent<SpriteRenderer>().sprite = Sprite("BG/lost");
    const std::vector<std::string> faults = ui::Audit();
    ASSERT_EQ(faults.size(), 1u);
    // The sprite is named without folder or extension, and the fault gives the path of the file
    // that was looked for.
    EXPECT_NE(faults[0].find("Art/BG/lost.svg"), std::string::npos);
}

TEST_F(Playtest, TheAuditSeesTheBattleDrawnOverAWindowThatFillsTheScreen)
{
    Session session(options, folder, output);
    CommandTable commands;
    AddAllCommands(commands, session);
    session.Start();
    // The quest level is set before the restart, so the second enter starts a battle that already
    // has it, and the tap then opens the hero window.
    for (const char* line : {"enter", "set PlayerInformation/guide_quest_level 70", "restart",
             "enter", "dismiss", "tap UIMainMenu/Hero", "wait 1"})
        commands.Run(line);
    // The message calls front() on a list that may be empty, which is fine because it is evaluated
    // only when the check fails and there is a fault to show.
    ASSERT_TRUE(FindWidgetsOverFullScreen().empty()) << FindWidgetsOverFullScreen().front();

    // A popup that opens by itself after the window, such as the victory, lies over it as every
    // newer popup does.
    UIVictoryPopup::Open();
    session.Run(0.5);
    ASSERT_TRUE(UIManager::Instance().FindOpenPopup<UIVictoryPopup>());
    ASSERT_TRUE(FindWidgetsOverFullScreen().empty()) << FindWidgetsOverFullScreen().front();

    // A fixed screen of the battle is lifted over the hero window.
    ui::Canvas& canvas = ui::Canvas::Current();
    ui::Widget* hud = canvas.GetLayer(ui::Layer::Hud).Shown().front();
    hud->GetObject().SetParent(canvas.GetLayer(ui::Layer::Popups).GetObject());
    // The last sibling is drawn on top, so this has to follow the change of parent, which decides
    // whose siblings count.
    hud->GetObject().SetAsLastSibling();
    session.Run(0.1);
    const std::vector<std::string> faults = FindWidgetsOverFullScreen();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("UIHeroPopup, which fills the screen"), std::string::npos)
        << faults[0];
}

TEST_F(Playtest, TheAuditLetsAPopupOpenedLaterLieOverAWindowButNotOneFromBelow)
{
    Session session(options, folder, output);
    CommandTable commands;
    AddAllCommands(commands, session);
    session.Start();
    for (const char* line : {"enter", "set PlayerInformation/guide_quest_level 70", "restart",
             "enter", "dismiss", "tap UIMainMenu/Hero", "wait 1"})
        commands.Run(line);

    // One that opens by itself over the window, as the battle's news does, lies on top of it.
    UIAlertPopup& alert = UIAlertPopup::Open();
    alert.SettleFirst();
    session.Run(0.5);
    EXPECT_TRUE(FindWidgetsOverFullScreen().empty()) << FindWidgetsOverFullScreen().front();
    commands.Run("dismiss");

    // One that was open before the window, and is lifted over it, lies in the wrong place.
    UIAlertPopup& below = UIAlertPopup::Open();
    // Lets the alert settle before the window is opened, so there is no doubt which of them came
    // first.
    session.Run(0.5);
    Route::To(Destination::Hero).Open();
    session.Run(1);
    ui::Canvas& canvas = ui::Canvas::Current();
    below.GetObject().SetParent(canvas.GetLayer(ui::Layer::Popups).GetObject());
    below.GetObject().SetAsLastSibling();
    below.GetObject().SetActive(true); // the window hid it
    session.Run(0.1);
    // Both alerts end up on top of the hero window. What the audit goes by is that this one was
    // open before it.
    const std::vector<std::string> faults = FindWidgetsOverFullScreen();
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults[0].find("UIAlertPopup"), std::string::npos) << faults[0];
}

TEST_F(Playtest, TypesIntoTheFieldThatWasTapped)
{
    Session session(options, folder, output);
    CommandTable commands;
    AddAllCommands(commands, session);
    session.Start();
    auto& field = dynamic_cast<ui::TextInput&>(*ui::FindWidget("TitleManager/customIdInputField"));
    // The field has to be active before it can be tapped.
    field.SetActive(true);
    // Typing reaches a field only between the tap and Enter, so neither "unheard" arrives.
    // Backspace takes away the x, and the # within the line is typed and does not start a comment.
    for (const char* line : {"type unheard", "tap TitleManager/customIdInputField", "type 등불 #1x",
             "key Backspace", "key Enter", "type unheard"})
        commands.Run(line);
    EXPECT_EQ(field.GetText(), "등불 #1");
}

TEST_F(Playtest, TheHudShowsWhatWasSet)
{
    const std::string entered = R"(enter
        set PlayerWalletInformation/dia "888"
        set PlayerInformation/nick_name "Zed"
        )";
    ASSERT_TRUE(Run(entered + R"(text UIPlayerInformation/diaText 888
        text UIPlayerInformation/nickNameText Zed)"))
        << errors.str();

    // A text that differs, or a widget that is not in sight, names what the screen showed.
    for (const char* check :
        {"text UIPlayerInformation/nickNameText Ze", "text UIPlayerInformation/diaText 8888",
            "text UIAccInformationPopup/nickNameText Zed"}) {
        errors.str("");
        // Ze is part of the name shown, and 8888 contains the 888 on screen, so a comparison by
        // parts would let them pass.
        EXPECT_FALSE(Run(entered + check)) << check;
        EXPECT_NE(errors.str().find(
                      check == std::string_view("text UIAccInformationPopup/nickNameText Zed")
                          ? "is not visible"
                          : "shows \""),
            std::string::npos)
            << errors.str();
    }
}

TEST_F(Playtest, ALargeWindowDoesNotEnlargeTheFieldUnderTheOpaqueHud)
{
    ApplicationOptions large = options;
    large.width = 1440;
    large.height = 2560;
    std::istringstream script("enter\nwait 3\nsources\n");
    testing::internal::CaptureStderr();
    // The result is kept and the capture ended before it is checked, because a failing ASSERT
    // would return with standard error still captured.
    const bool ran = RunScript(large, folder, script, output, errors);
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ran) << errors.str();
    // Other output may come before the counts, so parsing starts at the last object that opens
    // with "pixels".
    const Json counts = Json::Parse(printed.substr(printed.rfind("{\"pixels\"")));
    const Json* field = nullptr;
    for (const Json& source : counts.At("sources").AsArray())
        if (source.At("source").AsString() == "the field, enlarged")
            field = &source;
    ASSERT_TRUE(field) << printed;
    // Laid in parts round the player's bar, the cards and the menu: all the canvas above the
    // menu, 1440 by 2330 pixels, would be 91 % of the window.
    EXPECT_GT(field->At("triangles").AsInt(), 2);
    // The limit is 3,133,440 pixels, below the 3,355,200 that the field would cover if it were
    // drawn whole.
    EXPECT_LT(field->At("pixels").AsDouble(), 0.85 * 1440 * 2560);
}

TEST_F(Playtest, ALabelIsCheckedByItsTextKeyInEitherLanguage)
{
    // Within this test the name means the opening lines of the script and hides the fixture's
    // options, so the settings for each language are written out below.
    const std::string options = R"(enter
        dismiss
        tap UIOption/menuButton
        tap UIOption/Options
        )";
    for (const char* language : {"eng", "kor"}) {
        const ApplicationOptions played{.dataDir = folder,
            .clockStart = DateTime(2027, 1, 4),
            .language = language,
            .headless = true};
        const auto run = [&](const std::string& text) {
            std::istringstream script(text);
            errors.str("");
            return RunScript(played, folder, script, output, errors);
        };
        // A text after @ is a key, looked up in the language being played, so the same line holds
        // for both.
        EXPECT_TRUE(run(options + "text GameOptionPage/autoDarkModeSlide @ui_switch_on"))
            << language << ": " << errors.str();
        EXPECT_FALSE(run(options + "text GameOptionPage/autoDarkModeSlide @ui_switch_off"));
        EXPECT_NE(errors.str().find("shows \""), std::string::npos) << errors.str();
        // A key that does not exist gets an error of its own, so a misspelt one is not mistaken
        // for a wrong label.
        EXPECT_FALSE(run(options + "text GameOptionPage/autoDarkModeSlide @ui_switch_sideways"));
        EXPECT_NE(errors.str().find("there is no text ui_switch_sideways"), std::string::npos)
            << errors.str();
        // The second language must start without the data that the first has left.
        std::filesystem::remove_all(folder);
    }
}

TEST_F(Playtest, GuideReportsEachQuestAndFailsWhenItsTimeIsUp)
{
    EXPECT_FALSE(Run("enter\nplay 0.1\nguide 3\nguide 200 0.1\n"));
    EXPECT_TRUE(std::regex_search(output.str(), std::regex(R"(^2 0\.\d\d 1\n3 0\.\d\d 1\n)")))
        << output.str();
    EXPECT_NE(errors.str().find("line 4: guide 200"), std::string::npos) << errors.str();
}
