/*
 * Keeps a signal's subscriptions in one shared list and calls them in order. Removing a
 * subscription only blanks its id; the slot is erased once no emit is running. Emits may nest, so
 * they are counted, and only the end of the outermost one clears the dead slots away. Handlers are
 * stored without their type, and the caller of the dispatch supplies the function that restores
 * it.
 */
#include "engine/base/Signal.h"

#include "engine/base/Log.h"

#include <algorithm>

struct SignalBase::Slots {
    struct Slot {
        SubscriptionId id = SubscriptionId::None;
        Ref<const Tracked> owner;
        // Tells a handler that never had an owner, which stays live, from one whose owner is gone.
        bool owned = false;
        std::shared_ptr<void> handler;

        bool IsLive() const { return id != SubscriptionId::None && (!owned || owner); }
    };

    /// Dead slots stay in place during an emit: one of them may be running.
    void Prune()
    {
        if (emitting == 0)
            std::erase_if(list, [](const Slot& slot) { return !slot.IsLive(); });
    }

    template <class Predicate>
    void Remove(Predicate matches)
    {
        for (Slot& slot : list)
            if (matches(slot))
                slot.id = SubscriptionId::None;
        Prune();
    }

    std::vector<Slot> list;
    std::uint32_t lastId = 0;
    int emitting = 0;
};

SubscriptionId SignalBase::Add(const Tracked* owner, std::shared_ptr<void> handler)
{
    if (!slots)
        slots = std::make_shared<Slots>();
    // Clears slots whose owners died since the last emit, so a signal that seldom fires does not
    // pile them up.
    slots->Prune();
    // Counting up before use makes the first id 1, as 0 is None.
    const SubscriptionId id{++slots->lastId};
    slots->list.push_back({id, Ref(owner).AnyLife(), owner != nullptr, std::move(handler)});
    return id;
}

void SignalBase::Unsubscribe(const Tracked* owner)
{
    if (slots)
        slots->Remove([owner](const Slots::Slot& slot) { return slot.owner.Get() == owner; });
}

void SignalBase::Unsubscribe(SubscriptionId id)
{
    if (slots)
        slots->Remove([id](const Slots::Slot& slot) { return slot.id == id; });
}

void SignalBase::Clear()
{
    if (slots)
        slots->Remove([](const Slots::Slot&) { return true; });
}

bool SignalBase::HasHandlers() const
{
    return slots && std::ranges::any_of(slots->list, &Slots::Slot::IsLive);
}

void SignalBase::Dispatch(void (*call)(void*, void*), void* arguments) const
{
    // A handler may destroy the signal itself.
    const std::shared_ptr<Slots> held = slots;
    if (!held)
        return;
    ++held->emitting;
    // Handlers added during the emit land beyond this count. The loop goes by index because such
    // an addition may reallocate the list.
    const std::size_t count = held->list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (held->list[i].IsLive())
            Log::Guard("a signal's handler", [&] { call(held->list[i].handler.get(), arguments); });
    --held->emitting;
    held->Prune();
}
