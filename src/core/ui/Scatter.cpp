/*
 * Spawns short-lived copies of a sprite at the centre of a widget; three tweens move, spin and
 * fade each copy, which then destroys itself.
 */
#include "core/ui/Scatter.h"

#include "core/ui/Kit.h"
#include "engine/base/Random.h"

using namespace ui::nodes;

void Scatter(ui::Widget& parent, std::string_view spriteId, Color color, int count, float reach)
{
    Random& random = Random::Cosmetic();
    for (int i = 0; i < count; ++i) {
        // A longer reach takes longer: 300 adds 0.3 s, so a piece lives 0.8 to 1.1 s.
        const float seconds = random.Range(0.5f, 0.8f) + reach / 1000;
        ui::Widget& piece = parent.Add(
            Image(spriteId).Size(random.Range(18.f, 40.f)).At(Anchor::Center).Tint(color));
        Object& object = piece.GetObject();
        piece.OffsetTo(random.Direction() * (reach * random.Range(0.4f, 1.f)), seconds)
            .SetEase(Ease::OutCubic);
        Tween::Rotate(&piece, object, random.Range(-360.f, 360.f), seconds).SetUnscaled();
        piece.FadeTo(0, seconds).SetEase(Ease::InCubic).OnComplete([&object] { object.Destroy(); });
    }
}
