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
    /// covers no number that is still easy to read, and it always stays on the screen.
    static void Show(Vec2 position, const BigInt& value, bool isCritical);
    void Activate(const BigInt& value, bool isCritical);
    /// Where it comes to rest, on the canvas.
    Rect RestingRect() const;
    /// The same, for a view of the camera already taken.
    Rect RestingRect(const Affine& view) const;
    double ShownAt() const { return shownAt; }

    std::string ShownText() const override;

protected:
    void Poll() override;
    void Paint(Painter& painter) const override;

private:
    BigInt damage;
    bool critical = false;
    double shownAt = 0;
    std::optional<TextLayout> layout;
};
