#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

/// Keeps the last result met in each of 2^SlotBits slots, for a costly function of a float alone
/// whose arguments come back again and again. Each thread that asks needs a memo of its own.
template <class Result, int SlotBits = 8>
class FloatMemo {
public:
    template <class Compute>
    Result Get(float argument, const Compute& compute)
    {
        const auto bits = std::bit_cast<std::uint32_t>(argument);
        Slot& slot = slots[SlotOf(bits)];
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
    std::array<Slot, 1 << SlotBits> slots;
};
