/*
 * Decides what the simulated player does next and keeps it going when an errand fails. PlayUntil
 * repeats Think, which claims a cleared quest, works on the guide quest and then does the chores
 * that are due. Errands run through Attempt, which absorbs interruptions and brings the player
 * back to the battle, so the next one starts from a known place.
 */
#include "devtools/playtest/player/Playthrough.h"

#include "core/ui/UIManager.h"
#include "devtools/playtest/Session.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/Utility.h"
#include "screens/main/guide/UIQuest.h"

namespace {

constexpr double SecondsBetweenThoughts = 3;
/// More than bad luck can explain.
constexpr int SuspiciousInterruptions = 5;

int GuideLevel()
{
    return PlayerUtil::GetPlayerInformation().guide_quest_level;
}

/// A newcomer looks at everything often; later, when growth is slow, four times less so.
double ChoreLeisure()
{
    constexpr double levelsPerStep = 25;
    // Up to level 25 the factor is 1, at level 50 it is 2, and from level 100 on it stays 4. A 60
    // second chore thus waits 120 seconds at level 50.
    return std::clamp(GuideLevel() / levelsPerStep, 1.0, 4.0);
}

} // namespace

int RemainingForGuideQuest()
{
    // What is still to be done; zero or less means the quest's goal is met.
    const QuestGuideInformation& quest = Quest::Utility::GetCurrentGuideQuest();
    return quest.clear_value - Quest::Utility::GetAmount(E::QuestType::Guide, quest.clear_type);
}

Playthrough::Playthrough(Session& session) : session(session), player(session)
{
    // A chore without an entry is due at time 0, so clearing the map makes every chore due again.
    session.onStart.Subscribe([this] { choreDueAt.clear(); });
}

bool Playthrough::PlayUntil(int guideLevel, double seconds)
{
    // The way back to the battle counts towards the time. The deadline is looked at only between
    // thoughts, so the last one may run past it.
    const double deadline = player.SecondsPlayed() + seconds;
    player.ReturnToBattle();
    while (GuideLevel() < guideLevel) {
        if (player.SecondsPlayed() >= deadline)
            return false;
        Think();
    }
    return true;
}

void Playthrough::Think()
{
    // A claim can change the guide quest, so the thought ends there and the next one starts from
    // the new state.
    if (ClaimQuest())
        return;
    WorkOnGuideQuest();
    if (ClaimQuest())
        return;
    DoChores();
    // The battle runs on meanwhile, and whatever popped up is then closed before the next thought.
    player.Wait(SecondsBetweenThoughts);
    player.ReturnToBattle();
}

bool Playthrough::ClaimQuest()
{
    const auto* banner = UIManager::Instance().GetUI<UIQuest>();
    if (!banner || !banner->CanClaim())
        return false;
    Attempt("claiming a quest", &Player::FollowGuide);
    // True even if the claim was interrupted, so the next thought tries again before anything
    // else.
    return true;
}

void Playthrough::WorkOnGuideQuest()
{
    const E::QuestClearType kind = Quest::Utility::GetCurrentGuideQuest().clear_type;
    // A kind with an errand is worked on in every thought. For the others the banner is followed
    // once per level: exchange stores the current level and gives the former one, so a second
    // thought at level 7 compares 7 with 7 and does nothing.
    if (const auto errand = errands.quests.find(kind); errand != errands.quests.end())
        Attempt(E::ToString(kind), errand->second);
    else if (std::exchange(lastLevelFollowed, GuideLevel()) != GuideLevel())
        Attempt("asking the way", &Player::FollowGuide);
}

void Playthrough::DoChores()
{
    for (const Errands::Chore& chore : errands.chores) {
        double& dueAt = choreDueAt[chore.name];
        // A locked chore keeps its due time and is looked at again in the next thought.
        if (player.SecondsPlayed() < dueAt || Utility::ContentsLockCheck(chore.content))
            continue;
        Attempt(chore.name, chore.run);
        // Counted from the end of the attempt, whether it succeeded or was interrupted, so a
        // failing chore is not retried at once.
        dueAt = player.SecondsPlayed() + chore.everySeconds * ChoreLeisure();
    }
}

void Playthrough::Attempt(const std::string& name, const Errands::Errand& errand)
{
    const double start = player.SecondsPlayed();
    const int levelBefore = GuideLevel();
    try {
        errand(player);
        // No frame has run, so the errand touched nothing. There is nothing to return from, and a
        // row of interruptions is neither ended nor lengthened.
        if (player.SecondsPlayed() == start)
            return;
        interruptionsInARow.erase(name);
    } catch (const Interruption& interruption) {
        lastInterruption = fmt::format("{}: {}", name, interruption.what());
        // Equality gives one warning, at the fifth failure in a row, and not another for each
        // later one.
        if (++interruptionsInARow[name] == SuspiciousInterruptions)
            Log::Warning("the player keeps failing at {}", lastInterruption);
    }
    if (GuideLevel() != levelBefore) {
        session.Print(fmt::format("{} {:.2f} {}", GuideLevel(), player.SecondsPlayed() / 60,
            PlayerUtil::GetPlayerInformation().playable_stage));
    }
    // Outside the try block, so failing to get back ends the run and is not taken for a dropped
    // errand.
    player.ReturnToBattle();
}

std::string Playthrough::Describe() const
{
    const QuestGuideInformation& quest = Quest::Utility::GetCurrentGuideQuest();
    return fmt::format("guide quest {} ({} {}) lacks {}, at stage {}; last interrupted at {}",
        GuideLevel(), E::ToString(quest.clear_type), quest.clear_value, RemainingForGuideQuest(),
        PlayerUtil::GetPlayerInformation().playable_stage,
        lastInterruption.empty() ? "nothing" : lastInterruption);
}
