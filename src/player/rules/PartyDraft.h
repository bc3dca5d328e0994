#pragma once

#include "engine/base/BigInt.h"

#include <string>
#include <vector>

/// The party while the player edits it. It starts as the current preset and reaches the record only
/// through `Store`; meanwhile the party's red dot follows the edits.
class PartyDraft {
public:
    enum class Placing { Placed, PartyFull, Refused };
    enum class Storing {
        Stored,
        StoredAndEventDue, ///< a new account's first party with the bard begins the opening event
        Unchanged,
        Empty,
    };
    static constexpr int FirstFreeSlot = -1;
    /// Six slots, each a hero id or empty: the type of `PlayerInformation::Preset`.
    using Preset = std::vector<std::string>;

    /// Six empty slots until `Reset`.
    PartyDraft();

    /// Starts again from the current preset.
    void Reset();

    const Preset& Slots() const { return slots; }
    bool IsChanged() const { return changed; }
    bool Contains(const std::string& id) const;
    int Count() const;
    bool HasRoom() const;
    /// Whether the slot is open and empty.
    bool IsFree(int slot) const;
    /// Whether the hero is owned and not yet in the party.
    bool CanJoin(const std::string& id) const;
    /// What the party's combat power would be, once stored.
    BigInt CombatPower() const;

    Placing Place(const std::string& id, int slot = FirstFreeSlot);
    /// False for the last hero, who cannot leave, and for one who is not in the party.
    bool Release(const std::string& id);
    /// Fills the open slots with the strongest heroes. A mere change of order counts as none.
    void FillAutomatically();
    Storing Store();

private:
    /// Lets the red dot count from this party instead of the stored one.
    void Publish() const;
    void Put(const std::string& id, int slot);

    Preset slots;
    bool changed = false;
};
