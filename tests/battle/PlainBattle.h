#pragma once

#include "support/BattleField.h"

/// A battle whose heroes have no skills, and whose shots hit the first enemy on the field at once.
class PlainBattle : public BattleField {
protected:
    struct InstantShot final : Component, HeroShot {
        void LaunchNormalShot(BaseCharacter&, Vec2, OnHit onHit) override
        {
            onHit(*Field().front());
            PoolManager::Instance().Despawn(GetObject());
        }
    };

    PlainBattle()
    {
        Templates::Current().Register(
            "InstantShot", [](Object& shot) { shot.AddComponent<InstantShot>(); });
        for (const std::string id : {"1", "2", "3"}) {
            Templates::Current().Add(
                DataReader::Parse(R"({"Plain)" + id + R"(": {"base": "Hero"}})", "test"));
            tables.Set(E::Chart::Char_list, id,
                R"({"prefab_name": "Plain)" + id +
                    R"(", "prefab_weapon": "InstantShot", "hp": 1000, "def": 0, "atk_speed": 1, "range": 5})");
        }
    }

    /// Long enough for a fade in and a fade out.
    void WaitOutStageChange() { world.Run(2.2); }

    /// Beyond every hero's range.
    static constexpr Vec2 FarAway{0, 30};
};
