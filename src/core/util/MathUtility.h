#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

class Object;

namespace MathUtility {

/// The one way in which the game scales a big integer. The factor counts with 7 significant digits
/// and is rounded to 4 decimals; a positive product is rounded half up, a negative one is cut
/// toward zero. A factor that is not finite counts as 0.
BigInt Multiply(const BigInt& value, float factor);
/// The same with 15 significant digits, which holds a written decimal exactly.
BigInt Multiply(const BigInt& value, double factor);
/// The divisor is rounded to 4 decimals, and the quotient cut. Throws std::domain_error for a
/// divisor that rounds to 0.
BigInt Divide(const BigInt& value, float divisor);
/// `max` wins when the bounds cross.
BigInt Clamp(const BigInt& value, const BigInt& min, const BigInt& max);

/// How many of the trials succeed at that chance.
int SimulateGacha(int trials, float percent);
Vec2 GetRandomBoundPointMinMax(const Rect& bounds);
/// A draw from a normal distribution, repeated until it is 1 or more.
int GetNormal(float mean, float deviation);

/// Turns counter-clockwise.
Vec2 GetTurnDirectionByAngle(Vec2 direction, float degrees);
/// The index-th of `amount` evenly spaced directions, starting from +x.
Vec2 GetTrigonometricFunctions(int index, int amount);
/// Swings the object counter-clockwise about the point without turning it.
void RotateAround(Object& object, Vec2 point, float degrees);

/// 1 for a value above 0, else -1.
int GetDirection(float value);
/// -1 for a mirrored object.
int GetDirection(const Object& object);
/// Whether the target lies in front of `self`.
bool IsLook(const Object& self, const Object& target);
/// Whether the cosine between the facing of `self` and the way to the target exceeds `cosine`.
bool IsLookByAngle(const Object& self, const Object& target, float cosine);

} // namespace MathUtility
