#pragma once

#include "core/system/GenericSingleton.h"
#include "engine/base/BigInt.h"

class Fortress;

/// Holds the scene's fortress, and the combat power of the common growth stats.
class FortressManager final : public GenericSingleton<FortressManager> {
public:
    void SetFortress(Fortress& value) { fortress = &value; }
    void Initialize();
    const BigInt& UpdateCombatPower();

    Fortress& GetFortress() const;
    const BigInt& GetCombatPower() const { return combatPower; }
    Vec2 GetPosition() const;

private:
    Fortress* fortress = nullptr;
    BigInt combatPower;
};
