#include "battle/hud/BattleHud.h"
#include "battle/hud/DamageText.h"
#include "engine/graphics/Camera.h"
#include "screens/main/MainScreens.h"
#include "screens/main/menu/UIMainMenu.h"
#include "skills/SkillComponents.h"
#include "support/BattleField.h"
#include "support/UiTest.h"
#include "widgets/UITalk.h"

namespace {

/// The stage with its header and the player bar over the top of the field.
class DamageNumbers : public BattleField {
protected:
    DamageNumbers()
    {
        RegisterSkillComponents();
        BattleHud::RegisterTemplates();
        UITalk::RegisterTemplates();
        tables.Set(E::Chart::Enemy_list, "2000", R"({"move_speed": 0})");
        tables.Load();
        BattleHud::CreateStage();
        CreateMainScreens();
        Begin();
        world.Run(2.2);
    }

    /// Hits across the width of the screen on enemies that stand at its top and just under
    /// `lowest`, every third critical, for a while; the highest top of a number drawn meanwhile.
    float HighestNumber(float lowest)
    {
        const Affine toWorld = Camera::View().Inverse();
        float highest = CanvasSize::Height;
        int most = 0;
        for (int frame = 0; frame < 2 * Clock::FramesPerSecond; ++frame) {
            for (const float x : {30.f, 360.f, 700.f}) {
                const float y = frame % 2 == 0 ? 0 : lowest + 10;
                if (frame < Clock::FramesPerSecond)
                    DamageText::Show(toWorld.Apply({x, y}), BigInt(2'345'678), frame % 3 == 0);
            }
            Frames(1);
            for (const auto& child : UIManager::GetDamageTextParent().Children())
                if (child->IsActive())
                    highest = std::min(highest, child->GetComponent<DamageText>()->DrawnRect().y);
            most = std::max(most, PoolManager::Instance().GetSpawnCount(DamageText::TemplateName));
        }
        // As thick a crowd as the field holds with every number apart from the others.
        EXPECT_GE(most, 30);
        return highest;
    }

    static float BottomOf(std::string_view path)
    {
        return Finger::Find<ui::Widget>(path).CanvasRect().Bottom();
    }
};

TEST_F(DamageNumbers, NeverLieUnderThePlayerBarOrTheStageHeader)
{
    const float bar = BottomOf("UIPlayerInformation/bar");
    const float header = BottomOf("UIStageInformation/stageRoot");
    ASSERT_GT(header, bar);
    EXPECT_GE(HighestNumber(header), header);

    // A boss fight's header is taller, with its bars and the button to give up.
    Stage().SpawnBoss();
    Stage().GetCurrentBoss()->GetObject().Teleport({0, 30});
    world.Run(1.5);
    const float bossHeader = BottomOf("UIStageInformation/bossRoot");
    ASSERT_GT(bossHeader, header);
    EXPECT_GE(HighestNumber(bossHeader), bossHeader);

    // Beside the growth sheet the boss's row stands at the foot of the battle, and the field above
    // it is open to the numbers again.
    UIMainMenu::Find()->OnClick_CommonGrowth();
    world.Run(1);
    const Rect foot = Finger::Find<ui::Widget>("UIStageInformation/bossRoot").CanvasRect();
    ASSERT_GT(foot.y, bossHeader);
    const float highest = HighestNumber(bar);
    EXPECT_GE(highest, bar);
    EXPECT_LT(highest, foot.y);
}

} // namespace
