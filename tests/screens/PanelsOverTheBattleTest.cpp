#include "battle/hud/BattleHud.h"
#include "core/ui/Theme.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"
#include "engine/ui/Canvas.h"
#include "screens/main/MainScreens.h"
#include "screens/main/menu/UIMainMenu.h"
#include "skills/SkillComponents.h"
#include "support/BattleField.h"
#include "support/UiTest.h"
#include "widgets/UITalk.h"

namespace {

/// The main screen over a stage, drawn for real as the game draws its frames.
class PanelsOverTheBattle : public BattleField {
protected:
    PanelsOverTheBattle()
    {
        RegisterSkillComponents();
        BattleHud::RegisterTemplates();
        UITalk::RegisterTemplates();
        tables.Load();
        BattleHud::CreateStage();
        CreateMainScreens();
        Begin();
        world.Run(2.2);
    }

    Bitmap Frame(bool withScreens) { return Frame(display, withScreens); }

    static Bitmap Frame(Display& display, bool withScreens)
    {
        return display.Capture([withScreens](Painter& painter) {
            WorldView::Current().DrawSurround(painter);
            WorldView::Current().Draw(painter);
            if (withScreens)
                ui::Canvas::Current().Draw(painter);
        });
    }

    /// The inside of the capsule that holds `content`, clear of its rounded ends and outline.
    static Rect Inside(std::string_view content)
    {
        const Rect capsule = Finger::Find(content).Parent()->CanvasRect();
        const float end = capsule.h / 2, edge = 6;
        return {capsule.x + end, capsule.y + edge, capsule.w - 2 * end, capsule.h - 2 * edge};
    }

    /// How many pixels of `area` differ between the two frames.
    static int Differing(const Bitmap& a, const Bitmap& b, const Rect& area)
    {
        int count = 0;
        for (int y = int(area.y); y < int(area.Bottom()); ++y)
            for (int x = int(area.x); x < int(area.Right()); ++x)
                count += (a.At(x, y) & 0xffffff) != (b.At(x, y) & 0xffffff);
        return count;
    }

    Display display{{.offscreen = true}};
};

TEST_F(PanelsOverTheBattle, HideWhatPassesUnderThem)
{
    const Affine toWorld = Camera::View().Inverse();
    const std::vector<Rect> capsules{
        Inside("UIPlayerInformation/goldText"), Inside("UIPlayerInformation/nickNameText")};
    const Bitmap battle = Frame(false), screen = Frame(true);

    // Slimes stand along the foot of both, and the boss over the gold; the frames are drawn at
    // the same moment, so nothing else on the screen has moved.
    for (const Rect& capsule : capsules)
        for (const float across : {0.2f, 0.5f, 0.8f})
            AddDummy(toWorld.Apply({capsule.x + across * capsule.w, capsule.Bottom()}));
    Stage().SpawnBoss();
    Stage().GetCurrentBoss()->GetObject().Teleport(
        toWorld.Apply({capsules[0].Center().x, capsules[0].Bottom()}));
    const Bitmap crowdedBattle = Frame(false), crowdedScreen = Frame(true);

    for (const Rect& capsule : capsules) {
        SCOPED_TRACE(fmt::format("the capsule at {}, {}", capsule.x, capsule.y));
        // The enemies are there under the capsule, bright against the field...
        EXPECT_GT(Differing(battle, crowdedBattle, capsule), capsule.w * capsule.h / 10);
        // ...and nothing of them comes through it, around the text and icons or under them.
        EXPECT_EQ(Differing(screen, crowdedScreen, capsule), 0);
    }
}

TEST_F(PanelsOverTheBattle, TheBattleLeftUndrawnUnderTheBottomMenuLeavesNoMark)
{
    UIMainMenu* menu = UIMainMenu::Find();
    ASSERT_TRUE(menu);
    WorldView& view = WorldView::Current();
    Display large{{.width = 1440, .height = 2560, .offscreen = true}};
    Frame(large, true);
    large.WaitForArt();

    // Each frame drawn with the battle cut at the menu and again whole looks the same, in a window
    // drawn straight in and in one whose field is enlarged.
    const auto expectUnmarked = [&](std::string_view when) {
        SCOPED_TRACE(when);
        for (Display* shown : {&display, &large}) {
            const Bitmap cut = Frame(*shown, true);
            const float bottom = view.ShownBottom();
            view.CoverBelow(*menu, CanvasSize::Height);
            const Bitmap whole = Frame(*shown, true);
            view.CoverBelow(*menu, bottom);
            EXPECT_EQ(Differing(cut, whole, {0, 0, float(cut.width), float(cut.height)}), 0);
        }
    };
    world.Frame();
    const float resting = view.ShownBottom();
    EXPECT_LT(resting, CanvasSize::Height);
    EXPECT_GT(resting, CanvasSize::Height - 2 * theme::MenuHeight);
    expectUnmarked("at rest");

    // Sliding down and back, the cut follows the menu's top from frame to frame.
    menu->OffsetTo({0, theme::MenuHeight / 2}, 0.2f);
    for (int frame = 0; frame < 8; ++frame) {
        world.Frame();
        expectUnmarked(fmt::format("sliding down, frame {}", frame));
    }
    EXPECT_GT(view.ShownBottom(), resting);
    menu->OffsetTo({}, 0.2f);
    world.Run(0.3);
    EXPECT_EQ(view.ShownBottom(), resting);

    // Faded or hidden, it hides nothing, and all of the battle is drawn.
    menu->alpha = 0.5f;
    world.Frame();
    EXPECT_EQ(view.ShownBottom(), CanvasSize::Height);
    menu->alpha = 1;
    UIMainMenu::SetShown(false);
    world.Frame();
    EXPECT_EQ(view.ShownBottom(), CanvasSize::Height);
    UIMainMenu::SetShown(true);
    world.Frame();
    EXPECT_EQ(view.ShownBottom(), resting);
}

} // namespace
