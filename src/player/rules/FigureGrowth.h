#pragma once

#include "core/types/E.h"

#include <string>
#include <vector>

struct FigureInformation;

/// Spending figure coins: a figure is acquired, raised star by star, and at its last star enhanced.
/// A step that is refused changes nothing. None of them saves.
namespace Figure::Utility {

enum class AcquireState { NotOpen, Open, Acquired };
enum class Step { Acquire, StarUp, Enhance };
enum class Outcome { Unavailable, NotEnoughCoins, Failed, Succeeded };

/// A figure's next step.
struct Offer {
    Step step = Step::Acquire;
    int star = 0; ///< The star whose condition counts; 0 for the acquisition.
    int cost = 0;
    float chance = 0; ///< Of a star-up, in percent.
    bool conditionMet = false;
    bool affordable = false;
};

/// The ids on a tab, in table order.
std::vector<std::string> GetFiguresOf(E::FigureTabType tab);
/// Null when it is not owned.
FigureInformation* FindOwned(const std::string& index);
AcquireState GetAcquireState(const std::string& index);
Offer GetOffer(const std::string& index);
/// Whether the condition of its acquisition or of its next star is met, whatever the coins.
bool IsReady(const std::string& index);

Outcome Acquire(const std::string& index);
/// A roll, which costs its coins either way.
Outcome StarUp(const std::string& index);
/// Draws a new effect from the figure's range, in tenths. It may be lower than the old one.
Outcome Enhance(const std::string& index);

/// The effect's name with the range that an enhancement draws from.
std::string GetEnhanceRangeLocale(const std::string& index);

} // namespace Figure::Utility
