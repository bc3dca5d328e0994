#pragma once

#include "engine/scene/World.h"

#include <typeinfo>

enum class Lifetime { Scene, Run };

namespace detail {

/// A new object named "(singleton)" and the type's name.
Object& CreateSingletonObject(const std::type_info& type, Lifetime lifetime);

} // namespace detail

/// Base of a component of which there is one: the one that a scene added, or else one made on first
/// use, which lasts for the scene or for the run.
template <class T, Lifetime Span = Lifetime::Scene>
class GenericSingleton : public Component {
public:
    /// While its scene is being torn down this is still the dying instance, not a new one.
    static T& Instance()
    {
        if (GenericSingleton* instance = Find())
            return static_cast<T&>(*instance);
        return detail::CreateSingletonObject(typeid(T), Span).template AddComponent<T>();
    }

    /// Never creates one.
    static bool HasInstance()
    {
        const GenericSingleton* instance = Find();
        return instance && !instance->IsDestroyed();
    }

    ~GenericSingleton() override
    {
        if (Slot* slot = World::FindShared<Slot>())
            std::erase(slot->instances, this);
    }

protected:
    GenericSingleton() { World::Shared<Slot>().instances.push_back(this); }

private:
    struct Slot {
        std::vector<GenericSingleton*> instances;
    };

    /// The oldest living instance, or failing that a dying one.
    static GenericSingleton* Find()
    {
        const Slot* slot = World::FindShared<Slot>();
        if (!slot || slot->instances.empty())
            return nullptr;
        for (GenericSingleton* instance : slot->instances)
            if (!instance->IsDestroyed())
                return instance;
        return slot->instances.back();
    }
};
