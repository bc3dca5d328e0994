#pragma once

/// Puts the battle's screens into the scene and connects them to `BattleEvents`. Call one of the
/// `Create` functions before the battle's managers are set up, so that no event is missed.
namespace BattleHud {

/// Adds the pooled read-outs to the templates.
void RegisterTemplates();

void CreateStage();
void CreateDungeon();
/// Only the enemies' health bars and the damage numbers; it needs no player records.
void CreateReadouts();

} // namespace BattleHud
