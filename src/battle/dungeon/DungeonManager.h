#pragma once

#include "core/system/GenericSingleton.h"
#include "core/types/E.h"

class DungeonController;
class MapGenerator;
struct DungeonInformation;

/// Which dungeon and level the dungeon scene plays. The choice comes in through `LocalCache`.
class DungeonManager final : public GenericSingleton<DungeonManager> {
public:
    void Initialize(MapGenerator& mapGenerator);
    void OnDungeonStart();

    const DungeonInformation& GetCurrentDungeonData() const;
    DungeonController& GetDungeonController() const;
    E::DungeonType GetDungeonType() const { return dungeonType; }
    int GetDungeonLevel() const { return dungeonLevel; }
    /// The dungeon's name and level, as rich text.
    std::string GetTitle() const;

    /// After a win, go on to the next level while keys last.
    bool isSequence = false;

private:
    E::DungeonType dungeonType{};
    int dungeonLevel = 1;
};
