/*
 * Small behaviours for effect objects: children shown in turn, a picture held upright, a figure
 * swapped, and an action run once when a particle effect reaches a set time. They share no state,
 * and each works on its own object.
 */
#include "skills/effects/EffectComponents.h"

#include "core/system/Fixed.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/DataReader.h"
#include "skills/effects/Effects.h"
#include "skills/targeting/Targeting.h"

using namespace Skill::Utility;

void Omnislah::OnEnable()
{
    // Hidden first, so that enabling it again replays the whole sequence.
    for (const auto& effect : GetObject().Children())
        effect->SetActive(false);
    StartRoutine(CoShowEffects());
}

Routine Omnislah::CoShowEffects()
{
    constexpr float Interval = 0.1f;
    // The size is read anew after each wait, as the children may have changed. The third child
    // appears after about 0.2 seconds.
    for (std::size_t i = 0; i < GetObject().Children().size(); ++i) {
        GetObject().Children()[i]->SetActive(true);
        co_await Fixed::WaitForSeconds(Interval);
    }
}

void KeepUpright::LateUpdate()
{
    Object& picture = GetObject();
    const Vec2 scale = picture.LocalScale();
    picture.SetRotation(0);
    // Keeps the width's size and takes its sign from the parent's up axis: a width of 2 becomes -2
    // when that axis points to negative x.
    picture.SetLocalScale({std::copysign(scale.x, UpAxis(*picture.Parent()).x), scale.y});
}

void SkeletonSkinChange::SetSkin(std::string_view toSkinName)
{
    auto& skeleton = ComponentOf<Animator>(GetObject());
    if (skeleton.FigureName() != toSkinName)
        skeleton.SetFigure(toSkinName);
}

ImpactDamageByEffectTime& ImpactDamageByEffectTime::Initialize()
{
    impactAction = {};
    isArmed = true;
    return *this;
}

ImpactDamageByEffectTime& ImpactDamageByEffectTime::SetImpactAction(
    std::function<void(Object&)> action)
{
    impactAction = std::move(action);
    return *this;
}

void ImpactDamageByEffectTime::Read(const DataReader& data)
{
    impactTime = data["impactTime"].Float(impactTime);
}

void ImpactDamageByEffectTime::Update()
{
    if (!isArmed || ComponentOf<ParticleEmitter>(GetObject()).Time() < impactTime)
        return;
    // Disarmed and emptied before the call, so the action may arm this again with a new one.
    isArmed = false;
    if (const auto action = std::exchange(impactAction, {}))
        action(GetObject());
}
