#include "PlainBattle.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/DamageText.h"
#include "battle/hud/Gauge.h"
#include "battle/hud/HpBar.h"
#include "battle/popups/UIDepeatPopup.h"
#include "battle/popups/UIVictoryPopup.h"
#include "core/resources/AtlasContainer.h"
#include "core/system/GameState.h"
#include "engine/graphics/CanvasSize.h"
#include "support/UiTest.h"
#include "widgets/UITalk.h"

namespace {

class Hud : public PlainBattle {
protected:
    void BeginWithHud(std::vector<std::string> party = {"3"})
    {
        BattleHud::RegisterTemplates();
        UITalk::RegisterTemplates();
        tables.Load();
        BattleHud::CreateStage();
        Begin(std::move(party));
        WaitOutStageChange();
    }

    /// A boss that never comes near.
    void BeginBossFight(int seconds)
    {
        tables.Set(E::Chart::Stage, "1", fmt::format(R"({{"boss_time": {}}})", seconds))
            .Set(E::Chart::Enemy_list, "2000", R"({"move_speed": 0})");
        BeginWithHud();
        Stage().SpawnBoss();
        Stage().GetCurrentBoss()->GetObject().Teleport(FarAway);
    }

    template <class Popup>
    static bool IsOpen()
    {
        return UIManager::Instance().FindPopup<Popup>() != nullptr;
    }

    static int Live(const char* name) { return PoolManager::Instance().GetSpawnCount(name); }

    /// The damage numbers that can still be read, as they are drawn now.
    static std::vector<Rect> ReadableNumbers()
    {
        std::vector<Rect> drawn;
        for (const auto& child : UIManager::GetDamageTextParent().Children()) {
            const auto* number = child->IsActive() ? child->GetComponent<DamageText>() : nullptr;
            if (number && number->IsReadable())
                drawn.push_back(number->DrawnRect());
        }
        return drawn;
    }

    /// All damage numbers on the screen, as they are drawn now, each with `gap` more round it.
    static std::vector<Rect> ShownNumbers(Vec2 gap)
    {
        std::vector<Rect> drawn;
        for (const auto& child : UIManager::GetDamageTextParent().Children())
            if (const auto* number =
                    child->IsActive() ? child->GetComponent<DamageText>() : nullptr)
                drawn.push_back(Rect::FromCenter(
                    number->DrawnRect().Center(), number->DrawnRect().Size() + gap));
        return drawn;
    }

    /// Names the first two that cover one another; empty when none do.
    static std::string FindCovered(const std::vector<Rect>& drawn)
    {
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (const Rect shared = drawn[i].Intersection(drawn[j]); shared.w * shared.h >= 1)
                    return fmt::format("{} covers {} by {:.0f}", i, j, shared.w * shared.h);
        return {};
    }
};

TEST(GaugeTest, ShowsWholePercentOfAnyAmount)
{
    const BigInt huge = BigInt::Pow(10, 80);
    EXPECT_EQ(Gauge::Fill(9, 1000), 0);
    EXPECT_EQ(Gauge::Fill(209, 1000), 0.2f);
    EXPECT_EQ(Gauge::Fill(huge / 2, huge), 0.5f);
    EXPECT_EQ(Gauge::Fill(5, 0), 0);
    EXPECT_EQ(Gauge::Text(-5, 1500), "0/1.50A");
}

TEST_F(Hud, TheBossTimerStandsStillWhilePlayIsStopped)
{
    BeginBossFight(5);
    world.Run(2.5);
    {
        const auto pause = GameState::HoldPause();
        world.Run(30);
    }
    world.Run(3.3);
    EXPECT_NE(Stage().GetCurrentBoss(), nullptr);
    world.Run(0.4);
    EXPECT_EQ(Stage().GetCurrentBoss(), nullptr);
    EXPECT_TRUE(IsOpen<UIDepeatPopup>());
}

TEST_F(Hud, AVictoryInTheLastMomentIsNoDefeatAndGivesTheClocksBack)
{
    BeginBossFight(0);
    world.Run(0.9);
    Kill(*Stage().GetCurrentBoss());
    world.Run(1.5);
    EXPECT_LT(Clock::Current().TimeScale(), 1);
    EXPECT_EQ(GameState::GameSpeed(), 0);

    world.Run(0.5);
    EXPECT_FALSE(IsOpen<UIVictoryPopup>());
    EXPECT_EQ(Clock::Current().TimeScale(), 1);
    EXPECT_EQ(GameState::GameSpeed(), 1);
    world.Run(3);
    EXPECT_FALSE(IsOpen<UIDepeatPopup>());
    EXPECT_EQ(Stage().GetCurrentStageIndex(), 2);
}

TEST_F(Hud, TheMeterRanksByDamageAndARangeCircleLeavesWithItsSlot)
{
    Player().guide_quest_level = 100;
    BeginWithHud({"1", "2"});
    HeroAt(0).AdditiveTotalDeal(100);
    HeroAt(1).AdditiveTotalDeal(200);
    world.Run(1.1);
    EXPECT_EQ(Finger::Read("UIDealChart/slotParent[0]/dealText"), "200");
    EXPECT_EQ(Finger::Read("UIDealChart/slotParent[1]/dealFillImage"), "50%");
    EXPECT_EQ(Finger::Find<ui::Image>("UIDealChart/slotParent[0]/icon").GetSprite(),
        Utility::GetSprite(E::AtlasType::UnitCard, "portrait_2"));
    // When the order changes, the rank beside each hero is the place it has just been sorted
    // to, not the one it had before.
    HeroAt(0).AdditiveTotalDeal(300);
    world.Run(1);
    EXPECT_EQ(Finger::Read("UIDealChart/slotParent[0]/dealText"), "400");
    EXPECT_EQ(Finger::Read("UIDealChart/slotParent[0]/rankText"), "1");
    EXPECT_EQ(Finger::Read("UIDealChart/slotParent[1]/rankText"), "2");

    Finger::Tap("UIDealChart/slotParent[0]/AttackRange");
    EXPECT_EQ(Live("atk_zone_individual"), 1);
    CharacterManager::Instance().SetupCharacterByPreset();
    EXPECT_EQ(Live("atk_zone_individual"), 0);
}

TEST_F(Hud, ReadoutsKeepToTheirLimitsAndReturnToTheirPools)
{
    BeginWithHud();
    // Spread over the field, so that each number has room of its own.
    for (int count = 0; count < 120; ++count)
        AddDummy({-5.4f + 1.2f * static_cast<float>(count % 10),
                     -10 + 1.5f * static_cast<float>(count / 10)})
            .RecieveDamage({.attack = 100}, 0, false);
    EXPECT_EQ(Live(DamageText::TemplateName), DamageText::MaxAlive);
    EXPECT_EQ(Live(HpBar::TemplateName), HpBar::MaxAlive);

    // Below one percent a bar is empty, and free for an enemy that had none.
    BaseEnemy& nearlyDead = *Field().front();
    nearlyDead.RecieveDamage({.attack = 896}, 0, false);
    EXPECT_TRUE(nearlyDead.IsAlive());
    EXPECT_FALSE(nearlyDead.hpBar);
    Field().back()->RecieveDamage({.attack = 100}, 0, false);
    EXPECT_TRUE(Field().back()->hpBar);

    EnemyManager::Instance().ClearAllFieldEnemy();
    world.Run(1.1);
    EXPECT_EQ(Live(DamageText::TemplateName), 0);
    EXPECT_EQ(Live(HpBar::TemplateName), 0);
}

TEST_F(Hud, DamageNumbersInACrowdStayApartAndOnTheScreen)
{
    BeginWithHud();
    // A thick crowd in the middle of the field, and one at the right edge of the screen.
    for (int hit = 0; hit < 30; ++hit)
        DamageText::Show({0, 4}, BigInt(2000 + hit * 31), hit % 3 == 0);
    DamageText::Show({7, 4}, BigInt(2'345'678), true);
    std::vector<Rect> rests;
    for (const auto& child : UIManager::GetDamageTextParent().Children())
        if (child->IsActive())
            rests.push_back(child->GetComponent<DamageText>()->RestingRect());
    // Where the crowd is too thick to hold them all apart, a few are not shown; the lone one at
    // the edge always is.
    ASSERT_GE(rests.size(), 25u);

    const Rect screen = Rect{0, 0, CanvasSize::Width, CanvasSize::Height}.Expanded(0.01f);
    for (std::size_t i = 0; i < rests.size(); ++i) {
        EXPECT_TRUE(screen.Contains(rests[i].Min()) && screen.Contains(rests[i].Max()))
            << i << " is cut off";
        for (std::size_t j = 0; j < i; ++j) {
            const Rect shared = rests[i].Intersection(rests[j]);
            EXPECT_LT(shared.w * shared.h, 1) << i << " covers " << j;
        }
    }
}

TEST_F(Hud, DamageNumbersNeverCoverOneAnotherWhileTheyCanBeRead)
{
    BeginWithHud();
    // A pack felled at once, half of it by critical hits, then a stream of hits on two enemies
    // side by side, every third critical, and on one at the right edge of the screen.
    for (int hit = 0; hit < 12; ++hit)
        DamageText::Show({-1, 2}, BigInt(2000 + 83 * hit), hit % 2 == 0);
    ASSERT_EQ(Live(DamageText::TemplateName), 12);
    int most = 0;
    for (int frame = 0; frame < 2 * Clock::FramesPerSecond; ++frame) {
        if (frame < Clock::FramesPerSecond) {
            const Vec2 enemy = frame % 4 == 3 ? Vec2{7, 0} : Vec2{frame % 2 == 0 ? 0.f : 1.f, 4};
            DamageText::Show(enemy, BigInt(1'000'000 + 7919 * frame), frame % 3 == 0);
        }
        const std::vector<Rect> drawn = ReadableNumbers();
        most = std::max(most, static_cast<int>(drawn.size()));
        if (const std::string covered = FindCovered(drawn); !covered.empty())
            FAIL() << "at frame " << frame << ", " << covered;
        Frames(1);
    }
    EXPECT_GE(most, 30);
}

TEST_F(Hud, EveryDamageNumberOnTheScreenStandsApartFromTheOthers)
{
    BeginWithHud();
    // A boss taking a hit every frame, every fourth critical, while packs beside it are felled
    // twice a second: far more numbers than the field holds apart. Fading numbers make way for
    // new ones, so that none is ever drawn on or against another: the ends of the letters' edge
    // and a space between them across, a thin line of the field above and below.
    constexpr Vec2 Gap{12, 2};
    int most = 0;
    int shown = 0;
    for (int frame = 0; frame < 3 * Clock::FramesPerSecond; ++frame) {
        DamageText::Show({0.5f, 5}, BigInt(90 + frame % 60), frame % 4 == 0);
        if (frame % (Clock::FramesPerSecond / 2) == 0)
            for (int hit = 0; hit < 10; ++hit)
                DamageText::Show({hit % 2 == 0 ? -1.f : 2.f, 3}, BigInt(108 + 37 * hit), false);
        for (const auto& child : UIManager::GetDamageTextParent().Children())
            if (const auto* number =
                    child->IsActive() ? child->GetComponent<DamageText>() : nullptr)
                shown += number->ShownAt() == Clock::Current().Time();
        const std::vector<Rect> drawn = ShownNumbers(Gap);
        most = std::max(most, static_cast<int>(drawn.size()));
        if (const std::string covered = FindCovered(drawn); !covered.empty())
            FAIL() << "at frame " << frame << ", " << covered;
        Frames(1);
    }
    // The crowd is thick, and still most new hits show.
    EXPECT_GE(most, 30);
    EXPECT_GE(shown, 3 * Clock::FramesPerSecond);
}

TEST_F(Hud, NoDamageNumberIsMadeWhileNobodySeesTheBattle)
{
    BeginWithHud();
    BaseEnemy& enemy = AddDummy(FarAway);
    const auto hitShows = [&] {
        const int before = Live(DamageText::TemplateName);
        enemy.RecieveDamage({.attack = 10}, 0, false);
        return Live(DamageText::TemplateName) > before;
    };
    struct Screen : Component {};
    Screen& cover = Make<Screen>();
    WorldView::Current().CoverWith(cover);
    EXPECT_FALSE(hitShows()) << "behind a screen that covers the battle";
    cover.GetObject().SetActive(false);
    EXPECT_TRUE(hitShows());
    WorldView::Current().SetWatched(false);
    EXPECT_FALSE(hitShows()) << "in a window that nobody sees";
    WorldView::Current().SetWatched(true);
    EXPECT_TRUE(hitShows());
}

} // namespace
