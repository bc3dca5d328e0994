#pragma once

#include "core/types/E.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

// The fireworks of a summon. They change nothing but the picture.

/// The circle that gathers light before a summon is revealed. Its colour climbs through the
/// rarities to the best one drawn, so the player can hope.
class SummonCircle : public ui::View {
public:
    Routine CoGather(E::Rarity best);
    void Burst();

protected:
    ui::Node Layout() override;

private:
    void Light(E::Rarity rarity);

    Color light;

    UI_FIELD(ui::Widget, circle, sparks);
    UI_FIELD(ui::Image, flash);
    UI_ARRAY(ui::Image, layers);
};

/// Gives a legend the whole screen while its card waits, or until the player taps. It never holds
/// the reveal up.
class LegendSpotlight : public ui::View {
public:
    /// `subject` is its picture.
    void Show(ui::Node subject, ui::Text name, E::Job job, bool isNew);
    void Hide();

protected:
    ui::Node Layout() override;

private:
    void OnClick_Continue() { Hide(); }

    Tween fading;

    UI_FIELD(ui::Widget, stage, heading, caption, confetti, newIcon, flash);
    UI_FIELD(ui::Label, nameText);
    UI_FIELD(ui::Image, jobIcon);
};
