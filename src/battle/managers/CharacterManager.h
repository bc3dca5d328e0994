#pragma once

#include "core/system/GenericSingleton.h"
#include "core/types/E.h"
#include "engine/base/BigInt.h"

#include <map>
#include <vector>

class BaseCharacter;

/// The party on the fortress, and the sums over it that the fortress and the passives use.
class CharacterManager final : public GenericSingleton<CharacterManager> {
public:
    static constexpr int SlotCount = 6;

    void Initialize();
    /// Replaces the heroes on the field by those of the current preset.
    void SetupCharacterByPreset();
    /// Puts a hero in a slot and sets it up.
    void SignUpCharacter(BaseCharacter& hero, const std::string& index, int slot);
    void SignDownCharacter(BaseCharacter& hero);

    /// In slot order.
    const std::vector<BaseCharacter*>& GetCharacterList() const { return characterList; }
    /// The hero in the slot before or after this one's, going round; null when that is empty.
    BaseCharacter* GetNearCharacter(const BaseCharacter& hero, bool isPre) const;
    /// The object that a slot's hero stands on.
    Object& GetSpawnAnchor(int slot) const;

    void CharacterSkillInitializeCool();
    /// Refreshes every hero, then the fortress.
    void AllCharacterStatRefresh();

    BigInt GetCharacterTotalHp() const;
    BigInt GetCharacterTotalDef() const;
    BigInt GetCharacterTotalCombatPower() const;
    /// The party's grade-5 passives, in percent.
    float GetCharacterTotalPassiveValue() const;

    void OnDestroy() override;

    /// How many slots the neighbour search goes round. The sandbox has one for each of its heroes.
    int slotsInUse = SlotCount;

private:
    std::vector<BaseCharacter*> characterList;
    std::map<int, BaseCharacter*> characterDict;
};
