#pragma once

#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"

#include <string>

/// The mind of the simulated player, who buys nothing. Every few seconds it claims what the quest
/// banner offers, works on the guide quest and does the chores that are due; then it just watches.
class Playthrough {
public:
    explicit Playthrough(Session& session);

    /// Plays until the guide quest level is reached, and gives false if the time runs out first.
    bool PlayUntil(int guideLevel, double seconds);
    /// Where the player stands and what last got in the way, for a failure's report.
    std::string Describe() const;

private:
    void Think();
    bool ClaimQuest();
    void WorkOnGuideQuest();
    void DoChores();
    void Attempt(const std::string& name, const Errands::Errand& errand);

    Session& session;
    Player player;
    Errands errands = AllErrands();
    std::map<std::string, double> choreDueAt;
    std::map<std::string, int> interruptionsInARow;
    std::string lastInterruption;
    int lastLevelFollowed = 0;
};
