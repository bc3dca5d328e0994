#pragma once

#include "core/types/E.h"
#include "player/records/UnknownFields.h"

#include <string>
#include <vector>

/// One piece of equipment.
struct EquipInformation {
    E::Rarity GetRarity() const;
    E::Job GetJob() const;
    E::EquipType GetEquipType() const;
    /// The piece's stat value, as a fraction.
    float GetCombarPower() const;
    /// The experience that the piece yields when fed to another.
    int GetExpValue() const;
    /// Takes every level that the experience pays for.
    void AddExp(int value);
    bool CanLevelUp() const;
    bool IsWorn() const { return !character_id.empty(); }

    std::string id; ///< Its Equip_list key.
    int grade = 0;
    int level = 0;
    bool isNew = false;
    int exp = 0;
    std::string character_id; ///< The hero who wears it, or empty.
    UnknownFields unknownFields;
};

/// The equipment record. Pieces do not stack, and screens name one by its position.
struct PlayerEquipInformation {
    /// Grants `amount` separate pieces.
    void GetEquipement(const std::string& id, int amount);
    EquipInformation& GetEquipementInformation(int position);

    std::vector<EquipInformation> equipementList;
    std::vector<std::string> gainEquipementList; ///< Every id ever obtained.
    UnknownFields unknownFields;
};
