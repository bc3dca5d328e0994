/*
 * Tests what the skills are built on: tick counts, row parameters, cooldowns, target search and
 * the fate of effects. Several tests depend on enemies and effects being reused: they first assert
 * that a new object has the address of the old one, then check that nothing held for the old one
 * passes to it. Others move the stage in the middle of things and expect cooldown cuts to last,
 * effects to go and strikes to stop.
 */
#include "skills/effects/Effects.h"
#include "skills/framework/Ticks.h"
#include "support/SkillBattle.h"

using namespace Skill::Utility;

namespace {

using SkillFramework = SkillBattle;

// 3 / 0.7 is about 4.29, so 5 rounded up and 4 rounded down. An interval of zero or less gives no
// ticks at all, where a plain division would have no usable result.
TEST(SkillTicks, RoundAsAskedAndNeverHang)
{
    struct Case {
        float duration, interval;
        int up, down;
    };
    for (const Case& c :
        {Case{3, 1, 3, 3}, {2.5f, 1, 3, 2}, {3, 0.7f, 5, 4}, {3, 0, 0, 0}, {3, -1, 0, 0}}) {
        EXPECT_EQ(TicksRoundedUp(c.duration, c.interval), c.up) << c.interval;
        EXPECT_EQ(TicksRoundedDown(c.duration, c.interval), c.down) << c.interval;
    }
}

// The misspelt "rang" shows up from both sides: asking for "range" gives 0 and lists it as
// missing, while "rang" stays unread. Int drops the fraction, so 2.5 becomes 2, and a row that is
// not an object throws.
TEST(SkillParameters, ReportKeysThatDoNotMatch)
{
    SkillParameters row(R"({"damage": 2.5, "rang": 4})");
    EXPECT_EQ(row.Int("damage"), 2);
    EXPECT_EQ(row.Float("range"), 0);
    EXPECT_EQ(row.MissingKeys(), std::vector<std::string>{"range"});
    EXPECT_EQ(row.UnreadKeys(), std::vector<std::string>{"rang"});
    EXPECT_THROW(SkillParameters("[1]"), JsonError);
}

// With only the lasting cut of 30 percent the time is 700, which fits a full 1000. Adding 60 would
// leave 100, yet 200 is expected, so the sum stops at 80. The second "short" cut outlives the
// first and ends on the 150th step, 60 + 89 + 1, with the stage move in between.
TEST_F(SkillFramework, CutsAddUpToACapAndRunOutEvenAcrossAStageMove)
{
    BaseActiveSkill& skill = ActiveOf(Start({"3"}));
    skill.CoolDown("long", 30, HeroActiveSkill::Lasting);
    skill.CoolDown("short", 10, 1);
    skill.CoolDown("short", 60, 2.5f);
    EXPECT_FLOAT_EQ(skill.GetTotalCoolTime(), 200);

    Steps(60);
    Stage().MoveToStage(1);
    Steps(89);
    EXPECT_FLOAT_EQ(skill.GetTotalCoolTime(), 200);
    Steps(1);
    EXPECT_FLOAT_EQ(skill.GetTotalCoolTime(), 700);
}

TEST_F(SkillFramework, CoolsOnlyInPlayThenWaitsForATargetAndFiresItself)
{
    Start({"2"});
    ChangeParty({"3"});
    BaseActiveSkill& skill = ActiveOf(HeroAt(0));
    const float coolTime = skill.GetTotalCoolTime();

    InGameManager::SetGamePlay(false);
    world.Run(1);
    EXPECT_EQ(skill.GetCoolFillAmount(), 0);
    InGameManager::SetGamePlay(true);
    InGameManager::SetGameSpeed(2);
    // At double speed a quarter of the cool time fills half of the gauge.
    world.Run(coolTime / 4);
    EXPECT_NEAR(skill.GetCoolFillAmount(), 0.5, 0.01);
    world.Run(coolTime);
    // Fully cooled by now, the skill is held back only by the empty field; the enemy put down next
    // sets it off without a cast.
    EXPECT_FALSE(skill.CanActive());

    const BaseEnemy& enemy = Put({4, 0});
    world.Run(0.5);
    EXPECT_GT(Lost(enemy), 0);
    EXPECT_GT(skill.GetCoolFillAmount(), 0);
}

TEST_F(SkillFramework, FirstWaitOfAStageIsLonger)
{
    // The first wait adds the delay to the condition, 20 + 5 = 25. After a cast only the 20
    // remains, until InitialCool brings the longer wait back.
    tables.Set(E::Chart::Character_skill, "1", R"({"condition": 20, "cool_delay_time": 5})");
    Start({"2"});
    ChangeParty({"1"});
    BaseActiveSkill& skill = ActiveOf(HeroAt(0));
    EXPECT_EQ(skill.GetTotalCoolTime(), 25);
    CastActive(HeroAt(0));
    EXPECT_EQ(skill.GetTotalCoolTime(), 20);
    skill.InitialCool();
    EXPECT_EQ(skill.GetTotalCoolTime(), 25);
}

TEST_F(SkillFramework, AFallenEnemyIsNeverTakenForItsSuccessor)
{
    BaseActiveSkill& skill = ActiveOf(Start({"3"}));
    BaseEnemy& first = Put({4, 0});
    const Ref<BaseEnemy> listed = first;
    TrackedPosition place(first);
    Steps(1);
    skill.Cancel();
    EXPECT_TRUE(skill.CanActive());

    InGameManager::SetGamePlay(false);
    first.SetHp(0);
    Steps(1);
    // The checks below mean something only if the new enemy really is the old object, hence an
    // assertion that ends the test otherwise.
    ASSERT_EQ(&Put({20, 0}), &first);
    Steps(1);
    EXPECT_FALSE(skill.CanActive());
    EXPECT_FALSE(CheckActiveEnemy(listed));
    EXPECT_TRUE(place.IsGone());
    // The position stays where the first enemy fell, although the same object now stands at 20, 0.
    EXPECT_EQ(place.Get(), (Vec2{4, 0}));
}

TEST_F(SkillFramework, AnEffectOnAnEnemyDoesNotPassToItsSuccessor)
{
    Templates::Current().Add(DataReader::Parse(R"({"Mark": {"tag": "SkillEffect"}})", "test"));
    Start({"3"});
    BaseEnemy& first = Put({4, 0});
    // The mark has 5 seconds to live and only a frame passes, so it must go because its enemy died
    // and not because its time ran out.
    DespawnAfter(AttachEffect("Mark", first, first.Center()), 5);
    Kill(first);
    Frames(1);
    ASSERT_EQ(&Put({9, 0}), &first);
    EXPECT_TRUE(Live("Mark").empty());
}

// Parent and child both bear the tag. A sweep that took the child separately would leave the
// reused Bonfire without its Flame.
TEST_F(SkillFramework, AStageMoveSweepsAnEffectAwayWhole)
{
    Templates::Current().Add(DataReader::Parse(
        R"({"Bonfire": {"tag": "SkillEffect", "children": {"Flame": {"tag": "SkillEffect"}}}})",
        "test"));
    Start({"3"});
    const Object& first = SpawnEffect("Bonfire", {});
    Stage().MoveToStage(1);
    EXPECT_TRUE(Live("Bonfire").empty());
    Frames(1);
    ASSERT_EQ(&SpawnEffect("Bonfire", {}), &first);
    EXPECT_NE(first.Find("Flame"), nullptr);
}

TEST_F(SkillFramework, TargetsAreMeasuredFromTheFortress)
{
    Start({"3"});
    // The distances are 6, 5 and 5. The two at 5 tie, and in both sort orders as well as in the
    // nearest search the one listed first comes first.
    const EnemyList all = {Put({0, 6}), Put({5, 0}), Put({-5, 0})};
    EXPECT_EQ(FindNearestTarget(9), all[1]);
    EXPECT_FALSE(FindNearestTarget(4));
    EXPECT_EQ(NearestFirst(all), (EnemyList{all[1], all[2], all[0]}));
    EXPECT_EQ(FarthestFirst(all), all);
    EXPECT_EQ(GetDistance(PutBoss({0, -8})), 8);
    EXPECT_EQ(GetFortressEdgePoint({0, 7}), (Vec2{0, 2}));
    // The box extends from the centre towards 3, 0 and to that side only: it takes the enemy at 5,
    // 0 and leaves the one at -5, 0.
    EXPECT_EQ(GetOverlapEnemyListByBox({}, {1, 6}, {3, 0}), EnemyList{all[1]});
}

TEST_F(SkillFramework, DeathsAndAStageChangeInTheMiddleOfAStrike)
{
    SetParameters(
        "2", R"({"range": 20, "damage": 1e9, "damage_interval": 0.5, "attack_number": 9})");
    BaseCharacter& hero = Start({"2"});
    const EnemyList before = PutCrowd(1);
    Stage().SpawnBoss();
    // Put down after the boss, so that the boss's death can stop the strike before it gets here.
    const BaseEnemy& after = Put({0, -8});

    CastActive(hero);
    // No step has run since the cast, so the deaths and the start of the stage change all happen
    // inside it.
    EXPECT_TRUE(std::ranges::none_of(before, CheckActiveEnemy));
    EXPECT_TRUE(Stage().IsChanging());
    EXPECT_EQ(Lost(after), 0) << "play stopped with the boss's death";

    world.Run(3);
    EXPECT_EQ(Stage().GetCurrentStageIndex(), 2);
    EXPECT_FALSE(ActiveOf(hero).GetActive());
    const BaseEnemy& newcomer = Put({4, 0});
    world.Run(1);
    EXPECT_EQ(Lost(newcomer), 0);
}

} // namespace
