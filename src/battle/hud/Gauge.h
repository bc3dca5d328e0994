#pragma once

#include "engine/base/BigInt.h"

#include <string>

/// How the battle's bars show a big amount.
namespace Gauge {

/// Whole percent as a fraction, so less than 1 % is empty.
float Fill(const BigInt& value, const BigInt& max);
/// "8.20A/10.00A". Less than nothing reads as 0.
std::string Text(const BigInt& value, const BigInt& max);

/// Game seconds that the part just lost stays lit after the latest hit.
inline constexpr float TrailDelay = 0.25f;

} // namespace Gauge
