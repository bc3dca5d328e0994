/*
 * Boots the sandbox and builds its scene. Boot brings up the root system, loads the tables, swaps
 * in the sandbox's actor classes and reads the set-up, in that order, before it loads the scene.
 * The scene's callback then runs CreateContents, which places the map, the heroes, the stage with
 * its waves, the fortress and the overlay.
 */
#include "devtools/sandbox/TestSceneController.h"

#include "battle/Battle.h"
#include "battle/field/MapGenerator.h"
#include "battle/hud/BattleHud.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/InGameManager.h"
#include "core/resources/PoolManager.h"
#include "core/system/MainSystem.h"
#include "core/ui/UIManager.h"
#include "devtools/sandbox/SandboxOverlay.h"
#include "devtools/sandbox/TestCharacter.h"
#include "devtools/sandbox/TestEnemy.h"
#include "devtools/sandbox/TestFortress.h"
#include "devtools/sandbox/TestStage.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

namespace {

constexpr std::string_view SandboxScene = "TestScene";

/// Under the battle's own names, so that every template of the game makes a sandbox actor.
void SubstituteActors()
{
    Templates& templates = Templates::Current();
    templates.RegisterComponent<TestCharacter>("BaseCharacter");
    templates.RegisterComponent<TestMarin>("Marin");
    templates.RegisterComponent<TestEnemy>("BaseEnemy");
    templates.RegisterComponent<TestFortress>("Fortress");
}

void PlaceHero(const HeroSetup& setup, const StatInputs& inputs)
{
    CharacterManager& party = CharacterManager::Instance();
    // The next free slot is the number of heroes signed up so far, so one that fails to spawn
    // leaves its slot to the next.
    const int slot = static_cast<int>(party.GetCharacterList().size());
    const auto& row = DataManager::Require<CharacterListInformation>(setup.characterIndex);
    if (slot == CharacterManager::SlotCount) {
        Log::Error("The fortress has no place left for hero {}", row.index);
        return;
    }

    Object& anchor = party.GetSpawnAnchor(slot);
    const auto hero = PoolManager::Instance().Spawn<BaseCharacter>(
        row.prefab_name, anchor.Position(), 0, &anchor);
    if (!hero) {
        Log::Error("Hero {} has no template {}", row.index, row.prefab_name);
        return;
    }
    // The template makes a TestHero, which is why the cast from BaseCharacter across to TestGrowth
    // succeeds; without SubstituteActors it would throw std::bad_cast. The growth must be in
    // before SignUpCharacter, so that the hero joins the party with its own numbers.
    dynamic_cast<TestGrowth&>(*hero).SetGrowth(setup, inputs);
    party.slotsInUse = slot + 1;
    party.SignUpCharacter(*hero, row.index, slot);
}

} // namespace

void TestSceneController::Boot(const DataReader& file)
{
    MainSystem::Instance().Boot({.IsLocal = true, .IsTestMode = true});
    DataManager::Instance().InitializeLocal();
    SubstituteActors();

    SceneManager& scenes = SceneManager::Instance();
    // The capture reads the file right here, so a faulty one throws out of Boot before the scene
    // is loaded.
    scenes.Register<TestSceneController>(
        SandboxScene, [setup = SandboxSetup::Read(file)](TestSceneController& scene) {
            scene.CreateContents(setup);
        });
    scenes.LoadSceneStandard(SandboxScene);
}

void TestSceneController::CreateContents(const SandboxSetup& setup)
{
    Battle::CreateField().GenerateMap(setup.background);
    BattleHud::CreateReadouts();
    InGameManager::Instance().Initialize();

    for (const HeroSetup& hero : setup.characters)
        PlaceHero(hero, setup.inputs);
    stage = &GetObject().CreateChild("TestStage").AddComponent<TestStage>(setup.stage);
    stage->Initialize();
    InGameManager::Instance().GetFortress().Initialize();

    UIManager::Instance().CreateSceneUI<SandboxOverlay>(ui::Layer::Hud, *stage);
}
