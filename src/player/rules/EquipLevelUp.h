#pragma once

#include "core/types/E.h"

#include <map>
#include <vector>

struct EquipInformation;

/// Where a piece stands, or would stand.
struct EquipProgress {
    bool IsMax() const;

    int level = 1;
    int exp = 0;
    bool isUp = false; ///< Earns the rising arrow.
};

/// The level-up of one piece while it is put together from spare pieces and the wallet's
/// experience, whose amount is kept in `LocalCache`. It starts with nothing chosen, and nothing is
/// spent before `Apply`.
class EquipLevelUp {
public:
    static int MaxLevel();
    /// The most experience that may be chosen for a piece of that rarity.
    static int AmountLimit(E::Rarity rarity);

    explicit EquipLevelUp(int position);

    /// The piece's position, which changes when materials before it are used up.
    int Position() const { return position; }
    const EquipInformation& Piece() const;
    /// Every other piece that nobody wears.
    std::vector<int> Spares() const;

    int Amount() const;
    void SetAmount(int amount);
    bool HasStuff(int material) const { return stuffList.contains(material); }
    void ToggleStuff(int material);
    /// Chooses what reaches one level more than the preview: experience first, then the least of
    /// the `listed` spares. False when there is no level left to aim at.
    bool AutoSelect(const std::vector<int>& listed);
    /// The next automatic choice aims at the piece's next level again.
    void ResetAutoSelectLevel() { autoSelectLevel = 0; }

    /// All that is chosen, and the piece's own experience.
    int GetTotalLevelUpValue() const;
    EquipProgress Preview() const;
    /// Spends what is chosen. False, and nothing spent, at the highest level.
    bool Apply();

private:
    int GetStuffLevelUpValue() const;
    void FindLevelUpStuff(const std::vector<int>& listed, int need);

    int position;
    std::map<int, int> stuffList; ///< The experience that each chosen position yields.
    int autoSelectLevel = 0;
};
