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

    /// Near that world position, unless too many are showing or nobody sees the battle. In a crowd
    /// it moves to where it neither covers nor touches another number for as long as both are on
    /// the screen, and it stays within the field that the screens over the battle leave open.
    /// Where there is no such place, it takes that of numbers already fading, which go at once,
    /// and where it would cover one still easy to read, it is not shown.
    static void Show(Vec2 position, const BigInt& value, bool isCritical);
    void Activate(const BigInt& value, bool isCritical);
    /// Goes back to its pool at once.
    void Hide();
    /// Where it comes to rest, on the canvas.
    Rect RestingRect() const;
    /// Round its letters and their edge as they are drawn now, on the canvas.
    Rect DrawnRect() const;
    double ShownAt() const { return shownAt; }
    /// Until then no other number may cover it.
    bool IsReadable() const;
    /// Its way over the canvas through that view of the camera.
    NumberFlight Flight(const Affine& view) const;

    std::string ShownText() const override;

protected:
    void Poll() override;
    void Paint(Painter& painter) const override;

private:
    void Begin(const BigInt& value, bool isCritical, TextLayout letters);
    float Age() const;

    BigInt damage;
    bool critical = false;
    double shownAt = 0;
    std::optional<TextLayout> layout;
};
