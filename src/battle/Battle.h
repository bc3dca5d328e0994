#pragma once

class MapGenerator;

/// Puts a battle together in the open scene. The scene makes its screens first, so that they hear
/// of the party's arrival.
namespace Battle {

/// The components that the battle's templates name.
void RegisterComponents();

/// The camera, the ground and the fortress, still undressed. The sandbox has a template of its own.
MapGenerator& CreateField(const char* templateName = "Field");
/// Sets up the managers, places the party and starts the stage loop, which waits for play.
void StartStage(MapGenerator& field);
/// The same for the dungeon chosen in `LocalCache`, up to `InGameManager::DungeonStart`.
void SetUpDungeon(MapGenerator& field);

} // namespace Battle
