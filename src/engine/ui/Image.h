#pragma once

#include "engine/graphics/Painter.h"
#include "engine/ui/Widget.h"

namespace ui {

/// A sprite, at its natural size unless it is given another.
class Image : public Widget {
public:
    enum class Fit {
        Contain, ///< whole and in proportion; a nine-slice stretches
        Cover,   ///< in proportion, cropped to fill
        Stretch,
        Tile,
    };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Contain) : sprite(sprite), fit(fit) {}

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    /// "Folder/name".
    void SetSprite(std::string_view id) { SetSprite(Sprite(id)); }
    void SetColor(Color color) override { look.tint = color; }

    void FindFaults(std::vector<std::string>& faults) const override;
    /// Light that is added, such as rays, hides nothing.
    bool IsOpaque() const override
    {
        return (!sprite.IsEmpty() && !look.additive && look.tint.a > 0.5f) || Widget::IsOpaque();
    }

    SpriteStyle look; ///< tint, flash, grey, additive, flip

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void Paint(Painter& painter) const override;

private:
    Sprite sprite;
    Fit fit;
};

/// A plain shade over a fraction of its area, such as a cool-down's.
class Wipe : public Widget {
public:
    Wipe(Color color, float radius, FillMode mode) : color(color), radius(radius), mode(mode) {}

    float GetValue() const { return amount; }
    void SetValue(float value) { amount = value > 0 ? Clamp01(value) : 0; }
    void SetColor(Color value) override { color = value; }

protected:
    void Paint(Painter& painter) const override;

private:
    Color color;
    float radius;
    FillMode mode;
    float amount = 0;
};

} // namespace ui
