#pragma once

#include "core/types/E.h"
#include "engine/base/OrderedMap.h"
#include "player/records/UnknownFields.h"

#include <string>
#include <vector>

/// One rolled ability of a hero.
struct DiceOption {
    bool IsLock() const { return _isLock != 0; }
    void SetLock(bool locked) { _isLock = locked ? 1 : 0; }

    E::DiceRarity rarity = E::DiceRarity::D;
    E::DiceStatType stat_type{};
    float stat_value = 0; ///< Percent.
    int _isLock = 0;
    UnknownFields unknownFields;
};

/// One owned hero.
struct CharacterInformation {
    std::string id; ///< Its Char_list key.
    int amount = 1; ///< Copies held, which star-ups spend.
    int grade = 0;  ///< Stars.
    int level = 1;
    int break_level = 1;
    bool isNew = true;
    bool summonNew = true;
    std::vector<DiceOption> dice_option_list;
    bool dice_all_s = false;
    bool isPortraitNew = true;
    UnknownFields unknownFields;
};

/// The hero record: the owned heroes and the three ways they grow. A growth step that cannot be
/// paid, can raise nothing or names a hero not owned is refused: it gives false and changes
/// nothing.
struct PlayerCharacterInformation {
    PlayerCharacterInformation();

    /// Null when the hero is not owned.
    CharacterInformation* GetCharacterInformation(const std::string& id);
    const CharacterInformation* GetCharacterInformation(const std::string& id) const;
    static E::Rarity GetRarity(const std::string& id);

    /// Makes the hero owned, with one copy. An owned hero stays as it is.
    CharacterInformation& AddCharacter(const std::string& id);
    /// Grants copies of a hero.
    void GetCharacter(const std::string& id, int amount);

    /// Paid in hero experience. The cap of the hero's break level is the caller's to check.
    bool CanLevelUp(const std::string& id) const;
    bool LevelUp(const std::string& id);
    /// Paid in copies of the hero.
    bool CanGradeUp(const std::string& id) const;
    bool GradeUp(const std::string& id);
    /// Paid in break experience. The level and stars that a break asks for are the caller's to
    /// check.
    bool CanLevelBreakUp(const std::string& id) const;
    bool LevelBreakUp(const std::string& id);

    OrderedMap<std::string, CharacterInformation> characterDict;
    UnknownFields unknownFields;
};
