#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>

class Collider;
class Object;

/// One behaviour of a scene object, made by `Object::AddComponent` and destroyed with the object.
/// It owns the routines, tweens and subscriptions made in its name. It is called each frame only
/// for the hooks that its class overrides. Its object is known from `Awake` on, not in the
/// constructor.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *object; }
    /// A neighbour on the same object, or null. Defined in Object.h.
    template <class T>
    T* GetComponent() const;

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no updates; its routines and tweens go on.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed,
    /// and on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }
    /// Tweens otherwise run on while the object is inactive, until it is destroyed or pooled.
    void KillAllTweens() { ++tweenEpoch; }

    /// Once, when the object is first active: inside `AddComponent` if it already is.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which the object was destroyed, if `Awake` ran.
    virtual void OnDestroy() {}

    /// A collider on this object began or ceased to overlap `other`.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    Component() = default;

private:
    friend class Object;
    friend class UpdateList;
    friend class World;
    friend struct RoutineTask;
    friend struct TweenState;

    enum Hook : std::uint8_t {
        StartHook = 1,
        FixedHook = 2,
        UpdateHook = 4,
        LateHook = 8,
        TriggerHook = 16
    };

    /// Calls `Awake`, `OnEnable` or `OnDisable`, as the object's and its own state now ask.
    void Refresh();

    Object* object = nullptr;
    std::uint32_t type = 0;
    /// A routine or tween lives while the count is what it was at its start.
    std::uint32_t routineEpoch = 0;
    std::uint32_t tweenEpoch = 0;
    std::uint8_t hooks = 0;
    std::uint8_t listed = 0;
    bool enabled = true;
    bool awake = false;
    bool running = false;
};
