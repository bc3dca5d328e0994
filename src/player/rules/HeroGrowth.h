#pragma once

#include "engine/base/BigInt.h"

#include <string>
#include <vector>

/// What a growth step costs, and whether it can be taken. The button's look and its action both
/// ask for it.
struct GrowthOffer {
    bool IsAffordable() const { return balance >= cost; }

    BigInt balance;
    int cost = 0;
    bool allowed = false;
};

/// Where a hero stands on the way up; a hero who is not owned stands at level 0.
struct HeroProgress {
    enum class Next { LevelUp, Break, MoreStars, Nothing };

    int level = 0;
    int levelCap = 0;
    Next next = Next::LevelUp;
    int starsToBreak = 0;
    int grade = 0;
    bool isTopGrade = false;
};

/// A hero who gained stars.
struct HeroGradeUpItemData {
    std::string characterIndex;
    int preGrade = 0;
    int nextGrade = 0;
};

/// The three ways a hero grows. Each step tests its offer, and changes nothing when it gives false.
namespace Hero::Utility {

HeroProgress GetProgress(const std::string& id);

GrowthOffer LevelUpOffer(const std::string& id);
bool LevelUp(const std::string& id);
GrowthOffer LevelBreakOffer(const std::string& id);
bool LevelBreak(const std::string& id);
GrowthOffer GradeUpOffer(const std::string& id);
bool GradeUp(const std::string& id);
/// Gives every owned hero all the stars that its copies pay for.
std::vector<HeroGradeUpItemData> GradeUpAll();

} // namespace Hero::Utility
