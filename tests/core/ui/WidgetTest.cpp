/*
 * Tests single widgets through the input they receive: buttons, scrolling lists, tab groups,
 * sliders, drop-downs, text fields and a few timed effects. Most tests open a showcase popup or a
 * sandbox screen, send pointer, key or text events to the canvas and compare a log, a count or the
 * text shown. Where time matters, as for holding, gliding and delays, the test runs the world
 * between events. One test checks that listed widget paths can be found again.
 */
#include "core/ui/ButtonEffect.h"
#include "core/ui/CurrencyParticleAttractor.h"
#include "core/ui/Events.h"
#include "support/ShowcasePopups.h"
#include "support/UiTest.h"

using namespace showcase;
using namespace Finger;
using Type = InputEvent::Type;

namespace {

using WidgetTest = UiTest;

TEST_F(WidgetTest, EveryPressIsReleasedButOnlyOneThatEndsInsideClicks)
{
    std::string log;
    Show(Button(theme::Yellow, "Go", [&] {
        log += 'c';
    }).OnPress([&] {
          log += 'p';
      }).OnRelease([&] {
            log += 'r';
        }).At(Anchor::Center));
    auto& button = Find<ui::Button>("Sandbox/Button");
    const Vec2 inside = Reach("Sandbox/Button");

    // The state set here does not block input, as the full press, release and click below show.
    button.SetState(false);
    Click(inside);
    // Reads the log and empties it in one step, so each check sees only its own events.
    EXPECT_EQ(std::exchange(log, {}), "prc");
    Send(Type::PointerDown, inside);
    Send(Type::PointerUp, {5, 5});
    EXPECT_EQ(std::exchange(log, {}), "pr");
    Send(Type::PointerDown, inside);
    // Hiding a pressed button releases it at once. The pointer's real release later finds no press
    // to end, so the log does not grow.
    button.SetActive(false);
    EXPECT_EQ(log, "pr");
    button.SetActive(true);
    Send(Type::PointerUp, inside);
    EXPECT_EQ(log, "pr");
}

TEST_F(WidgetTest, AHeldButtonRepeatsUntilItIsLetGoOrItsStepRefuses)
{
    int steps = 0;
    // The step's return value says whether to go on: the eighth call gives false and ends the
    // repeating.
    Show(Button(theme::Yellow, "Go").OnHold([&] { return ++steps < 8; }).At(Anchor::Center));
    const Vec2 point = Reach("Sandbox/Button");
    Send(Type::PointerDown, point);
    world.Run(0.25);
    EXPECT_EQ(steps, 1);
    world.Run(0.35);
    Send(Type::PointerUp, point);
    world.Run(1);
    // One step by 0.25 seconds, 4 by 0.6, and none after the release.
    EXPECT_EQ(steps, 4);

    Send(Type::PointerDown, point);
    world.Run(3);
    EXPECT_EQ(steps, 8);
}

TEST_F(WidgetTest, ADragScrollsInsteadOfClickingAndGlidesOn)
{
    auto& sheet = UIManager::Open<GrowthSheet>();
    sheet.onLevelUp.Subscribe([](int) { FAIL() << "a drag clicked"; });
    world.Run(0.3);
    Vec2 point = Reach("GrowthSheet/rows[2]/LevelUp");
    Send(Type::PointerDown, point);
    for (int i = 0; i < 5; ++i) {
        point.y -= 30;
        Send(Type::PointerMove, point);
        // Lets a frame pass between moves, so the drag has a speed to glide on with.
        Frames(1);
    }
    Send(Type::PointerUp, point);
    // Five moves of 30 add up to exactly 150, so the distance that tells a drag from a click is
    // not lost.
    EXPECT_FLOAT_EQ(sheet.rows->Position(), 150);
    world.Run(3);
    EXPECT_GT(sheet.rows->Position(), 400);

    ui::Canvas::Current().HandleInput({.type = Type::Wheel, .position = point, .wheel = 99});
    // A wheel turn far beyond the start of the list stops at 0.
    EXPECT_EQ(sheet.rows->Position(), 0);
}

TEST_F(WidgetTest, AClickThatSlipsByAFewPixelsStillClicksInAWindowOfAnySize)
{
    auto& sheet = UIManager::Open<GrowthSheet>();
    int clicks = 0;
    sheet.onLevelUp.Subscribe([&](int) { ++clicks; });
    world.Run(0.3);
    const Vec2 point = Reach("GrowthSheet/rows[2]/LevelUp");
    constexpr float slip = 12; // pixels, as a mouse slips in a quick click
    // A window as large as the canvas, one of 576 x 1024 and one of 360 x 640.
    for (const float unitsPerPixel : {1.f, 1.25f, 2.f}) {
        const auto send = [&](Type type, Vec2 at) {
            ui::Canvas::Current().HandleInput(
                {.type = type, .position = at, .unitsPerPixel = unitsPerPixel});
        };
        send(Type::PointerDown, point);
        // The pointer's position is in canvas units. The same 12 pixels are 12, 15 and 24 units in
        // the three windows, so a limit fixed in units could not treat them alike.
        const Vec2 slipped = point - Vec2{0, slip * unitsPerPixel};
        send(Type::PointerMove, slipped);
        send(Type::PointerUp, slipped);
        Frames(1);
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(sheet.rows->Position(), 0);
}

TEST_F(WidgetTest, AListReusesItsRowsAndMayBeRebuiltFromOne)
{
    auto& sheet = UIManager::Open<GrowthSheet>();
    int pressed = -1;
    sheet.onLevelUp.Subscribe([&](int index) {
        pressed = index;
        // Rebuilds the list from within the press of one of its own rows: row 199 leaves 2 rows,
        // and row 0 leaves none.
        sheet.SetCount(index > 0 ? 2 : 0);
    });
    // Reading a row far down brings it into view first, while the list holds no more than 8 row
    // widgets for its 200 entries.
    EXPECT_EQ(Read("GrowthSheet/rows[150]/nameText"), "공격력 150");
    EXPECT_LE(sheet.rows->Children().size(), 8u);
    EXPECT_EQ(Read("GrowthSheet/rows[last]/nameText"), "공격력 199");

    Tap("GrowthSheet/rows[199]/levelUpButton");
    EXPECT_EQ(pressed, 199);
    EXPECT_EQ(Read("StatRow[1]/nameText"), "공격력 1");
    // With two rows left, the last one is row 1, so no stale row remains after the rebuild.
    EXPECT_EQ(Read("StatRow[last]/nameText"), "공격력 1");
    EXPECT_FALSE(Sees("GrowthSheet/rows[2]"));
    EXPECT_FALSE(Sees("GrowthSheet/empty"));

    Tap("StatRow/LevelUp");
    EXPECT_FALSE(Sees("StatRow"));
    EXPECT_TRUE(Sees("GrowthSheet/empty"));
}

TEST_F(WidgetTest, ATabGroupBuildsTheChosenPageEveryTime)
{
    auto& window = UIManager::Open<PartyWindow>();
    std::vector<int> changes;
    window.tabGroup->Initialize(2, [&](int code) { changes.push_back(code); });
    // Setting up the group builds its first page but does not call the action.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(window.pages[2]->builds, 1);
    EXPECT_FALSE(window.pages[0]->IsActive());
    EXPECT_EQ(window.tabGroup->GetTab(0).text->GetTextStyle().color, theme::color::Muted);

    Tap("PartyWindow/tabGroup[1]");
    Tap("PartyWindow/tab[1]");
    // Choosing the open tab again counts as a choice: the action runs twice and the page is built
    // twice.
    EXPECT_EQ(changes, (std::vector{1, 1}));
    EXPECT_EQ(window.pages[1]->builds, 2);
    EXPECT_FALSE(window.pages[2]->IsActive());
    EXPECT_EQ(Read("PartyWindow/titleText"), "Party");

    // An action may send the player back; the earlier action hears of the new set-up.
    window.tabGroup->Initialize(1, [&](int code) {
        // Activate calls this action again, now with code 1, and the condition ends the chain
        // there.
        if (code != 1)
            window.tabGroup->Activate(1);
    });
    Tap("PartyWindow/tabGroup[0]");
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_TRUE(window.pages[1]->IsActive() && !window.pages[0]->IsActive());
    EXPECT_EQ(Read("PartyWindow/titleText"), "Party");
}

TEST_F(WidgetTest, TheControlsAnswerToTouches)
{
    auto& dialog = UIManager::Open<ControlsDialog>();
    // A tap lands in the middle of the slider, so a range of 0 to 30 gives 15.
    dialog.volume->SetRange(0, 30);
    for (const char* name : {"music", "volume", "repeat", "Dropdown", "language[1]", "OpenClose"})
        Tap(Format("ControlsDialog/{0}", name));
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"volume", "repeat", "language 1"}));
    EXPECT_EQ(dialog.music->GetTabCode(), 0);
    EXPECT_NEAR(dialog.volume->GetValue(), 15, 0.01);
    EXPECT_TRUE(dialog.repeat->IsChecked());
    EXPECT_TRUE(Sees("ControlsDialog/odds"));

    // A touch beside an open drop-down only folds it.
    Tap("ControlsDialog/Dropdown");
    // The touch lies outside the dialog too, but folding the list uses it up, so the dialog stays
    // open.
    Click({5, 5});
    EXPECT_FALSE(Sees("ControlsDialog/language[0]") || dialog.IsClosing());
}

TEST_F(WidgetTest, ATextInputComposesHangulAndKeepsItsLimit)
{
    auto& dialog = UIManager::Open<ControlsDialog>();
    dialog.nickname->characterLimit = 3;
    const auto send = [](Type type, const char* text) {
        ui::Canvas::Current().HandleInput({.type = type, .text = text});
    };
    Tap("ControlsDialog/nickname");
    // Both compositions are previews of a single syllable, each replacing the one before; only the
    // Text event makes it final.
    send(Type::Composition, "드");
    send(Type::Composition, "등");
    send(Type::Text, "등");
    send(Type::Text, "a\nbc");
    // The line break is dropped, and the limit of 3 cuts off the last letter.
    EXPECT_EQ(dialog.nickname->GetText(), "등ab");

    // Moves the caret before the last letter, so Backspace removes the "a" and the next syllable
    // goes in between.
    Press(Key::Left);
    Press(Key::Backspace);
    send(Type::Composition, "불");
    Press(Key::Backspace); // the input method's
    // Escape ends the edit and keeps the unfinished syllable. It goes to the field, so the dialog
    // stays open.
    Press(Key::Escape);
    EXPECT_EQ(dialog.nickname->GetText(), "등불b");
    EXPECT_EQ(dialog.events, std::vector<std::string>{"edited"});
    EXPECT_FALSE(dialog.IsClosing());
}

TEST_F(WidgetTest, EveryListedPathLeadsBackToItsWidget)
{
    UIManager::Open<PartyWindow>().tabGroup->Initialize(1);
    UIManager::Open<GrowthSheet>();
    UIManager::Open<ControlsDialog>().language->SetOpen(true);
    world.Run(0.3);
    const std::size_t count = ui::ListWidgets().size();
    ASSERT_GT(count, 100u);
    for (std::size_t i = 0; i < count; ++i) {
        // The list is taken afresh for each entry, because finding a path may scroll a list and
        // give its rows to other entries. Scrolling back to 0 below keeps index i on the same
        // widget in each pass.
        const ui::ListedWidget entry = ui::ListWidgets().at(i);
        EXPECT_EQ(ui::FindWidget(entry.path), entry.widget) << entry.path;
        for (ui::List* list : World::SceneRoot().GetComponentsInChildren<ui::List>())
            list->ScrollTo(0);
    }
}

TEST_F(WidgetTest, TimedHelpersRunTheirCourse)
{
    ui::Widget& widget = Show(Label("0", theme::Value).At(Anchor::TopRight));
    std::string log;
    widget.GetObject().AddComponent<DelayEvent>(
        std::vector<DelayPair>{{[&] { log += 'b'; }, 1}, {[&] { log += 'a'; }, 0.5f}});
    // A mirrored widget checks that the button effect scales from the present scale and keeps its
    // sign: about -0.9 on the way, and exactly -1 at the end.
    widget.GetObject().SetLocalScale({-1, 1});
    widget.GetObject().AddComponent<ButtonEffect>().Activate(0.2f);
    const Ref coins = CurrencyParticleAttractor::Spawn(Sprite("UI/star"), {100, 900});
    coins->Activate(Find("Sandbox/Label"));

    world.Run(0.1);
    EXPECT_NEAR(widget.GetObject().LocalScale().x, -0.9f, 0.05f);
    world.Run(0.6);
    EXPECT_EQ(widget.GetObject().LocalScale(), (Vec2{-1, 1}));
    // Hiding and showing the widget starts both delays again. After 0.7 seconds only the first "a"
    // has come, and the new round adds "a" and "b".
    widget.SetActive(false);
    widget.SetActive(true);
    world.Run(1.1);
    EXPECT_EQ(log, "aab");
    // The coins remove themselves once their flight is over.
    EXPECT_FALSE(coins);
}

} // namespace
