#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <string_view>

class BaseEnemy;

/// What a skill shows and sounds. Every effect is a pooled copy of the template of that name; an
/// unknown name throws `AssetError`.
namespace Skill::Utility {

/// Its up axis points along `direction`; without one it stands as its template does.
Object& SpawnEffect(std::string_view name, Vec2 position, Vec2 direction = {});
/// For an effect drawn with radius 1: it is scaled, colliders and all, to show the area it hits.
Object& SpawnArea(std::string_view name, Vec2 center, float radius);
/// For an effect built on "Fx_Beam": a ray of that width from one point to the other.
Object& SpawnBeam(std::string_view name, Vec2 from, Vec2 to, float width);
/// A beam from `from` to the far end of the box that `GetOverlapEnemyListByBox` would search.
Object& SpawnBoxBeam(std::string_view name, Vec2 from, Vec2 size, Vec2 offset);
/// It starts at `position` and moves with the enemy, and is gone when that leaves the field.
Object& AttachEffect(std::string_view name, BaseEnemy& enemy, Vec2 position, float scale = 1);

/// Plays its keyframes at the game speed, so that a wind-up ends with the wait that it shows.
Object& AtGameSpeed(Object& effect);
/// Returns it to its pool after that many game seconds, fading out just before.
Object& DespawnAfter(Object& effect, float seconds, std::function<void()> onGone = {});
/// Does nothing if it has gone back already.
void Despawn(const Ref<Object>& effect);

[[noreturn]] void ThrowMissingComponent(const Object& effect);

/// A component that the effect's template must have.
template <class T>
T& ComponentOf(Object& effect)
{
    T* component = effect.GetComponent<T>();
    if (!component)
        ThrowMissingComponent(effect);
    return *component;
}

/// Turns a burning enemy red, or back.
void SetBurnTint(BaseEnemy& enemy, bool isBurning);
void PlaySound(std::string_view clipName);
void ShakeCamera(float duration, float strength);

} // namespace Skill::Utility
