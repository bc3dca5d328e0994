/*
 * Measures one run of a stage, and prints it as a line of JSON. `Trial` waits out any change of
 * stage, enters the wanted one and then lets `FightRecord` sample the heroes and the fortress
 * until the stage changes again or time runs out. The record must be made once the new stage has
 * settled, because its constructor takes the starting values and the list of heroes.
 */
#include "battle/enemies/BaseEnemy.h"
#include "battle/fortress/Fortress.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/InGameManager.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "data/Tables.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "engine/scene/World.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "skills/framework/BaseActiveSkill.h"

namespace {

constexpr double FadeLimit = 30;
/// A party that has not got through by then counts as beaten.
constexpr double FightLimit = 300;

/// What the party has done since a stage began, watched frame by frame.
class FightRecord {
public:
    // The fortress's count of damage is not reset, so its starting value is kept and subtracted in
    // `Report`: 500 before and 800 after gives 300 taken. The heroes' totals are reset instead and
    // read as they are.
    FightRecord() : takenBefore(Keep().AmountOfDamageReceived())
    {
        for (BaseCharacter* hero : CharacterManager::Instance().GetCharacterList()) {
            hero->ResetTotalDeal();
            heroes.push_back({.hero = hero});
        }
    }

    void Watch(bool isBossFight)
    {
        ++frames;
        bossFrames += isBossFight;
        for (Entry& entry : heroes) {
            // A cast is what sets an empty cool-down running again.
            auto* skill = dynamic_cast<BaseActiveSkill*>(entry.hero->GetActiveSkill());
            const bool isCooling = skill && skill->GetCoolFillAmount() > 0;
            // Counts a cool-down that starts after an earlier one was seen to run out: cooling,
            // ready, cooling makes one cast. One that was already running at the start is thus
            // left out. The flags change only after the count, as it compares this frame with the
            // last.
            entry.casts += isCooling && !entry.wasCooling && entry.hasBeenReady;
            entry.hasBeenReady |= entry.wasCooling && !isCooling;
            entry.wasCooling = isCooling;
        }
    }

    Json Report() const
    {
        Json::Object party;
        for (const Entry& entry : heroes) {
            party.emplace_back(entry.hero->GetCharacterIndex(),
                Json::Object{
                    {"dealt", entry.hero->GetTotalDeal().ToFloat()}, {"casts", entry.casts}});
        }
        return Json::Object{
            {"seconds", static_cast<double>(frames) / Clock::FramesPerSecond},
            {"boss_seconds", static_cast<double>(bossFrames) / Clock::FramesPerSecond},
            {"health", Keep().MaxHp().ToFloat()},
            {"taken", (Keep().AmountOfDamageReceived() - takenBefore).ToFloat()},
            {"unhealed", Keep().TotalDamaged().ToFloat()},
            {"heroes", std::move(party)},
        };
    }

private:
    struct Entry {
        Ref<BaseCharacter> hero;
        int casts = 0;
        bool wasCooling = false;
        bool hasBeenReady = false;
    };

    static Fortress& Keep() { return InGameManager::Instance().GetFortress(); }

    BigInt takenBefore;
    std::vector<Entry> heroes;
    int frames = 0;
    int bossFrames = 0;
};

/// `trial STAGE` fights a stage's waves and its boss once, from the start, and prints how it went.
void Trial(Session& session, Arguments& arguments)
{
    const int index = arguments.Integer();
    if (!StageManager::HasInstance())
        throw CommandError("no stage is running");
    // A win is recognized by the move to a higher stage, so the stage needs one after it.
    if (index < 1 || index + 1 >= DataManager::GetLastIndex<StageInformation>())
        throw CommandError(fmt::format("stage {} leads to no other", index));

    StageController& stage = StageManager::Instance().GetStageController();
    // Also used after the fight, since the stage's index is read only once the change is over.
    const auto settle = [&] {
        if (!session.RunUntil([&] { return !stage.IsChanging(); }, FadeLimit))
            throw CommandError("the stage does not start");
    };
    settle();
    // The stage is entered as not yet cleared and with the automatic boss setting on. Neither is
    // put back afterwards.
    PlayerUtil::GetPlayerInformation().stage_clear_dict.erase(index);
    Settings::Current().SetInt(StageController::AutoBossKey, 1);
    stage.ChangeStage(index);
    settle();

    FightRecord record;
    // The condition does the watching too, so each time it is asked adds one to the record's
    // frames. The result is not needed: a fight cut off at the limit has not moved to a higher
    // stage, and is reported as not won.
    session.RunUntil(
        [&] {
            record.Watch(stage.GetCurrentBoss() != nullptr);
            return stage.IsChanging();
        },
        FightLimit);
    // Taken before the change of stage completes, so that the next stage does not touch the
    // numbers.
    Json report = record.Report();
    settle();
    report.Set("won", stage.GetCurrentStageIndex() > index);
    session.Print(report.Dump());
}

} // namespace

void AddTrialCommand(CommandTable& commands, Session& session)
{
    commands.Add("trial", [&](Arguments& arguments) { Trial(session, arguments); });
}
