#pragma once

#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

/// Names one subscription of one signal.
enum class SubscriptionId : std::uint32_t { None };

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&&) = default;

    void Unsubscribe(const Tracked* owner);
    void Unsubscribe(SubscriptionId id);
    void Clear();
    /// Whether an emit now would call anything.
    bool HasHandlers() const;

protected:
    ~SignalBase() = default;
    SubscriptionId Add(const Tracked* owner, std::shared_ptr<void> handler);
    void Dispatch(void (*call)(void* handler, void* arguments), void* arguments) const;

private:
    struct Slots;
    std::shared_ptr<Slots> slots;
};

/// A synchronous event. Handlers run in the order they subscribed; one added during an emit waits
/// for the next, one removed during it is not called, and one that throws is logged and skipped.
template <class... Args>
class Signal : public SignalBase {
public:
    using Handler = std::function<void(Args...)>;

    /// Lasts until `owner` (a component, an object, any `Tracked`) is destroyed, active or not.
    SubscriptionId Subscribe(const Tracked* owner, Handler handler)
    {
        return Add(owner, std::make_shared<Handler>(std::move(handler)));
    }

    template <class Owner, class Base>
    SubscriptionId Subscribe(Owner* owner, void (Base::*method)(Args...))
    {
        return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// For a handler that lives as long as the signal does.
    SubscriptionId Subscribe(Handler handler) { return Subscribe(nullptr, std::move(handler)); }

    /// Replaces whatever `owner` subscribed before, so set-up that runs again adds no second call.
    template <class Owner, class Callable>
    SubscriptionId SubscribeOnce(Owner* owner, Callable handler)
    {
        Unsubscribe(owner);
        return Subscribe(owner, std::move(handler));
    }

    void Emit(Args... args) const
    {
        auto invoke = [&](void* handler) { (*static_cast<Handler*>(handler))(args...); };
        Dispatch(
            [](void* handler, void* bound) { (*static_cast<decltype(invoke)*>(bound))(handler); },
            &invoke);
    }

    void operator()(Args... args) const { Emit(args...); }
};
