/*
 * Tests the audit that reports texts and figures hidden under other widgets, and the helpers that
 * move a floating notice out of their way. Each test lays out a small screen at fixed places, then
 * reads the faults or compares positions. ClearOffset works out a new offset once and leaves it to
 * the caller to apply, while KeepClear stays with the notice and moves it when something comes to
 * rest under it.
 */
#include "engine/ui/Landmarks.h"
#include "core/ui/KeepClear.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/ui/Audit.h"
#include "engine/ui/Canvas.h"
#include "support/UiTest.h"

namespace {

using namespace ui::nodes;
using Landmarks = UiTest;

// Looks for the words anywhere within a fault, so a test need not spell out the whole message.
bool Mentions(const std::vector<std::string>& faults, std::string_view words)
{
    return std::ranges::any_of(
        faults, [&](const std::string& fault) { return fault.find(words) != std::string::npos; });
}

// Three of the four arrangements are faults. The notice starts at 390 and is 80 high, so it lies
// on the figure at 400 and far below the title at 100.
TEST_F(Landmarks, SeesANoticeOverAFigureAndATextUnderAPicture)
{
    // A notice on a figure, a pointer over a button's caption, a caption that runs under a
    // picture, and a title that a notice leaves alone.
    Show(Stack(Label("Stage 54", theme::Title).At(Anchor::Top, {0, 100}),
        Label("12.48A", theme::Value).At(Anchor::Top, {0, 400}),
        Stack({.style = theme::Panel, .width = 300, .height = 80})
            .At(Anchor::Top, {0, 390})
            .Floating()
            .Named("notice"),
        Button(theme::Yellow, "Place")
            .Size(200, 80)
            .At(Anchor::Top, {0, 700})
            .Children({Image("UI/hand").Size(80).At(Anchor::Center).Floating()}),
        Label("Summon 10 heroes", theme::Value).At(Anchor::TopLeft, {100, 1000}),
        Image("UI/star").Size(60).At(Anchor::TopLeft, {180, 990}))
            .Fill());
    World::Current().Run(0.1);
    const std::vector<std::string> faults = ui::FindHiddenLandmarks();
    EXPECT_TRUE(Mentions(faults, "covers Sandbox/Label[1] \"12.48A\"")) << faults.size();
    EXPECT_TRUE(Mentions(faults, "\"Place\"")) << "the hand on its caption";
    EXPECT_TRUE(Mentions(faults, "\"Summon 10 heroes\" runs under Sandbox/Image"));
    EXPECT_FALSE(Mentions(faults, "Stage 54"));
    EXPECT_EQ(faults.size(), 3u);
    // The general audit reports these faults as well, and finds no others on this screen.
    EXPECT_EQ(ui::Audit().size(), 3u);
}

// The button starts 100 below the top of the figure, so the notice, 80 high itself, has little
// room between the two and must not simply trade one overlap for another.
TEST_F(Landmarks, ANoticeMovesToTheNearestPlaceThatCoversNothing)
{
    Show(Stack(Label("12.48A", theme::Value).At(Anchor::Top, {0, 400}),
        Button(theme::Yellow, "Go").Size(300, 80).At(Anchor::Top, {0, 500}),
        Stack({.style = theme::Panel, .width = 300, .height = 80})
            .At(Anchor::Top, {0, 390})
            .Floating()
            .Named("notice"))
            .Fill());
    auto& notice = Finger::Find("Sandbox/notice");
    const Vec2 offset = ClearOffset(notice, {});
    notice.SetOffset(offset);
    World::Current().Run(0.1);
    EXPECT_NE(offset.y, 0);
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ui::FindHiddenLandmarks().empty()) << ui::FindHiddenLandmarks().front();
}

TEST_F(Landmarks, APlacedNoticeGivesWayOnceToWhatComesUnderIt)
{
    // Set by Do() while Show builds the screen. This notice has no name, so it cannot be looked up
    // by path.
    ui::Widget* notice = nullptr;
    Show(Stack(Label("12.48A", theme::Value).At(Anchor::Top, {0, 400}).Named("figure"),
        Stack({.style = theme::Glass, .width = 300, .height = 80},
            Button(theme::Yellow, "Reset").Size(200, 60))
            .At(Anchor::Top, {0, 700})
            .Named("meter"),
        Stack({.style = theme::Panel, .width = 300, .height = 80})
            .At(Anchor::Top, {0, 390})
            .Floating()
            .Do([&](ui::Widget& widget) { notice = &widget; }))
            .Fill());
    auto& figure = Finger::Find("Sandbox/figure");
    auto& meter = Finger::Find("Sandbox/meter");
    const auto place = [&] { return notice->GetObject().LocalPosition(); };
    // KeepClear reacts during a layout, so letting time pass is not enough; the layout has to be
    // updated as well.
    const auto frame = [](double seconds) {
        World::Current().Run(seconds);
        ui::Canvas::Current().UpdateLayout(); // as drawing the frame does
    };
    World::Current().Run(0.1);
    // A notice without a name is audited too.
    EXPECT_TRUE(Mentions(ui::FindHiddenLandmarks(), "covers Sandbox/figure \"12.48A\""));

    // Clears the ground before KeepClear starts: the figure is hidden and the panel stands one
    // screen width to the left.
    figure.SetActive(false);
    meter.SetOffset({-CanvasSize::Width, 0});
    KeepClear(*notice);
    frame(0.5);
    EXPECT_EQ(place(), Vec2{}) << "nothing has come under it";

    // A figure shown under it.
    figure.SetActive(true);
    EXPECT_EQ(place(), Vec2{}) << "it looks at the next layout";
    // Runs a layout without letting time pass, so the move comes from the layout alone.
    frame(0);
    const Vec2 clearOfFigure = place();
    EXPECT_NE(clearOfFigure.y, 0);
    EXPECT_TRUE(ui::FindHiddenLandmarks().empty()) << ui::FindHiddenLandmarks().front();

    // A panel that slides in where it now stands: it gives way when the panel comes to rest.
    const float under = notice->CanvasRect().y - meter.CanvasRect().y;
    // The offset is the height difference between the notice's present place and the panel, so the
    // panel ends up exactly level with the notice.
    meter.SetOffset({-CanvasSize::Width, under});
    meter.OffsetTo({0, under}, 0.3f);
    // Halfway through a slide of 0.3 seconds. The next call brings the total to 0.4, when the
    // panel has come to rest.
    frame(0.15);
    EXPECT_EQ(place(), clearOfFigure) << "the panel is on its way";
    frame(0.25);
    EXPECT_NE(place(), clearOfFigure);
    EXPECT_TRUE(ui::FindHiddenLandmarks().empty()) << ui::FindHiddenLandmarks().front();
}

// At the start the banner reaches from 230 to 346 and the toast from 300 to 374, so they share a
// strip 46 high that one of them has to give up.
TEST_F(Landmarks, TwoNoticesStayOffEachOtherWhereNoPlaceCoversNothing)
{
    // A button down the whole height leaves no place clear of everything: whichever notice is
    // placed last, it still leaves the other one's lines in sight.
    Show(Stack(Button(theme::Yellow, "Go").Size(400, CanvasSize::Height).At(Anchor::Top),
        Stack({.style = theme::Panel, .width = 300, .height = 116},
            Label("Quest complete!", theme::Title))
            .At(Anchor::Top, {0, 230})
            .Floating()
            .Named("banner"),
        Stack({.style = theme::Panel, .width = 440, .height = 74}, Label("300", theme::Title))
            .At(Anchor::Top, {0, 300})
            .Floating()
            .Named("toast"))
            .Fill());
    for (const auto& [placed, other] : {std::pair{"Sandbox/toast", "Sandbox/banner"},
             std::pair{"Sandbox/banner", "Sandbox/toast"}}) {
        auto& notice = Finger::Find(placed);
        // Kept so that the notice can be put back, and the second round begins from the same
        // overlap as the first.
        const Vec2 start = notice.GetObject().LocalPosition();
        notice.SetOffset(ClearOffset(notice, start));
        World::Current().Run(0.1);
        const Rect shared =
            ui::RestingArea(notice).Intersection(ui::RestingArea(Finger::Find(other)));
        // An overlap of up to 3 units in one direction is tolerated, since it hides no line of
        // text.
        EXPECT_TRUE(shared.w <= 3 || shared.h <= 3) << placed << " lies over " << other;
        notice.SetOffset(start);
    }
}

} // namespace
