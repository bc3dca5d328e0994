/*
 * Assembles a battle in the open scene in steps that build on each other. Component names are
 * registered before a template is instantiated, the field is created next, and its MapGenerator is
 * then handed to either the stage or the dungeon start. Both starts share one manager set-up: the
 * stage adds its controller after it, while the dungeon settles its choice and its map before it.
 */
#include "battle/Battle.h"

#include "battle/dungeon/DungeonManager.h"
#include "battle/enemies/BaseEnemy.h"
#include "battle/enemies/EnemyAttack.h"
#include "battle/enemies/EnemyMovement.h"
#include "battle/enemies/PIgeonAnim.h"
#include "battle/field/CameraController.h"
#include "battle/field/MapGenerator.h"
#include "battle/fortress/Fortress.h"
#include "battle/heroes/Marin.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/FortressManager.h"
#include "battle/managers/InGameManager.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace {

void SetUpManagers(bool isDungeon)
{
    // Written before the managers initialize, so that one that reads it during set-up sees this
    // battle's value.
    InGameManager::Instance().IsDungeon = isDungeon;
    InGameManager::Instance().Initialize();
    FortressManager::Instance().Initialize();
    EnemyManager::Instance().Initialize();
    CharacterManager::Instance().Initialize();
}

} // namespace

void Battle::RegisterComponents()
{
    Templates& templates = Templates::Current();
    templates.RegisterComponent<BaseCharacter>("BaseCharacter");
    templates.RegisterComponent<Marin>("Marin");
    templates.RegisterComponent<BaseEnemy>("BaseEnemy");
    templates.RegisterComponent<EnemyMovement>("EnemyMovement");
    templates.RegisterComponent<ExpDungeonBossMovement>("ExpDungeonBossMovement");
    templates.RegisterComponent<EnemyAttack>("EnemyAttack");
    templates.RegisterComponent<PunchingAttack>("PunchingAttack");
    templates.RegisterComponent<PIgeonAnim>("PIgeonAnim");
    templates.RegisterComponent<Fortress>("Fortress");
    templates.RegisterComponent<MapGenerator>("MapGenerator");
}

MapGenerator& Battle::CreateField(const char* templateName)
{
    CameraController::Instance().GetObject().GetOrAddComponent<Camera>();
    const Object& field = Templates::Current().Instantiate(templateName, World::SceneRoot());
    // The template needs a Fortress in its hierarchy and a MapGenerator on its root. The fortress
    // is handed over here so that FortressManager has it before SetUpManagers initializes that
    // manager.
    FortressManager::Instance().SetFortress(*field.GetComponentInChildren<Fortress>());
    return *field.GetComponent<MapGenerator>();
}

void Battle::StartStage(MapGenerator& field)
{
    SetUpManagers(false);
    StageManager::Instance().GetObject().AddComponent<StageController>(field).Initialize();
}

void Battle::SetUpDungeon(MapGenerator& field)
{
    DungeonManager::Instance().Initialize(field);
    SetUpManagers(true);
}
