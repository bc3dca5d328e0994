#pragma once

#include "core/types/S.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

class UIItem;
class UINeedCurrency;

// The parts that the summon pages and their result popups have in common.

/// The buttons for 1, 10 and 30 pulls, with their prices.
class SummonButtons : public ui::View {
public:
    /// `onClick(i)` makes the handler of button i, and `marks[i]` is laid over it.
    explicit SummonButtons(
        std::function<ui::Handler(int)> onClick, std::vector<ui::Node> marks = {})
        : onClick(std::move(onClick)), marks(std::move(marks))
    {
    }

    void ShowPrices(E::SummonType type);

protected:
    ui::Node Layout() override;

private:
    std::function<ui::Handler(int)> onClick;
    std::vector<ui::Node> marks;

    UI_ARRAY(UINeedCurrency, needCurrencys);
};

/// The hero summon level over its bar of experience.
class HeroSummonGauge : public ui::View {
public:
    /// `beside` stands to the right of the level.
    explicit HeroSummonGauge(ui::Node beside = {}) : beside(std::move(beside)) {}

    void Refresh();

protected:
    ui::Node Layout() override;

private:
    ui::Node beside;

    UI_FIELD(ui::Label, heroSummonLevelText);
    UI_FIELD(ui::Bar, heroSummonLevelFill);
};

/// A reward that glows while it can be claimed, and is dimmed until then.
class ClaimableReward : public ui::View {
public:
    explicit ClaimableReward(ui::Handler onClick, float side = 92)
        : onClick(std::move(onClick)), side(side)
    {
    }

    void Show(const S::ItemStruct& item, bool canClaim);

protected:
    ui::Node Layout() override;

private:
    ui::Handler onClick;
    float side;

    UI_FIELD(UIItem, rewardItem);
    UI_FIELD(ui::Widget, glow, rewardDimmed, rewardGetIcon);
};

namespace ui::nodes {

/// Opens a rate table.
Node RatesButton(Handler onClick);

} // namespace ui::nodes
