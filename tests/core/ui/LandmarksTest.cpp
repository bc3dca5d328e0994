#include "engine/ui/Landmarks.h"
#include "core/ui/KeepClear.h"
#include "engine/ui/Audit.h"
#include "engine/ui/Canvas.h"
#include "support/UiTest.h"

namespace {

using namespace ui::nodes;
using Landmarks = UiTest;

bool Mentions(const std::vector<std::string>& faults, std::string_view words)
{
    return std::ranges::any_of(
        faults, [&](const std::string& fault) { return fault.find(words) != std::string::npos; });
}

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
    EXPECT_EQ(ui::Audit().size(), 3u);
}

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
    EXPECT_TRUE(ui::FindHiddenLandmarks().empty()) << ui::FindHiddenLandmarks().front();
}

} // namespace
