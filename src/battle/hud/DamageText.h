#pragma once

#include "engine/base/BigInt.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

/// The pooled number of one hit, which jumps up and fades. A critical one slams down from three
/// times the size. Its look follows from its age, so it costs nothing until it is drawn.
class DamageText final : public ui::Widget {
public:
    static constexpr const char* TemplateName = "DamageText";
    static constexpr int MaxAlive = 100;

    /// Near that world position, unless too many are showing. In a crowd it moves to where it
    /// covers no other number at any moment while both are in sight, swelling and rising
    /// included, and it always stays on the screen.
    static void Show(Vec2 position, const BigInt& value, bool isCritical);
    void Activate(const BigInt& value, bool isCritical);
    /// Where it comes to rest, on the canvas.
    Rect RestingRect() const;
    /// What it covers on the canvas at that moment of the clock, its outline included; empty
    /// before it shows and once it has faded.
    Rect AreaAt(double time) const;
    double ShownAt() const { return shownAt; }

    std::string ShownText() const override;

protected:
    void Poll() override;
    void Paint(Painter& painter) const override;

private:
    /// All that it will cover from that moment until it has faded.
    Rect AreaFrom(double time) const;

    BigInt damage;
    bool critical = false;
    /// How much of its slam and rise it shows, less in a thick crowd.
    float swell = 1;
    double shownAt = 0;
    std::optional<TextLayout> layout;
    /// What `AreaFrom` found last, and for when.
    mutable double sweptAt = -1;
    mutable Rect swept;
};
