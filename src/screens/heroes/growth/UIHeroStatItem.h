#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

struct HeroStats;

/// One stat of a hero, by name and value.
class UIHeroStatItem : public ui::View {
public:
    explicit UIHeroStatItem(E::StatType statType) : statType(statType) {}

    void Initialize(const HeroStats& stats);

protected:
    ui::Node Layout() override;

private:
    E::StatType statType;

    UI_FIELD(ui::Label, nameText, statValueText);
};
