#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

/// Keeps the last result met in each of 2^SlotBits slots, for a costly function of a float alone
/// whose arguments come back again and again. Each thread that asks needs a memo of its own.
/// Its slots are made at the first question: a memo kept for each thread is part of every thread,
/// the graphics driver's among them, and most never ask.
template <class Result, int SlotBits = 8>
class FloatMemo {
public:
    template <class Compute>
    Result Get(float argument, const Compute& compute)
    {
        const auto bits = std::bit_cast<std::uint32_t>(argument);
        if (!slots)
            slots = std::make_unique<Slots>();
        Slot& slot = (*slots)[SlotOf(bits)];
        if (!slot.isFilled || slot.bits != bits)
            slot = {bits, true, compute(argument)};
        return slot.result;
    }

private:
    static_assert(SlotBits >= 0 && SlotBits <= 16);

    static std::size_t SlotOf(std::uint32_t bits)
    {
        if constexpr (SlotBits == 0)
            return 0;
        else
            return (bits * 0x9E3779B1u) >> (32 - SlotBits);
    }

    struct Slot {
        std::uint32_t bits = 0;
        bool isFilled = false;
        Result result;
    };
    using Slots = std::array<Slot, 1 << SlotBits>;
    std::unique_ptr<Slots> slots;
};
