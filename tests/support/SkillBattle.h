#pragma once

#include "core/util/MathUtility.h"
#include "skills/SkillComponents.h"
#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"
#include "support/BattleField.h"

/// A stage on which nothing happens by itself: no waves come, enemies stand where they are put, and
/// heroes attack only when told to. Every hero has 100 attack and never lands a critical hit, so
/// the health that an enemy loses is the skill's percentage.
class SkillBattle : public BattleField {
protected:
    static constexpr int SturdyHp = 1'000'000;

    SkillBattle()
    {
        RegisterSkillComponents();
        tables.Set(E::Chart::Enemy_list, "dummy", R"({"hp": 1000000, "atk": 1, "atk_range": 0})");
    }

    /// Before `Start`: gives a skill row these parameters in place of the shipped ones.
    void SetParameters(const std::string& row, const std::string& skillJson)
    {
        tables.Set(
            E::Chart::Character_skill, row, Json(Json::Object{{"skill_json", skillJson}}).Dump());
    }

    /// Starts the stage with these heroes from slot 0 on, and gives the first. An id may be empty.
    BaseCharacter& Start(const std::vector<std::string>& party)
    {
        for (const std::string& id : party)
            if (!id.empty())
                MakePredictable(id);
        Begin(party);
        HoldFire();
        return HeroAt(0);
    }

    static void ChangeParty(std::vector<std::string> party)
    {
        ChooseParty(std::move(party));
        CharacterManager::Instance().SetupCharacterByPreset();
        HoldFire();
    }

    static BaseActiveSkill& ActiveOf(BaseCharacter& hero)
    {
        return dynamic_cast<BaseActiveSkill&>(*hero.GetActiveSkill());
    }
    static BaseEnhanceSkill& EnhanceOf(BaseCharacter& hero)
    {
        return dynamic_cast<BaseEnhanceSkill&>(*hero.GetEnhanceSkill());
    }

    /// An enemy of radius 0.4 with its feet at that point. Range circles see it a step later.
    BaseEnemy& Put(Vec2 position, int hp = SturdyHp, std::string_view prefab = "1003_slime")
    {
        BaseEnemy& enemy = *PoolManager::Instance().Spawn<BaseEnemy>(prefab, position);
        EnemyManager::Instance().SignUpEnemy(enemy, "dummy");
        enemy.SetHp(hp);
        return enemy;
    }
    BaseEnemy& PutBoss(Vec2 position) { return Put(position, SturdyHp, "2000_boss_ogre_front"); }

    /// Rings of enemies all round the fortress.
    EnemyList PutCrowd(int hp = SturdyHp)
    {
        constexpr int PerRing = 14;
        EnemyList crowd;
        for (const float radius : {3.0f, 4.2f, 5.4f})
            for (const Vec2 point : Skill::Utility::GetAwayPosition({0, -0.3f}, PerRing, radius))
                crowd.emplace_back(Put(point, hp));
        return crowd;
    }

    /// The health that a sturdy enemy has lost.
    static BigInt Lost(const BaseEnemy& enemy) { return BigInt(SturdyHp) - enemy.Hp(); }
    /// Takes about that share of the fortress's health.
    static void WoundKeep(float share)
    {
        while (Keep().TotalDamaged() < MathUtility::Multiply(Keep().MaxHp(), share))
            Keep().RecieveDamage(
                {.attack = MathUtility::Multiply(Keep().MaxHp(), 0.02f)}, 0, false);
    }

    // These let the range circles catch up, make the skill ready and fire it.
    void CastActive(BaseCharacter& hero)
    {
        Steps(1);
        ActiveOf(hero).Cancel();
        ASSERT_TRUE(ActiveOf(hero).CanActive());
        ActiveOf(hero).Activate();
    }
    void CastEnhance(BaseCharacter& hero)
    {
        Steps(1);
        for (int shot = 0; static_cast<float>(shot) < EnhanceOf(hero).GetSkillData().condition;
            ++shot)
            hero.AttackAction.Emit();
        ASSERT_TRUE(EnhanceOf(hero).CanActive());
        EnhanceOf(hero).Activate();
    }

    /// The active objects of the scene with that tag or name.
    static std::vector<Object*> Live(std::string_view tagOrName, Object& root = World::SceneRoot())
    {
        std::vector<Object*> found;
        for (const auto& child : root.Children()) {
            if (!child->IsActive())
                continue;
            if (child->tag == tagOrName || child->name == tagOrName)
                found.push_back(child.get());
            std::ranges::copy(Live(tagOrName, *child), std::back_inserter(found));
        }
        return found;
    }

private:
    void MakePredictable(const std::string& id)
    {
        tables.Set(E::Chart::Char_list, id, R"({"atk": 100, "crit_chance": 0})");
        tables.Set(E::Chart::Character_skill, id, R"({"condition": 1000, "cool_delay_time": 0})");
    }

    static void HoldFire()
    {
        for (BaseCharacter* hero : CharacterManager::Instance().GetCharacterList())
            hero->SetEnabled(false);
    }
};
