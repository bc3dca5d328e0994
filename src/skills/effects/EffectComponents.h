#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <string_view>

class DataReader;

/// Switches its object's children on one after another, from each activation on.
class Omnislah final : public Component {
public:
    void OnEnable() override;

private:
    Routine CoShowEffects();
};

/// Keeps a picture that points right standing up on a parent that turns, and mirrors it when the
/// parent heads left.
class KeepUpright final : public Component {
public:
    void LateUpdate() override;
};

/// Changes the skin of the figure on its object.
class SkeletonSkinChange final : public Component {
public:
    void SetSkin(std::string_view toSkinName);
};

/// Once armed, reports the moment at which the particles on its object have played for a while.
class ImpactDamageByEffectTime final : public Component {
public:
    ImpactDamageByEffectTime& Initialize();
    ImpactDamageByEffectTime& SetImpactAction(std::function<void(Object&)> action);

    /// Keys: "impactTime", in seconds (0).
    void Read(const DataReader& data);
    void Update() override;

private:
    float impactTime = 0;
    bool isArmed = false;
    std::function<void(Object&)> impactAction;
};
