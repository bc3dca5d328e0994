#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

namespace {

constexpr const char* BossButton = "UIStageInformation/bossSpawnButton";

/// After a win the next boss comes by itself, so the button means that the last one was lost.
/// Calls it again once the party is clearly stronger, or when a long wait has brought no growth.
class BossCaller {
public:
    void operator()(Player& player)
    {
        if (!player.Sees(BossButton))
            return;
        const PlayerInformation& account = PlayerUtil::GetPlayerInformation();
        const Standing now{account.playing_stage, account.GetTotalCombatPower().ToDouble(),
            player.SecondsPlayed()};
        if (now.stage != lastTry.stage)
            lastTry = now;
        if (now.power < lastTry.power * ClearlyStronger &&
            now.seconds < lastTry.seconds + LongWaitSeconds)
            return;
        player.Tap(BossButton);
        lastTry = now;
    }

private:
    static constexpr double ClearlyStronger = 1.05;
    static constexpr double LongWaitSeconds = 180;

    struct Standing {
        int stage = 0;
        double power = 0;
        double seconds = 0;
    };
    Standing lastTry;
};

void CallFirstBoss(Player& player)
{
    if (!player.Sees(BossButton))
        return;
    player.FollowGuide();
    player.Tap(BossButton);
}

void LookAtDamageMeter(Player& player)
{
    player.FollowGuide();
    if (RemainingForGuideQuest() > 0)
        player.Tap("UIDealChart/Show");
    player.Tap("UIDealChart/Show"); // It hides the field, so it is folded away again.
}

} // namespace

void AddBattleErrands(Errands& errands)
{
    errands.quests[E::QuestClearType::summon_boss] = CallFirstBoss;
    errands.quests[E::QuestClearType::deal_graph] = LookAtDamageMeter;
    errands.chores.push_back({"calling the boss", 5, BossCaller()});
}
