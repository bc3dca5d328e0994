#pragma once

#include "core/types/E.h"
#include "engine/base/OrderedMap.h"
#include "player/records/UnknownFields.h"

#include <string>

/// One owned artifact.
struct ArtiInformation {
    std::string id;     ///< Its Arti_list key.
    int artiAmount = 0; ///< Copies held, which level-ups spend.
    int level = 0;
    bool isNew = false;
    E::Rarity rarity{};
    bool isMax = false;
    bool isSplit = false; ///< At its top level, it has been split into tickets once.
    UnknownFields unknownFields;
};

/// The artifact record.
struct PlayerArtiInformation {
    /// Grants copies of an artifact.
    void GetArtifact(const std::string& id, int amount);
    /// Null when the artifact is not owned.
    ArtiInformation* GetArtiInformation(const std::string& id) { return artiDict.Find(id); }
    static E::Rarity GetRarity(const std::string& id);
    static E::Rarity GetRarity(const ArtiInformation& artifact) { return GetRarity(artifact.id); }
    int GetAllLevelOfRarity(E::Rarity rarity) const;
    /// What the owned artifacts add to a stat of the heroes of exactly that job, in percent.
    float GetStat(E::Job job, E::StatType statType) const;

    OrderedMap<std::string, ArtiInformation> artiDict;
    UnknownFields unknownFields;
};
