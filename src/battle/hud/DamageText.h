#pragma once

#include "battle/hud/NumberFlight.h"
#include "engine/base/BigInt.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

/// The pooled number of one hit, which jumps up and fades. A critical one slams down from three
/// times the size. Its look follows from its age, so it costs nothing until it is drawn.
class DamageText final : public ui::Widget {
public:
    static constexpr const char* TemplateName = "DamageText";
    static constexpr int MaxAlive = 100;

    /// At that world position, its x moved a little at random, unless the pool is at its limit or
    /// nobody sees the battle.
    static void Show(Vec2 position, const BigInt& value, bool isCritical);
    void Activate(const BigInt& value, bool isCritical);
    double ShownAt() const { return shownAt; }

    std::string ShownText() const override;

protected:
    void Poll() override;
    void Paint(Painter& painter) const override;

private:
    float Age() const;

    BigInt damage;
    bool critical = false;
    double shownAt = 0;
    std::optional<TextLayout> layout;
};
