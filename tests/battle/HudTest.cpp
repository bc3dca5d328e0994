/*
 * Runs battles with the HUD in place and reads the screen back: popups, boss timer, damage meter,
 * health bars and damage numbers. The Hud fixture prepares templates, tables and stage, begins the
 * battle and waits out the opening fade; BeginBossFight adds a boss that only the clock or an
 * explicit kill removes. From there the tests push the world's time on in measured steps, because
 * most results depend on when they are read. Readouts are counted through the pools' live counts,
 * which must fall back to zero once their owners or their time are gone.
 */
#include "PlainBattle.h"
#include "battle/BattleEvents.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/DamageText.h"
#include "battle/hud/Gauge.h"
#include "battle/hud/HpBar.h"
#include "battle/popups/UIBossAppearPopup.h"
#include "battle/popups/UIDepeatPopup.h"
#include "battle/popups/UIVictoryPopup.h"
#include "core/resources/AtlasContainer.h"
#include "core/system/GameState.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/ui/Canvas.h"
#include "player/records/PlayerInformation.h"
#include "support/UiTest.h"
#include "widgets/UITalk.h"

namespace {

/// A popup that the player has open.
class OpenDialog : public BasePopup {
protected:
    ui::Node Layout() override
    {
        return ui::nodes::Dialog("Dialog", ui::nodes::Label("-", theme::Body));
    }
};

/// Where a screen comes in the order in which the canvas draws them, back to front.
std::size_t DrawOrder(const ui::Widget& screen)
{
    // The count runs on across the layers, so a screen in a later layer gets a higher number than
    // every screen in the layers before it. A screen that is not a direct child of a layer ends in
    // the exception.
    std::size_t order = 0;
    for (const auto& layer : ui::Canvas::Current().Root()->GetObject().Children())
        for (const auto& each : layer->Children()) {
            if (each.get() == &screen.GetObject())
                return order;
            ++order;
        }
    throw std::runtime_error("the screen is not on the canvas");
}

class Hud : public PlainBattle {
protected:
    void BeginWithHud(std::vector<std::string> party = {"3"})
    {
        // Templates and tables come before the stage and the battle that are built with them. The
        // wait at the end lets the opening fade pass, so a test's own timings start from a settled
        // screen.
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
        // Doubled braces are fmt's escape for single ones, so 5 seconds gives {"boss_time": 5}.
        // The speed of 0 keeps the boss where the teleport below puts it, out of the heroes'
        // reach.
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

    // The text pointer is borrowed from a pooled object, so read it only while that number is
    // still on display; the position is a copy and stays good.
    struct Number {
        const DamageText* text;
        Vec2 at;
    };
    /// The damage numbers alive, with where each was put.
    static std::vector<Number> LiveNumbers()
    {
        std::vector<Number> numbers;
        for (const auto& child : UIManager::GetDamageTextParent().Children())
            if (const auto* number =
                    child->IsActive() ? child->GetComponent<DamageText>() : nullptr)
                numbers.push_back({number, child->Position()});
        return numbers;
    }
};

TEST(GaugeTest, ShowsWholePercentOfAnyAmount)
{
    // Fractions of a percent are cut, not rounded: 9 of 1000 is 0.9% and shows as 0, 209 of 1000
    // is 20.9% and shows as 0.2. Neither huge amount fits in a float, so the ratio cannot come
    // from converting both first. A maximum of zero gives an empty gauge, and an amount below zero
    // is written as 0.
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
        // The hold ends with this block. Of the time run here only 2.5 + 3.3 = 5.8 seconds count,
        // and the boss is still there; at 6.2 it is gone. The 30 paused seconds would otherwise
        // have ended the fight long before.
        const auto pause = GameState::HoldPause();
        world.Run(30);
    }
    world.Run(3.3);
    EXPECT_NE(Stage().GetCurrentBoss(), nullptr);
    world.Run(0.4);
    EXPECT_EQ(Stage().GetCurrentBoss(), nullptr);
    EXPECT_TRUE(IsOpen<UIDepeatPopup>());
}

TEST_F(Hud, TheBossCutInAndTheVictoryOpenOverThePopupsOpenBeforeThem)
{
    BeginBossFight(30);
    world.Run(2.5);
    // The cut-in of the boss's own arrival has to be gone by now. Otherwise the one opened below
    // would not be known to be newer than the dialog.
    ASSERT_FALSE(UIManager::Instance().FindPopup<UIBossAppearPopup>());
    const auto& dialog = UIManager::Instance().CreatePopup<OpenDialog>();
    UIBossAppearPopup::Open(false, nullptr);
    world.Run(0.1);
    const auto* cutIn = UIManager::Instance().FindOpenPopup<UIBossAppearPopup>();
    ASSERT_TRUE(cutIn);
    EXPECT_GT(DrawOrder(*cutIn), DrawOrder(dialog));

    Kill(*Stage().GetCurrentBoss());
    world.Run(0.1);
    const auto* victory = UIManager::Instance().FindOpenPopup<UIVictoryPopup>();
    ASSERT_TRUE(victory);
    EXPECT_GT(DrawOrder(*victory), DrawOrder(dialog));
}

TEST_F(Hud, AVictoryInTheLastMomentIsNoDefeatAndGivesTheClocksBack)
{
    // In the timer test a limit of 5 ran out between 5.8 and 6.2 seconds after the spawn, so a
    // limit of 0 is due at about one second. The kill at 0.9 falls just ahead of it.
    BeginBossFight(0);
    world.Run(0.9);
    Kill(*Stage().GetCurrentBoss());
    world.Run(1.5);
    // One and a half seconds after the kill the victory still slows the clock and holds the game
    // at speed 0. Half a second later both must be back at 1, or the next stage would run slowly
    // or not at all.
    EXPECT_LT(Clock::Current().TimeScale(), 1);
    EXPECT_EQ(GameState::GameSpeed(), 0);

    world.Run(0.5);
    EXPECT_FALSE(IsOpen<UIVictoryPopup>());
    EXPECT_EQ(Clock::Current().TimeScale(), 1);
    EXPECT_EQ(GameState::GameSpeed(), 1);
    // Long enough for a defeat that was still pending to show itself.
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
    // The second hero leads with 200, so row 0 shows that amount and portrait_2; the other's 100
    // fills half of its bar, 100 / 200 = 50%.
    world.Run(1.1);
    EXPECT_EQ(Finger::Read("UIDealChart/slotParent[0]/dealText"), "200");
    EXPECT_EQ(Finger::Read("UIDealChart/slotParent[1]/dealFillImage"), "50%");
    EXPECT_EQ(Finger::Find<ui::Image>("UIDealChart/slotParent[0]/icon").GetSprite(),
        Utility::GetSprite(E::AtlasType::UnitCard, "portrait_2"));
    // When the order changes, the rows move at once, and the numbers and colours of their ranks
    // follow with the next refresh.
    const auto rankOf = [](int row) {
        const auto& label =
            Finger::Find<ui::Label>(fmt::format("UIDealChart/slotParent[{}]/rankText", row));
        return std::pair{label.GetText(), label.GetTextStyle().color};
    };
    const std::pair first{std::string("1"), Color::Hex(0xffe40e)};
    const std::pair second{std::string("2"), Color::Hex(0xb6def1)};
    ASSERT_EQ(rankOf(0), first);
    // Deals add up: 100 + 300 = 400 passes the other hero's 200, so the first hero moves to row 0.
    // For one refresh that row still wears the label of rank 2.
    HeroAt(0).AdditiveTotalDeal(300);
    world.Run(1);
    EXPECT_EQ(Finger::Read("UIDealChart/slotParent[0]/dealText"), "400");
    EXPECT_EQ(rankOf(0), second);
    EXPECT_EQ(rankOf(1), first);
    world.Run(1);
    EXPECT_EQ(Finger::Read("UIDealChart/slotParent[0]/dealText"), "400");
    EXPECT_EQ(rankOf(0), first);
    EXPECT_EQ(rankOf(1), second);

    Finger::Tap("UIDealChart/slotParent[0]/AttackRange");
    EXPECT_EQ(Live("atk_zone_individual"), 1);
    // Setting up the party again replaces what the slots hold, so the circle opened from a slot
    // has to go back to its pool with it.
    CharacterManager::Instance().SetupCharacterByPreset();
    EXPECT_EQ(Live("atk_zone_individual"), 0);
}

TEST_F(Hud, ReadoutsKeepToTheirLimitsAndReturnToTheirPools)
{
    BeginWithHud();
    // More enemies hit at once than either pool holds.
    for (int count = 0; count < 120; ++count)
        AddDummy({-5.4f + 1.2f * static_cast<float>(count % 10),
                     -10 + 1.5f * static_cast<float>(count / 10)})
            .RecieveDamage({.attack = 100}, 0, false);
    // Equality checks both sides of the limit: the 120 hits fill each pool to its maximum and not
    // beyond.
    EXPECT_EQ(Live(DamageText::TemplateName), DamageText::MaxAlive);
    EXPECT_EQ(Live(HpBar::TemplateName), HpBar::MaxAlive);

    // Below one percent a bar is empty, and free for an enemy that had none.
    BaseEnemy& nearlyDead = *Field().front();
    // With the 100 from the loop this makes 996 damage, which leaves the enemy alive but with too
    // little to fill a whole percent.
    nearlyDead.RecieveDamage({.attack = 896}, 0, false);
    EXPECT_TRUE(nearlyDead.IsAlive());
    EXPECT_FALSE(nearlyDead.hpBar);
    Field().back()->RecieveDamage({.attack = 100}, 0, false);
    EXPECT_TRUE(Field().back()->hpBar);

    EnemyManager::Instance().ClearAllFieldEnemy();
    // Numbers outlive the enemies they were shown for, so they need this time to fade.
    world.Run(1.1);
    EXPECT_EQ(Live(DamageText::TemplateName), 0);
    EXPECT_EQ(Live(HpBar::TemplateName), 0);
}

TEST_F(Hud, EveryHitShowsItsNumberAtItsEnemyForItsWholeDisplay)
{
    BeginWithHud();
    const auto pause = GameState::HoldPause(); // nobody else hits, and nobody moves
    // A pack under the stage's header and one at the edge of the screen, felled at once, then a
    // stream of hits on two enemies side by side: 99 numbers, most of them on one another.
    const Affine toWorld = Camera::View().Inverse();
    // The first two places are given in canvas units and turned into world positions through the
    // inverse view; the last two are world positions already.
    std::vector<BaseEnemy*> enemies;
    for (const Vec2 at : {toWorld.Apply({CanvasSize::Width / 2, 30}),
             toWorld.Apply({CanvasSize::Width - 4, CanvasSize::Height / 2}), Vec2{0, 3},
             Vec2{0.7f, 3.4f}})
        enemies.push_back(&AddDummy(at));

    struct Hit {
        Vec2 top;
        double at;
    };
    std::vector<Hit> hits;
    // Raises the event directly instead of calling RecieveDamage. The amounts grow with the hits
    // recorded so far: 1000, 1037, 1074.
    const auto hit = [&](BaseEnemy& enemy, bool isCritical) {
        BattleEvents::Instance().enemyDamaged.Emit(
            enemy, BigInt(1000 + 37 * std::ssize(hits)), isCritical);
        hits.push_back({enemy.Top(), Clock::Current().Time()});
    };
    // Forty hits fall at one moment. The loop after this adds two per frame and stops one short of
    // MaxAlive, so no number has to give up its place to a newer one.
    for (int i = 0; i < 20; ++i) {
        hit(*enemies[0], i % 2 == 0);
        hit(*enemies[1], i % 3 == 0);
    }
    for (int frame = 0; hits.size() < DamageText::MaxAlive - 1; ++frame) {
        hit(*enemies[2 + frame % 2], frame % 3 == 0);
        if (frame % 2 == 1)
            Frames(1);
    }

    // Each number stands at the top of the enemy that its hit was on, moved across by no more
    // than 0.3 to either side, from the moment of the hit.
    std::vector<Number> numbers = LiveNumbers();
    ASSERT_EQ(numbers.size(), hits.size());
    std::vector<float> across;
    for (const Number& number : numbers) {
        // Time must match exactly, height and sideways shift within a small tolerance. A matched
        // hit is erased below, so two numbers cannot both claim it.
        const auto found = std::ranges::find_if(hits, [&](const Hit& each) {
            const Vec2 off = number.at - each.top;
            return each.at == number.text->ShownAt() && std::abs(off.y) < 1e-3f &&
                std::abs(off.x) <= 0.3f + 1e-3f;
        });
        ASSERT_NE(found, hits.end()) << "a number at " << number.at.x << ", " << number.at.y;
        across.push_back(number.at.x - found->top.x);
        hits.erase(found);
    }
    // Keeping within 0.3 would also hold for numbers that never move, so the spread has to reach
    // past 0.15 on both sides.
    EXPECT_LT(std::ranges::min(across), -0.15f);
    EXPECT_GT(std::ranges::max(across), 0.15f);

    // None goes before its time, none is taken for a newer one, and none stays longer.
    const double first = numbers.front().text->ShownAt();
    const double last = std::ranges::max(numbers, {}, [](const Number& n) {
        return n.text->ShownAt();
    }).text->ShownAt();
    // The hits must lie close enough together for all numbers to be alive at once just before the
    // first one fades; otherwise the next count would prove nothing.
    ASSERT_LT(last - first, NumberFlight::FadeSeconds - 0.2);
    // Run takes a duration, so the present time is subtracted from the moment wanted: 0.05 before
    // the oldest number ends, then 0.05 after the newest.
    world.Run(first + NumberFlight::FadeSeconds - 0.05 - Clock::Current().Time());
    EXPECT_EQ(LiveNumbers().size(), numbers.size());
    world.Run(last + NumberFlight::FadeSeconds + 0.05 - Clock::Current().Time());
    EXPECT_EQ(Live(DamageText::TemplateName), 0);

    // Where a number goes is a look, which draws on its own chance, never on the game's.
    const Random game = Random::Game();
    DamageText::Show({0, 0}, BigInt(5), false);
    // The copy was taken before Show. Had Show drawn from the game's generator, the two would now
    // stand at different points and give different values.
    EXPECT_EQ(Random::Game().Next(), Random(game).Next());
}

TEST_F(Hud, NoDamageNumberIsMadeWhileNobodySeesTheBattle)
{
    BeginWithHud();
    BaseEnemy& enemy = AddDummy(FarAway);
    const auto hitShows = [&] {
        // Earlier numbers may still be on display, so a hit counts as shown only if the live count
        // rises.
        const int before = Live(DamageText::TemplateName);
        enemy.RecieveDamage({.attack = 10}, 0, false);
        return Live(DamageText::TemplateName) > before;
    };
    struct Screen : Component {};
    Screen& cover = Make<Screen>();
    WorldView::Current().CoverWith(cover);
    EXPECT_FALSE(hitShows()) << "behind a screen that covers the battle";
    // The cover stays registered; making its object inactive is enough for the battle to count as
    // seen again.
    cover.GetObject().SetActive(false);
    EXPECT_TRUE(hitShows());
    WorldView::Current().SetWatched(false);
    EXPECT_FALSE(hitShows()) << "in a window that nobody sees";
    WorldView::Current().SetWatched(true);
    EXPECT_TRUE(hitShows());
}

} // namespace
