#pragma once

#include "engine/scene/Component.h"

#include <string>

/// A hero's figure in the scripted event, which comes and goes in a flash of light.
class TargetCharacterController final : public Component {
public:
    void Despawn();
    void OnEnable() override;
};

/// A line that is said over a figure.
struct TalkText {
    void Show() const;

    std::string talkIndex; ///< A text key.
    Ref<Object> targetTransform;
    float despawnDelay = 4;
};

/// The phoenix that sweeps up the field and removes every enemy it touches.
class Event_21_Active_Skill final : public Component {
public:
    void Initialize();
    void OnTriggerEnter(Collider& other) override;
};

/// The sunburst that removes every enemy near the fortress at once.
class Event_21_Enhance_Skill final : public Component {
public:
    void Initialize();
};
