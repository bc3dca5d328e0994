#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace detail {

/// What handles know of their target. It stays until the target and its last handle are gone.
struct LifeRecord {
    std::uint32_t holders = 1;
    std::uint32_t generation = 1;
    bool destroyed = false;
    bool freed = false;
};

void Release(LifeRecord* record) noexcept;
[[noreturn]] void ThrowEmptyRef();

} // namespace detail

/// Base of whatever a `Ref` can point at or a subscription can belong to. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsDestroyed() const { return record->destroyed; }

protected:
    Tracked();
    ~Tracked();

    void MarkDestroyed() { record->destroyed = true; }
    void NextGeneration() { ++record->generation; }

private:
    template <class>
    friend class Ref;
    detail::LifeRecord* record;
};

/// A handle that reads as empty once its target is destroyed, or has been spawned again from a
/// pool. Hold one for anything that outlives a call.
///
/// A new life renews the pooled object and its own components, not its children. So a component
/// keeps plain pointers to its neighbours on the same object, and either kind to child parts.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer)
    {
        if (pointer) {
            record = static_cast<const Tracked*>(pointer)->record;
            generation = record->generation;
            ++record->holders;
        }
    }
    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object)
    {
    }

    Ref(const Ref& other) : Ref(other.target, other.record, other.generation) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.target, other.record, other.generation)
    {
    }
    Ref(Ref&& other) noexcept { Swap(other); }
    Ref& operator=(Ref other) noexcept
    {
        Swap(other);
        return *this;
    }
    ~Ref()
    {
        if (record)
            detail::Release(record);
    }

    T* Get() const { return record && !record->destroyed && IsSameLife() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Throws if empty, except that a target destroyed this frame can be used until the frame ends.
    T& operator*() const
    {
        if (!record || record->freed || !IsSameLife())
            detail::ThrowEmptyRef();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// A handle to the same target that follows it through every life, until it is destroyed.
    Ref AnyLife() const { return Ref(target, record, anyGeneration); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    /// Two handles are equal when they were made for the same life of the same target.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return record == other.record &&
            (generation == other.generation || generation == anyGeneration ||
                other.generation == anyGeneration);
    }
    bool operator==(const T* pointer) const { return Get() == pointer; }

private:
    template <class>
    friend class Ref;
    static constexpr std::uint32_t anyGeneration = 0;

    Ref(T* target, detail::LifeRecord* record, std::uint32_t generation)
        : target(target), record(record), generation(generation)
    {
        if (record)
            ++record->holders;
    }
    bool IsSameLife() const
    {
        return generation == record->generation || generation == anyGeneration;
    }
    void Swap(Ref& other) noexcept
    {
        std::swap(target, other.target);
        std::swap(record, other.record);
        std::swap(generation, other.generation);
    }

    T* target = nullptr;
    detail::LifeRecord* record = nullptr;
    std::uint32_t generation = anyGeneration;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;
