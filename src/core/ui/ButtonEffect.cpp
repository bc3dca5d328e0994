/*
 * Plays a scale pulse that ends at the resting scale.
 */
#include "core/ui/ButtonEffect.h"

#include "engine/scene/Object.h"

void ButtonEffect::Activate(float duration)
{
    // A restart in mid-pulse keeps the saved scale; otherwise the shrunken one would become the
    // resting scale.
    if (!pulse.IsActive())
        source = GetObject().LocalScale();
    pulse.Kill();
    pulse = Tween::To(this, 0.f, 1.f, duration, [this](float time) {
        const float scale = ease.Evaluate(time);
        GetObject().SetLocalScale({source.x < 0 ? -scale : scale, scale});
    });
    pulse.SetEase(Ease::Linear).OnComplete([this] { GetObject().SetLocalScale(source); });
}
