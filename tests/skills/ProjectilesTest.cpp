/*
 * Flies each kind of projectile and moving area against enemies at known places and checks whom it
 * hits, where it ends and when. A bare component opens the skill verbs, and small templates made
 * for the tests supply the objects. The verbs take a callback for the hit, and the tests either
 * deal damage through it or record the point and the number of enemies. Times are counted in
 * steps, fifty to the second.
 */
#include "skills/areas/FireWallElement.h"
#include "skills/areas/RotateAndMoveAway.h"
#include "skills/framework/Kit.h"
#include "skills/projectiles/HomingMissile.h"
#include "skills/projectiles/ReturnProjectile.h"
#include "support/SkillBattle.h"

using namespace Skill::Utility;

namespace {

/// Opens the verbs to the tests.
struct Launcher final : Component, SkillVerbs {
    // Bases are built in the order listed, so the Component part already exists when SkillVerbs is
    // handed a reference to it. Owner and range are set by hand, as no row supplies them.
    explicit Launcher(BaseCharacter& hero) : SkillVerbs(*this, false)
    {
        owner = &hero;
        range = 6;
    }
    using SkillVerbs::Charge, SkillVerbs::Chase, SkillVerbs::FireFan, SkillVerbs::FireRing,
        SkillVerbs::FireShot, SkillVerbs::GetAngle, SkillVerbs::Hitting, SkillVerbs::Lob,
        SkillVerbs::SendWalker;
};

class Projectiles : public SkillBattle {
protected:
    Projectiles()
    {
        // The member initialisers run before this body, so the battle has started by now; the
        // templates only have to be there before the first spawn. Shot, Ram, Boomerang and Orbiter
        // get their collider through "Touching".
        Templates::Current().Add(DataReader::Parse(R"({
            "Touching": {"base": "Fx_Effect", "components": {"Collider": {"radius": 0.3, "trigger": true}}},
            "Shot": {"base": "Touching", "components": {"Projectile": {}}},
            "Ram": {"base": "Touching", "components": {"TweenProjectile": {}}},
            "Boomerang": {"base": "Touching", "components": {"ReturnProjectile": {}}},
            "Orbiter": {"base": "Touching", "components": {"TriggerEvent": {}, "RotateAndMoveAway": {}}},
            "Bomb": {"base": "Fx_Effect", "components": {"BazierCurveProjectile": {}}},
            "Walker": {"base": "Fx_Effect", "components": {"FollowTarget": {}}},
            "Bolt": {"base": "Fx_Effect", "components": {"TargettingProjectile": {}}},
            "Missile": {"base": "Fx_Effect", "components": {"HomingMissile": {}}},
            "Flame": {},
            "Wall": {"base": "Fx_Effect", "components": {"FireWallElement": {"sourceEffect": "Flame"}}}})",
            "test.json"));
    }

    // Gives each live shot's heading as whole units away from a base angle, rounded to absorb
    // float error. With base 90 and unit 10, a shot at 80 gives -1.
    static std::vector<int> Headings(float relativeTo, float unit)
    {
        std::vector<int> headings;
        for (const Object* shot : Live("Shot"))
            headings.push_back(
                static_cast<int>(std::lround((UpAxis(*shot).Angle() - relativeTo) / unit)));
        return headings;
    }

    ImpactAction Recording()
    {
        return [this](Vec2 point, const EnemyList& enemies) { impact = {point, enemies.size()}; };
    }

    Launcher& skill = Make<Launcher>(Start({"3"}));
    std::optional<std::pair<Vec2, std::size_t>> impact;
};

TEST_F(Projectiles, AShotStopsAtOneEnemyOrAtItsReachFromTheFortress)
{
    // Both enemies stand close to the shot's path. The sum shows that just one of them was hit,
    // whichever it was.
    const EnemyList pair = {Put({4, 0.1f}), Put({4, -0.7f})};
    skill.FireShot(
        {.effect = "Shot", .from = {3.9f, 0}, .direction = {1, 0}, .reach = 9}, skill.Hitting(100));
    Steps(10);
    EXPECT_EQ(Lost(*pair[0]) + Lost(*pair[1]), 100);

    // The reach counts from the fortress, so a shot that starts at y 1 has 3.9 left to fly. At 0.2
    // a step it is at 4.8 after 19 steps and past 4.9 after the 20th.
    skill.FireShot({.effect = "Shot", .from = {0, 1}, .direction = {0, 1}, .reach = 4.9f}, {});
    Steps(19);
    EXPECT_EQ(Live("Shot").size(), 1u);
    Steps(1);
    EXPECT_TRUE(Live("Shot").empty());
}

TEST_F(Projectiles, FansAlternateAndRingsGoRound)
{
    skill.FireFan({.effect = "Shot", .direction = {0, 1}}, 4, 3, {});
    // The first shot goes straight ahead and the others take turns on either side, each pair one
    // unit further out.
    EXPECT_EQ(Headings(90, skill.GetAngle(6, 3) / 4), (std::vector{0, 1, -1, 2}));
    Steps(1);
    skill.FireRing({.effect = "Shot", .direction = {1, 1}}, 4, {});
    // Steps of 90 degrees from 45 lead to 225 and 315, which read as -135 and -45. The fan's shots
    // must be gone by now, as every live shot is listed.
    EXPECT_EQ(Headings(0, 1), (std::vector{45, 135, -135, -45}));
    EXPECT_TRUE(std::isfinite(skill.GetAngle(1, 50)));
}

TEST_F(Projectiles, ALobReportsWhereItLandsUnlessItsSkillIsGone)
{
    Put({5, 0});
    skill.Lob({.effect = "Bomb", .to = {4, 0}, .radius = 1, .seconds = 0.5f}, Recording());
    // Half a second is 25 steps, so the bomb is still in the air after 23 and down after 27.
    Steps(23);
    EXPECT_FALSE(impact);
    Steps(4);
    // The enemy at 5, 0 is exactly one radius away and counts. The exchange also empties the
    // record for the second lob.
    EXPECT_EQ(std::exchange(impact, {}), std::pair(Vec2{4, 0}, std::size_t{1}));

    skill.Lob({.effect = "Bomb", .to = {4, 0}}, Recording());
    // The callback belongs to the launcher, so once that is destroyed the bomb in flight must not
    // call it.
    skill.GetObject().Destroy();
    world.Run(2);
    EXPECT_FALSE(impact);
}

TEST_F(Projectiles, WhenTheTargetFallsAChaserGivesUpAndTheOthersGoToItsLastPlace)
{
    BaseEnemy& target = Put({6, 0});
    std::optional<Vec2> missileHit;
    skill.Chase("Bolt", {}, target, 5, [] { ADD_FAILURE() << "it arrived"; });
    // Speed 4 for 2 seconds covers 8, enough to reach the target at distance 6 before its life
    // ends.
    skill.SendWalker(
        {.effect = "Walker", .speed = 4, .lifeTime = 2, .radius = 1}, target, Recording());
    ComponentOf<HomingMissile>(SpawnEffect("Missile", {}))
        .Initialize()
        .SetHitAction([&](Vec2 point) { missileHit = point; })
        .SetTarget(target)
        .Active(true);
    Steps(5);
    target.SetHp(0);
    Steps(1);
    // A newcomer on the opposite side would draw away any chaser that still followed the fallen
    // enemy's object.
    Put({-6, 0});
    world.Run(4);

    EXPECT_EQ(missileHit, (Vec2{6, 0}));
    ASSERT_TRUE(impact);
    EXPECT_LT(Distance(impact->first, {6, 0}), 0.4f);
    EXPECT_TRUE(Live("SkillEffect").empty());
}

TEST_F(Projectiles, AChargeHitsOnceAndABoomerangBothWays)
{
    const EnemyList foes = {Put({4, -0.3f}), Put({-4, -0.3f})};
    bool hasArrived = false;
    skill.Charge("Ram", {}, {7, 0}, 0.5f, skill.Hitting(100), [&] { hasArrived = true; });
    ComponentOf<ReturnProjectile>(SpawnEffect("Boomerang", {}))
        .SetCollsionAction(skill.Hitting(100))
        .Active({-7, 0}, 0.5f);
    // The boomerang needs half a second each way, so 1.1 seconds let it pass its enemy twice and
    // come home, for 200 in all.
    world.Run(1.1);
    EXPECT_TRUE(hasArrived);
    EXPECT_EQ(Lost(*foes[0]), 100);
    EXPECT_EQ(Lost(*foes[1]), 200);
    EXPECT_TRUE(Live("SkillEffect").empty());
}

TEST_F(Projectiles, AnOrbiterSpiralsOutward)
{
    Object& orbiter = SpawnEffect("Orbiter", {2, 0});
    ComponentOf<RotateAndMoveAway>(orbiter)
        .Initialize()
        .SetStartDistance(2)
        .SetAwayRotateSpeed(90)
        .SetAwaySpeed(1)
        .Activate();
    // One second turns it by 90 degrees and moves it out from 2 to 3, so it goes from 2, 0 to 0,
    // 3.
    Steps(50);
    EXPECT_LT(Distance(orbiter.Position(), {0, 3}), 0.01f);
}

TEST_F(Projectiles, TwoFireWallsBurnAnEnemyOnceAndTheBurnOutlastsThem)
{
    const BaseEnemy& enemy = Put({5, 0});
    for (int walls = 0; walls < 2; ++walls) {
        auto& wall = ComponentOf<FireWallElement>(DespawnAfter(SpawnEffect("Wall", {}), 0.5f));
        wall.SetOwner(HeroAt(0)).SetHitCount(3).SetDotDeal(40).SetDotInterval(1);
        wall.Initialize(4, {5, 0}, 0);
    }
    EXPECT_EQ(Live("Flame").at(3)->Position(), (Vec2{6, 0.5f}));
    // Both walls cover the enemy, but the first tick takes 40 and not 80. The walls are gone after
    // half a second, while the burn goes on to its full 3 x 40 = 120.
    Steps(2);
    EXPECT_EQ(Lost(enemy), 40);
    world.Run(5);
    EXPECT_EQ(Lost(enemy), 120);
}

} // namespace
