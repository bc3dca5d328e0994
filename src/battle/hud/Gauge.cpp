/*
 * Turns an amount and its maximum into a bar's share and a label.
 */
#include "battle/hud/Gauge.h"

#include "core/util/ExtensionContainer.h"

float Gauge::Fill(const BigInt& value, const BigInt& max)
{
    if (value.Sign() <= 0 || max.Sign() <= 0)
        return 0;
    // Multiplied before dividing, to keep the percent: 7 of 9 gives 77, so 0.77.
    return value >= max ? 1 : static_cast<float>((value * 100 / max).ToInt()) / 100;
}

std::string Gauge::Text(const BigInt& value, const BigInt& max)
{
    using ExtensionContainer::ToShortString;
    return (value.Sign() > 0 ? ToShortString(value) : "0") + "/" + ToShortString(max);
}
