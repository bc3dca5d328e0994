#pragma once

#include "battle/heroes/Marin.h"
#include "devtools/sandbox/TestGrowth.h"

/// A battle hero of class `Base` whose growth is set by hand. It fights whether or not play is on,
/// and keeps no damage total.
template <class Base>
class TestHero final : public Base, public TestGrowth {
public:
    void RefreshStat() override;
    int GetGrade() const override { return setup.grade; }
    float GetPassiveValue(int number) const override { return PassiveValue(number); }
    void AdditiveTotalDeal(const BigInt& /*value*/) override {}
    void Update() override;

protected:
    void Setup() override;
};

extern template class TestHero<BaseCharacter>;
extern template class TestHero<Marin>;
using TestCharacter = TestHero<BaseCharacter>;
using TestMarin = TestHero<Marin>;
