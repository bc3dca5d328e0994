#pragma once

#include "battle/Battle.h"
#include "battle/enemies/BaseEnemy.h"
#include "battle/field/MapGenerator.h"
#include "battle/fortress/Fortress.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/InGameManager.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "core/resources/PoolManager.h"
#include "core/ui/UIFade.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/Templates.h"
#include "support/SignedInPlayer.h"

/// A stage battle with no screens. No wave comes unless the test asks, and the enemy "dummy" has
/// 1000 health and no defence, stands still and strikes for 100.
class BattleField : public SignedInPlayer {
protected:
    BattleField()
    {
        WorldView::RegisterComponents();
        Battle::RegisterComponents();
        // The heroes' chatter belongs to the screens, which these battles do without.
        Templates::Current().RegisterComponent("TalkObserver", [](Object&, const DataReader&) {});
        tables.Setting("max_enemy_num", "0")
            .Set(E::Chart::Enemy_list, "dummy", R"({"name_loc_id": "", "prefab_name": "1003_slime",
                "atk": 100, "atk_delta": 0.5, "hp": 1000, "hp_delta": 0.5, "def": 0, "def_delta": 0,
                "atk_range": 2.4, "atk_speed": 1, "move_speed": 0, "critical_chance": 0,
                "critical_damage_per": 0})");
    }

    /// Loads the tables as edited so far, places these heroes and starts play.
    void Begin(std::vector<std::string> party = {"3"})
    {
        tables.Load();
        ChooseParty(std::move(party));
        UIManager::Instance().CreateSceneUI<UIFade>(ui::Layer::Fade);
        Battle::StartStage(Battle::CreateField());
        InGameManager::SetGamePlay(true);
    }

    /// Gives the player these heroes and makes them the current preset, from slot 0 on.
    static void ChooseParty(std::vector<std::string> party);

    static BaseEnemy& AddDummy(
        Vec2 position, int level = 1, int balanceHp = 100, int balanceAtk = 100)
    {
        BaseEnemy& enemy = *PoolManager::Instance().Spawn<BaseEnemy>("1003_slime", position);
        enemy.SetLevel(static_cast<float>(level)).SetBalanceHp(balanceHp).SetBalanceAtk(balanceAtk);
        EnemyManager::Instance().SignUpEnemy(enemy, "dummy");
        return enemy;
    }

    static void Kill(BaseEnemy& enemy)
    {
        enemy.RecieveDamage({.attack = BigInt::Pow(10, 60)}, 0, false);
    }

    static BaseCharacter& HeroAt(std::size_t position = 0)
    {
        return *CharacterManager::Instance().GetCharacterList().at(position);
    }

    static Fortress& Keep() { return InGameManager::Instance().GetFortress(); }
    static StageController& Stage() { return StageManager::Instance().GetStageController(); }
    static const std::vector<BaseEnemy*>& Field()
    {
        return EnemyManager::Instance().GetFieldEnemys();
    }
};
