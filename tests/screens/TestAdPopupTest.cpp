#include "core/system/MainSystem.h"
#include "screens/standins/UITestAdPopup.h"
#include "skills/SkillComponents.h"
#include "support/BattleField.h"
#include "support/UiTest.h"

namespace {

class TestAd : public BattleField {
protected:
    TestAd() { RegisterSkillComponents(); }
};

/// A phone sends the game to the background while a full-screen advertisement plays: the pause
/// hook saves, and nothing happens in the battle until the game is back.
TEST_F(TestAd, PausesTheGameWhileItShows)
{
    Begin();
    AddDummy(Keep().Position() + Vec2{0, 2}, 1, 100'000, 1);
    world.Run(3);
    const BigInt struck = Keep().Hp();
    ASSERT_LT(struck, Keep().MaxHp()) << "the dummy never reached the wall";

    std::string calls;
    MainSystem& root = MainSystem::Instance();
    root.saveNow.Subscribe([&] { calls += "save "; });
    root.paused.Subscribe([&] { calls += "pause "; });
    root.resumed.Subscribe([&] { calls += "resume "; });
    std::optional<bool> watched;
    UIManager::Instance().CreatePopup<UITestAdPopup>(true, [&](bool reply) { watched = reply; });
    EXPECT_EQ(calls, "save pause ");
    world.Run(UITestAdPopup::Seconds + 10);
    EXPECT_EQ(Keep().Hp(), struck);
    EXPECT_FALSE(InGameManager::IsGamePlay());

    Finger::Tap("UITestAdPopup/finishButton");
    EXPECT_EQ(watched, true);
    EXPECT_EQ(calls, "save pause resume ");
    EXPECT_TRUE(InGameManager::IsGamePlay());
    world.Run(3);
    EXPECT_LT(Keep().Hp(), struck);
}

/// Abandoned, or gone with its scene, it gives the game back all the same.
TEST_F(TestAd, GivesTheGameBackHoweverItGoes)
{
    Begin();
    world.Run(2.2); // the curtain of the stage's start
    int resumed = 0;
    MainSystem::Instance().resumed.Subscribe([&] { ++resumed; });
    std::optional<bool> watched;
    UIManager::Instance().CreatePopup<UITestAdPopup>(true, [&](bool reply) { watched = reply; });
    Finger::Tap("UITestAdPopup/abandonButton");
    EXPECT_EQ(watched, false);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(InGameManager::IsGamePlay());

    UIManager::Instance().CreatePopup<UITestAdPopup>(true, [](bool) {});
    EXPECT_FALSE(InGameManager::IsGamePlay());
    UIManager::Instance().GetPopupContainer().GetAllPopup().back()->GetObject().Destroy();
    world.Run(0.1);
    EXPECT_EQ(resumed, 2);
    EXPECT_TRUE(InGameManager::IsGamePlay());
}

} // namespace
