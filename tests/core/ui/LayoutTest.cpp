/*
 * Tests how rows, columns, grids, wraps and scroll views place their children, and how texts and
 * world widgets follow what they depend on. Most tests show a few named blocks of known size in
 * the sandbox and compare their canvas rectangles with numbers worked out by hand for a canvas 720
 * wide. The last test feeds the audit one faulty screen after another.
 */
#include "core/text/Localization.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Audit.h"
#include "support/UiTest.h"

using namespace ui::nodes;
using namespace Finger;

// Lets GoogleTest print a Rect in readable form when a comparison fails. It has to be outside the
// unnamed namespace, next to Rect, to be found.
void PrintTo(const Rect& area, std::ostream* out)
{
    *out << area.x << ' ' << area.y << ' ' << area.w << ' ' << area.h;
}

namespace {

using LayoutTest = UiTest;

Node Block(const char* name, float width, float height)
{
    return Stack().Size(width, height).Named(name);
}

Rect RectOf(const std::string& name)
{
    return Find("Sandbox/" + name).CanvasRect();
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndHiddenChildrenTakeNoRoom)
{
    Show(Row({.width = 500, .pad = 10, .gap = 10}, Block("a", 100, 40), Block("b", 0, 20).Grow(),
        Block("c", 0, 20).Grow(2), Block("dot", 8, 8).Outside(Anchor::Right))
            .At(Anchor::TopLeft));
    // Padding, two gaps and block a take 140 of the 500, and the other 360 are shared 1 to 2 as
    // 120 and 240. The row is 60 high, so a block of 20 is centred at 20.
    EXPECT_EQ(RectOf("b"), (Rect{120, 20, 120, 20}));
    EXPECT_EQ(RectOf("c"), (Rect{250, 20, 240, 20}));
    EXPECT_EQ(RectOf("dot"), (Rect{500, 26, 8, 8}));

    Find("Sandbox/a").SetActive(false);
    Find("Sandbox/c").GetObject().Destroy();
    // The rectangle is right at once, without a frame in between. The gaps beside the two missing
    // blocks are gone too, which leaves 500 - 20 = 480.
    EXPECT_EQ(RectOf("b"), (Rect{10, 10, 480, 20}));
}

TEST_F(LayoutTest, GridsAndWrapsBreakTheirLines)
{
    const auto blocks = [](const char* name) {
        return Each(3, [name](int) { return Block(name, 300, 50); });
    };
    Show(Column(Grid(2, {.gap = 20}, blocks("cell")),
        Wrap({.gap = 10, .justify = Justify::Center}, blocks("word"))));
    // Two columns of (720 - 20) / 2 = 350 hold blocks of 300, centred with 25 on either side, so
    // the second begins at 370 + 25.
    EXPECT_EQ(RectOf("cell[1]"), (Rect{395, 0, 300, 50}));
    EXPECT_EQ(RectOf("cell[2]"), (Rect{25, 70, 300, 50}));
    // Two words and a gap need 610, and a third does not fit. It is centred alone on the second
    // line, at 120 for the grid plus 60.
    EXPECT_EQ(RectOf("word[2]"), (Rect{210, 180, 300, 50}));
}

TEST_F(LayoutTest, AScrollViewGivesWayToWhatStandsBelowIt)
{
    Show(Column({.height = 400}, Column(Scroll({}, Block("long", 0, 3000))), Block("foot", 0, 100))
            .Dock(Anchor::Top));
    // The scroll view shrinks from 3000 to the 300 that the foot leaves free.
    EXPECT_EQ(RectOf("foot"), (Rect{0, 300, 720, 100}));
}

TEST_F(LayoutTest, LongTextYieldsToItsNeighboursAndStaysWhole)
{
    const std::string speech = "The last great lantern burns on a small round keep, all night long";
    Show(Row({.style = theme::Well, .width = 400}, Label(speech, theme::Heading).Named("text"),
        Button(theme::Yellow, "Go").Named("go"))
            .At(Anchor::Center));
    EXPECT_EQ(RectOf("go").w, theme::Yellow.minSize.x);
    EXPECT_LE(RectOf("text").Right(), RectOf("go").x + 0.01f);
    EXPECT_EQ(ui::Audit(), std::vector<std::string>{});
}

TEST_F(LayoutTest, KeyedTextFollowsTheLanguageUntilItIsReplaced)
{
    Show(Label(Loc("ui_switch_on"), theme::Value).At(Anchor::Center));
    auto& label = Find<ui::Label>("Sandbox/Label");
    const float koreanWidth = label.Size().x;
    Localization::Instance().SetGlobalLanguage(E::Language::eng);
    EXPECT_EQ(label.GetText(), "On");
    EXPECT_NE(label.Size().x, koreanWidth);

    // Plain text replaces the key, so the next change of language no longer touches the label.
    label.SetText("Mine");
    Localization::Instance().SetGlobalLanguage(E::Language::kor);
    EXPECT_EQ(label.GetText(), "Mine");
}

TEST_F(LayoutTest, AWidgetInAWorldLayerStandsAtItsObject)
{
    ui::Widget& bar =
        ui::Canvas::Current().GetLayer(ui::Layer::HealthBars).Add(Block("bar", 60, 10));
    bar.GetObject().SetPosition({3, -2});
    EXPECT_LT(Distance(bar.CanvasRect().Center(), Camera::WorldToCanvas({3, -2})), 0.01f);
}

TEST_F(LayoutTest, TheAuditFindsEachKindOfFault)
{
    // An empty string marks a screen that must pass: literal text may look like a key or a
    // placeholder, and rows beyond the edge of a scroll view are no fault.
    const std::vector<std::pair<Node, std::string>> cases{
        {Label("Far too many words for this", theme::Value).Size(60, 24), "does not fit"},
        {Label(Loc("ui_no_such_key"), theme::Value), "raw text key"},
        {Label("Stage {0}", theme::Value), "placeholder"},
        {Label("\U000F0000", theme::Value), "no font has"},
        {Image("UI/no_such_mark"), "no sprite"},
        {Button(theme::Red, Node{}).At(Anchor::Right, {30, 0}), "outside the screen"},
        {Column({.style = theme::Well, .height = 40}, Block("", 0, 60), Label("Low", theme::Value)),
            "sticks out"},
        {Label("snake_case {0}", theme::Value.Literal()), ""},
        {Scroll({}, Each(40, [](int) { return Button(theme::Red, "Row"); })), ""},
    };
    for (const auto& [node, fault] : cases) {
        Sandbox& screen = Show(node);
        const std::vector<std::string> found = ui::Audit();
        ASSERT_EQ(found.size(), fault.empty() ? 0u : 1u) << fault;
        EXPECT_TRUE(fault.empty() || found[0].find(fault) != std::string::npos) << found[0];
        // Each screen is removed again, so the next audit sees one case alone.
        screen.GetObject().Destroy();
    }
}

} // namespace
