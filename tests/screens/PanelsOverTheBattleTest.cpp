#include "battle/heroes/BaseCharacter.h"
#include "battle/heroes/HeroSkills.h"
#include "battle/hud/BattleHud.h"
#include "battle/managers/CharacterManager.h"
#include "core/ui/Theme.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/KeptPanels.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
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

    /// With the field left unenlarged in `hidden`, in a window that enlarges it.
    static Bitmap FrameHiding(Display& display, std::span<const Rect> hidden)
    {
        return display.Capture([hidden](Painter& painter) {
            WorldView::Current().DrawSurround(painter);
            WorldView::Current().Draw(painter, hidden);
            ui::Canvas::Current().Draw(painter);
        });
    }

    /// The largest difference of a channel between two frames of the same size.
    static int MostApart(const Bitmap& a, const Bitmap& b)
    {
        int most = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8)
                most = std::max(most,
                    std::abs(
                        int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF)));
        return most;
    }

    /// The inside of the capsule that holds `content`, clear of its rounded ends and outline.
    static Rect Inside(std::string_view content)
    {
        const Rect capsule = Finger::Find(content).Parent()->CanvasRect();
        const float end = capsule.h / 2, edge = 6;
        return {capsule.x + end, capsule.y + edge, capsule.w - 2 * end, capsule.h - 2 * edge};
    }

    /// How many pixels of `area` differ between the two frames by more than rounding: a panel
    /// that stays the same is laid as its picture once it is kept, and drawn layer by layer
    /// before, which may differ by a level or two in a channel.
    static int Differing(const Bitmap& a, const Bitmap& b, const Rect& area)
    {
        constexpr int Rounding = 2;
        int count = 0;
        for (int y = int(area.y); y < int(area.Bottom()); ++y)
            for (int x = int(area.x); x < int(area.Right()); ++x) {
                bool differs = false;
                for (int shift = 0; shift < 24; shift += 8)
                    differs = differs ||
                        std::abs(int((a.At(x, y) >> shift) & 0xFF) -
                            int((b.At(x, y) >> shift) & 0xFF)) > Rounding;
                count += differs;
            }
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

TEST_F(PanelsOverTheBattle, TheFieldLeftUnenlargedUnderOpaquePanelsLeavesNoMark)
{
    Display large{{.width = 1440, .height = 2560, .offscreen = true}};
    FrameHiding(large, {});
    large.WaitForArt();
    ui::Canvas& canvas = ui::Canvas::Current();
    // A panel of glass over the battle, as the HUD's are.
    const ui::Style glass = theme::Glass;
    ui::Widget& chart = canvas.GetLayer(ui::Layer::Hud)
                            .Add(ui::nodes::Column({.style = glass, .width = 216, .height = 300})
                                    .At(ui::Anchor::TopLeft, {20, 400}));

    // Each frame drawn with the field left out under the opaque panels and again whole looks the
    // same, but for the last bit of a few pixels where the field's parts meet.
    const auto expectUnmarked = [&](std::string_view when, bool chartHides) {
        SCOPED_TRACE(when);
        world.Frame();
        const std::vector<Rect> hidden = canvas.OpaqueAreas();
        const Rect panel = chart.CanvasRect();
        const auto hides = [&](Vec2 point) {
            return std::ranges::any_of(
                hidden, [&](const Rect& area) { return area.Contains(point); });
        };
        EXPECT_EQ(hides(panel.Center()), chartHides);
        // Its rounded corners show what lies under them.
        EXPECT_FALSE(hides(panel.Min() + Vec2{3, 3}));
        // The enlarged field's own pixels: the rest of the frame may lay a panel as its
        // picture in one of the two frames and draw it layer by layer in the other.
        const auto fieldPixels = [&] {
            for (const auto& [source, pixels] : large.GetRenderer().PixelsBySource())
                if (source == "the field, enlarged")
                    return pixels;
            return 0.0;
        };
        large.GetRenderer().CountSources(true);
        const Bitmap whole = FrameHiding(large, {});
        const double laid = fieldPixels();
        const Bitmap cut = FrameHiding(large, hidden);
        large.GetRenderer().CountSources(false);
        EXPECT_LE(MostApart(cut, whole), 1);
        EXPECT_GT(laid, 0.8 * 1440 * 2560);
        if (chartHides)
            EXPECT_GT(laid - fieldPixels(), 0.8 * 4 * panel.w * panel.h);
    };
    expectUnmarked("at rest", true);

    // A panel that shows the battle through it, or is not where its layout puts it, hides none.
    chart.alpha = 0.5f;
    expectUnmarked("faded", false);
    chart.alpha = 1;
    chart.SetStyle({.top = glass.top.WithAlpha(0.5f), .radius = glass.radius});
    expectUnmarked("of glass that shows through", false);
    chart.SetStyle(glass);
    chart.motion = ui::Motion::Bob;
    expectUnmarked("bobbing", false);
    chart.motion = ui::Motion::None;
    chart.GetObject().SetLocalRotation(10);
    expectUnmarked("turned", false);
    chart.GetObject().SetLocalRotation(0);
    chart.SetOffset({40, 30});
    expectUnmarked("moved", true);
}

TEST_F(PanelsOverTheBattle, TheHudLeavesNoMarkOverTheFieldAtAnyShapeOfWindow)
{
    // At scales that put the edges of outlined panels between pixels, the outline and the fill
    // inside it meet in soft edges that let a little of the field through.
    for (const auto& [width, height] : {std::pair{2560, 1440}, {1200, 1920}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Display display{{.width = width, .height = height, .offscreen = true}};
        FrameHiding(display, {});
        display.WaitForArt();
        world.Frame();
        // Both frames compared lay the panels that stay the same as their pictures.
        for (int frame = 0; frame <= KeptPanels::SteadyFrames; ++frame)
            FrameHiding(display, {});
        const std::vector<Rect> hidden = ui::Canvas::Current().OpaqueAreas();
        EXPECT_FALSE(hidden.empty());
        EXPECT_LE(MostApart(FrameHiding(display, hidden), FrameHiding(display, {})), 1);
    }
}

TEST_F(PanelsOverTheBattle, AHerosCardIsLaidAsItsPictureWhileItsCooldownWipes)
{
    HeroActiveSkill& skill =
        *CharacterManager::Instance().GetCharacterList().at(0)->GetActiveSkill();
    Renderer& renderer = display.GetRenderer();
    Frame(true);
    display.WaitForArt();
    // The skill cools from the start of the stage.
    world.Run(1);
    ASSERT_GT(skill.GetCoolFillAmount(), 0);
    renderer.CountSources(true);
    // The face on the card, drawn from its own art rather than from the card's picture.
    const auto facePixels = [&] {
        double pixels = 0;
        for (const auto& [source, covered] : renderer.PixelsBySource())
            if (source.starts_with("UnitCard/"))
                pixels += covered;
        return pixels;
    };
    const float cooling = skill.GetCoolFillAmount();
    for (int frame = 0; frame < 3 * KeptPanels::SteadyFrames; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        world.Frame();
        Frame(true);
        if (frame == 0)
            EXPECT_GT(facePixels(), 0);
        // The wipe moves every frame, and the card under it stays the same.
        if (frame > KeptPanels::SteadyFrames)
            EXPECT_EQ(facePixels(), 0);
    }
    EXPECT_GT(skill.GetCoolFillAmount(), cooling);
    EXPECT_LT(skill.GetCoolFillAmount(), 1);
    renderer.CountSources(false);

    // The card's frame lies over the wipe, as it lay over all that the card held: its outline is
    // the same ink where the wipe covers the card, near its top, and below the wipe.
    const Rect card = Finger::Find("UIActiveSkillButton/rarityBG").CanvasRect();
    const Bitmap shown = Frame(true);
    const auto outline = [&](float down) {
        return shown.At(static_cast<int>(card.x + 2), static_cast<int>(card.y + down * card.h)) &
            0xFFFFFF;
    };
    EXPECT_EQ(outline(0.3f), outline(0.75f));
}

} // namespace
