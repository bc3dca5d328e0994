/*
 * Takes pooled effects out by template name, then places, sizes, fades and returns them, with
 * short calls for tint, sound and camera shake beside that. The spawning functions all end in
 * `Spawn`, which throws instead of handing back nothing, so their callers can use the returned
 * reference unchecked and chain `AtGameSpeed` or `DespawnAfter` onto it.
 */
#include "skills/effects/Effects.h"

#include "battle/field/CameraController.h"
#include "core/resources/PoolManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/GameState.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Keyframes.h"
#include "engine/base/Assets.h"
#include "engine/graphics/ParticleEmitter.h"
#include "skills/targeting/Targeting.h"

namespace Skill::Utility {
namespace {

constexpr float FadeOutSeconds = 0.3f;

Object& Spawn(std::string_view name, Vec2 position, Vec2 direction, Object* parent)
{
    // A direction of exactly zero asks for the template's own rotation; `SpawnArea` and
    // `AttachEffect` rely on that.
    const Ref<Object> effect = PoolManager::Instance().Spawn(name, position,
        RotationToward(direction), parent, false, /*useOriginRotation=*/direction == Vec2{});
    if (!effect)
        throw AssetError(fmt::format("There is no skill effect \"{}\"", name));
    return *effect;
}

} // namespace

Object& SpawnEffect(std::string_view name, Vec2 position, Vec2 direction)
{
    return Spawn(name, position, direction, nullptr);
}

Object& SpawnArea(std::string_view name, Vec2 center, float radius)
{
    Object& effect = SpawnEffect(name, center);
    effect.SetLocalScale(radius);
    return effect;
}

Object& SpawnBeam(std::string_view name, Vec2 from, Vec2 to, float width)
{
    Object& effect = SpawnEffect(name, from, to - from);
    // Width goes across and length along the up axis, which `SpawnEffect` has turned toward `to`.
    // From (0, 0) to (0, 6) with width 2 this is (2, 6).
    const Vec2 size{width, Distance(from, to)};
    // Both children are optional and are skipped when absent, but a "Dust" without a
    // `ParticleEmitter` throws.
    if (Object* shaft = effect.Find("Shaft"))
        shaft->SetLocalScale(size);
    if (Object* dust = effect.Find("Dust")) {
        // The effect stands at `from`, so the dust moves half the length along the beam, to 3 for
        // a length of 6.
        dust->SetLocalPosition({0, size.y / 2});
        ComponentOf<ParticleEmitter>(*dust).box = size;
    }
    return effect;
}

Object& SpawnBoxBeam(std::string_view name, Vec2 from, Vec2 size, Vec2 offset)
{
    // The box's centre lies at `from` + `offset`, and its far side half a height further on. With
    // `from` (0, 0), `offset` (0, 4) and `size` (2, 6), the beam ends at (0, 7) and is 2 wide.
    return SpawnBeam(name, from, from + offset + offset.Normalized() * (size.y / 2), size.x);
}

Object& AttachEffect(std::string_view name, BaseEnemy& enemy, Vec2 position, float scale)
{
    Object& effect = Spawn(name, position, {}, &enemy.GetObject());
    effect.SetLocalScale(scale);
    return effect;
}

Object& AtGameSpeed(Object& effect)
{
    // The speed is read once, at the call; a later change of game speed is not followed from here.
    for (Keyframes* keyframes : effect.GetComponentsInChildren<Keyframes>())
        keyframes->speed = GameState::GameSpeed();
    return effect;
}

Object& DespawnAfter(Object& effect, float seconds, std::function<void()> onGone)
{
    // The fade takes the last 0.3 seconds, or the second half of a shorter life: 2 seconds fade
    // from 1.7, but 0.4 seconds from 0.2. It replaces the alpha keys of the effect's own
    // `Keyframes`, not those of its children. Without that component the effect goes back unfaded.
    if (auto* keyframes = effect.GetComponent<Keyframes>(); keyframes && seconds > 0)
        keyframes->alpha.keys = {
            {std::max(seconds / 2, seconds - FadeOutSeconds), 1}, {seconds, 0}};
    PoolManager::Instance().DelayDespawn(effect, seconds, std::move(onGone));
    return effect;
}

void Despawn(const Ref<Object>& effect)
{
    PoolManager::Instance().Despawn(effect);
}

void ThrowMissingComponent(const Object& effect)
{
    // Because this never returns, `ComponentOf` may dereference its pointer right after the check.
    throw AssetError(fmt::format("\"{}\" lacks a component that its skill needs", effect.name));
}

void SetBurnTint(BaseEnemy& enemy, bool isBurning)
{
    // Overwrites the flash colour; turning the tint off sets black, whatever was there before.
    enemy.GetAnimator().flash = isBurning ? Color{1, 0, 0, 1} : Color::Black;
}

void PlaySound(std::string_view clipName)
{
    SoundManager::Instance().PlayOneShot(clipName);
}

void ShakeCamera(float duration, float strength)
{
    CameraController::Instance().CameraShake(duration, strength);
}

} // namespace Skill::Utility
