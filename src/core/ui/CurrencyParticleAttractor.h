#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Widget.h"

/// A handful of coins or gems that burst from a point and then fly to their counter:
///
///     CurrencyParticleAttractor::Spawn(coin, rewardIcon->CanvasRect().Center()).Activate(counter);
class CurrencyParticleAttractor : public ui::Widget {
public:
    static CurrencyParticleAttractor& Spawn(Sprite sprite, Vec2 canvasPoint, int count = 12);

    CurrencyParticleAttractor(Sprite sprite, Vec2 origin, int count);

    /// Sends them to the middle of `attractor`, which swells as they arrive.
    void Activate(ui::Widget& attractor);

    void Update() override;
    void PaintedAreas(std::vector<Rect>& areas) const override;

protected:
    void Paint(Painter& painter) const override;

private:
    struct Particle {
        Vec2 scatter;
        float departure = 0; ///< seconds after the burst
    };

    /// Where the centre of a piece is now.
    Vec2 PlaceOf(const Particle& particle) const;
    float ScaleOf(const Particle& particle) const;

    Sprite sprite;
    Vec2 origin;
    Vec2 goal;
    Ref<ui::Widget> target;
    std::vector<Particle> particles;
    float age = 0;
};
