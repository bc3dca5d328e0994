#pragma once

#include "core/types/E.h"
#include "player/rules/HeroGrowth.h"

#include <optional>

struct CharacterInformation;
struct DiceAddStatInformation;
struct DiceOption;

/// What an automatic roll aims at: that rarity or better and, unless none is named, one of the
/// stats.
struct DiceTarget {
    bool Matches(const DiceOption& option) const;

    E::DiceRarity rarity = E::DiceRarity::C;
    std::vector<E::DiceStatType> stats;
};

/// The dice ability slots of an owned hero. It works on the hero's record and holds nothing itself.
class DiceBoard {
public:
    enum class Result { Refused, Rolled, TargetDrawn };

    explicit DiceBoard(std::string heroId) : heroId(std::move(heroId)) {}

    int SlotCount() const;
    /// The star grade that opens a slot.
    static int OpeningGrade(int slot);
    bool IsOpen(int slot) const;
    /// Null while the slot has none.
    const DiceOption* Option(int slot) const;
    bool GetCanRoll(int slot) const;
    /// Whether every open slot is locked, or none is open.
    bool IsFullLock() const;

    /// False for a slot without an ability.
    bool ToggleLock(int slot);
    /// The price rises with the number of locks.
    GrowthOffer Offer() const;
    /// Pays, and draws for every open slot that is not locked, up to the first that meets `target`.
    Result Roll(const std::optional<DiceTarget>& target = {});
    /// Brings the record's `dice_all_s` up to date, and returns it.
    bool RefreshAllS();

private:
    CharacterInformation& Record() const;

    std::string heroId;
};

namespace Dice::Utility {

/// Whether the hero's dice button lights up.
bool IsReady(const std::string& heroId);
/// In table order. The draw picks evenly among them, whatever their own weights.
std::vector<const DiceAddStatInformation*> GetRows(E::DiceRarity rarity);
/// The rarity's chance, in parts of 10000.
float GetWeight(E::DiceRarity rarity);
/// The rarity that a draw from 1 to 10000 stands for; nothing where the weights leave a gap.
std::optional<E::DiceRarity> GetRarityOfDraw(int draw);

} // namespace Dice::Utility
