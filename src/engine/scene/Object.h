#pragma once

#include "engine/base/Affine.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeIndex.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class World;

/// A node of the scene: a name, a tag, a 2D transform, children and components. Its parent owns it;
/// everyone else holds a `Ref`. New ones come from `CreateChild`, on `World::SceneRoot()` or below.
class Object final : public Tracked {
public:
    ~Object();

    std::string name;
    std::string tag;

    bool CompareTag(std::string_view other) const { return tag == other; }

    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Deactivates it and empties its handles now; it is freed at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// Ends every routine and tween of it and its descendants.
    void StopRoutinesAndTweens();
    /// Empties the handles to it and to its own components. Pools call this on reuse.
    void BeginNewLife();

    /// Make it inactive to set up its components before they wake.
    Object& CreateChild(std::string childName = {}, bool startActive = true);
    Object* Parent() const { return parent; }
    /// Becomes the last child of `newParent`, keeping its local transform unless told otherwise.
    void SetParent(Object& newParent, bool keepWorldPosition = false);
    /// In order. Children destroyed this frame are still listed, inactive.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    /// The first descendant of that name, depth first, or null.
    Object* Find(std::string_view descendantName) const;
    bool IsDescendantOf(const Object& ancestor) const;

    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 value);
    /// Degrees, from +x toward +y.
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2{value, value}); }

    Vec2 Position() const;
    void SetPosition(Vec2 value);
    /// Like `SetPosition`, but never drawn on the way there.
    void Teleport(Vec2 value);
    float Rotation() const;
    void SetRotation(float degrees);
    /// Its own scale times its ancestors'.
    Vec2 Scale() const;
    Affine LocalTransform() const { return Affine::From(position, rotation, scale); }
    Affine WorldTransform() const;
    /// The world transform to draw with: what moves in physics steps glides between them.
    Affine DrawTransform() const;
    Vec2 DrawPosition() const { return DrawTransform().origin; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), detail::TypeIndex<T>(), HooksOf<T>());
        return added;
    }

    /// The first component that is a `T` or derives from it, or null.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components)
            if (T* found = Cast<T>(*component))
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent()
    {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// Looks at itself first, then at its descendants, active or not.
    template <class T>
    T* GetComponentInChildren() const
    {
        T* found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i)
            if (!children[i]->IsDestroyed())
                found = children[i]->GetComponentInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// Looks at itself first, then at its ancestors.
    template <class T>
    T* GetComponentInParent() const
    {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Component;
    friend class Physics;
    friend class World;

    Object(World& world, Object* parent, std::string name, bool startActive);

    void Attach(std::unique_ptr<Component> component, std::uint32_t type, std::uint8_t hooks);
    void RefreshActive();
    void PropagateActive();
    void RefreshComponents();
    void MarkTreeDestroyed();
    void NotifyDestroyed();
    void FreeContents();
    std::unique_ptr<Object> Detach();
    bool ListensForTriggers() const { return (hooks & Component::TriggerHook) != 0; }
    void NoteMoved();
    /// Whether its transform or an ancestor's has changed since the world's count of changes
    /// stood at `changes`.
    bool HasMovedSince(std::uint64_t changes) const;
    /// The world's count of transform changes now.
    std::uint64_t TransformChanges() const;

    template <class T>
    static constexpr std::uint8_t HooksOf()
    {
        // A hook that no class overrides is still a member of Component; a private override
        // cannot be named at all.
        using Plain = void (Component::*)();
        using Contact = void (Component::*)(Collider&);
        const bool noStart = requires {
            { &T::Start } -> std::same_as<Plain>;
        };
        const bool noFixed = requires {
            { &T::FixedUpdate } -> std::same_as<Plain>;
        };
        const bool noUpdate = requires {
            { &T::Update } -> std::same_as<Plain>;
        };
        const bool noLate = requires {
            { &T::LateUpdate } -> std::same_as<Plain>;
        };
        const bool noTrigger = requires {
            { &T::OnTriggerEnter } -> std::same_as<Contact>;
            { &T::OnTriggerExit } -> std::same_as<Contact>;
        };
        return (noStart ? 0 : Component::StartHook) | (noFixed ? 0 : Component::FixedHook) |
            (noUpdate ? 0 : Component::UpdateHook) | (noLate ? 0 : Component::LateHook) |
            (noTrigger ? 0 : Component::TriggerHook);
    }

    /// Pays for a `dynamic_cast` once for each pair of classes.
    template <class T>
    static T* Cast(Component& component)
    {
        if constexpr (std::derived_from<T, Component>) {
            enum class Kinship : std::uint8_t { Unknown, Related, Unrelated };
            static std::vector<Kinship> known;
            if (component.type >= known.size())
                known.resize(component.type + 1);
            Kinship& kinship = known[component.type];
            if (kinship == Kinship::Unknown)
                kinship = dynamic_cast<T*>(&component) ? Kinship::Related : Kinship::Unrelated;
            return kinship == Kinship::Related ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T>
    void Collect(std::vector<T*>& found) const
    {
        for (const auto& component : components)
            if (T* match = Cast<T>(*component))
                found.push_back(match);
        for (const auto& child : children)
            if (!child->IsDestroyed())
                child->Collect(found);
    }

    World& world;
    Object* parent;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool activeSelf;
    bool active;
    /// Whether it is a mere holder, which moves, turns and scales nothing held by it.
    bool isHolder = true;
    std::uint8_t hooks = 0;
    /// Where it stood before the physics step `movedInStep`.
    Vec2 stepStart;
    std::int64_t movedInStep = -1;
    std::int64_t placedInStep = -1;
    std::uint64_t movedAt = 0;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Object>> children;
};

template <class T>
T* Component::GetComponent() const
{
    return object->GetComponent<T>();
}
