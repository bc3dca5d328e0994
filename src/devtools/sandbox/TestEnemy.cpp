/*
 * Keeps a copy of the enemy's table row with its amounts clamped to 32 bits, and opens the victory
 * popup when a boss dies.
 */
#include "devtools/sandbox/TestEnemy.h"

#include "battle/popups/UIVictoryPopup.h"
#include "devtools/sandbox/SandboxSetup.h"
#include "engine/base/Log.h"

void TestEnemy::SetStat(const EnemyInformation& stats)
{
    row = stats;
    for (BigInt* amount : {&row.atk, &row.hp, &row.def})
        *amount = SaturatedAmount(*amount);
}

void TestEnemy::OnDeath()
{
    if (!IsBoss)
        return;
    Log::Info("Boss Clear!");
    UIVictoryPopup::Open();
}
