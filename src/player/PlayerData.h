#pragma once

#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"

#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>

/// The signed-in player's eight records. Each is registered once after it is loaded, and is then
/// changed in place until the next sign-in drops them all. A record is a plain value: a copy of it
/// is a deep copy.
class PlayerData {
public:
    /// In the order of loading: a new tracking record starts from two earlier ones.
    using Records = std::tuple<std::optional<PlayerInformation>,
        std::optional<PlayerCommonStatLevelInformation>, std::optional<PlayerCharacterInformation>,
        std::optional<PlayerWalletInformation>, std::optional<PlayerSummonInformation>,
        std::optional<PlayerEquipInformation>, std::optional<PlayerArtiInformation>,
        std::optional<PlayerTrackingInformation>>;

    static PlayerData& Instance();

    /// Calls `visit(std::type_identity<Record>{})` for each record type, in the order of loading.
    template <class Visitor>
    static void ForEachRecordType(Visitor visit)
    {
        [&]<class... Record>(std::tuple<std::optional<Record>...>*) {
            (visit(std::type_identity<Record>{}), ...);
        }(static_cast<Records*>(nullptr));
    }

    /// Begins a sign-in: drops the earlier records and the red dots counted from them.
    void Initialize(std::string uIdValue);
    const std::string& UId() const { return uId; }
    /// Whether all eight records are registered.
    bool IsLoaded() const;

    /// Throws std::logic_error when there already is a record of that type, which stays.
    template <class Record>
    Record& RegisterData(Record data)
    {
        auto& slot = std::get<std::optional<Record>>(records);
        if (slot)
            throw std::logic_error("a player record was registered twice");
        return slot.emplace(std::move(data));
    }

    /// Null until it is registered.
    template <class Record>
    Record* GetData()
    {
        auto& slot = std::get<std::optional<Record>>(records);
        return slot ? &*slot : nullptr;
    }

    E::LoginType loginType = E::LoginType::Guest;

private:
    std::string uId;
    Records records;
};
