#pragma once

#include "battle/fortress/Fortress.h"

/// A fortress that needs no player records and never falls.
class TestFortress final : public Fortress {
public:
    /// A refresh lifts its health no higher than the maximum that it had before.
    void RefreshStat() override
    {
        const BigInt previousMaxHp = MaxHp();
        SumPartyStats();
        hp = std::min(hp, previousMaxHp);
    }

    /// The sandbox has no range ring.
    void ShareingAttackZoneRefresh() override { SetHp(stat.max_hp); }

protected:
    void OnFallen() override {}
};
