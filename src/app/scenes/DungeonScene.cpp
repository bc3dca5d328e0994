#include "app/scenes/DungeonScene.h"

#include "battle/Battle.h"
#include "battle/hud/BattleHud.h"
#include "battle/managers/InGameManager.h"
#include "core/system/GameState.h"
#include "core/ui/UIFade.h"
#include "core/ui/UIManager.h"

void DungeonScene::ExtendInitialize()
{
    MapGenerator& field = Battle::CreateField();
    BattleHud::CreateDungeon();
    // The cut-in waits for the curtain, or it would play unseen behind it.
    UIManager::Instance().CreateSceneUI<UIFade>(ui::Layer::Fade).initEvent = [] {
        GameState::SetGamePlay(true);
        InGameManager::Instance().DungeonStart();
    };
    Battle::SetUpDungeon(field);
}
