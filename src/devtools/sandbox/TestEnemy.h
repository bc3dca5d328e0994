#pragma once

#include "battle/enemies/BaseEnemy.h"
#include "data/Tables.h"

/// An enemy that brings its own numbers. Its death counts for no quest and drops nothing.
class TestEnemy final : public BaseEnemy {
public:
    void SetStat(const EnemyInformation& stats);
    const EnemyInformation& GetEnemyData() const override { return row; }

protected:
    void OnDeath() override;

private:
    EnemyInformation row;
};
