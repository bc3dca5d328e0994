#include "player/records/RecordStorage.h"

#include "data/Tables.h"
#include "engine/base/Log.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/records/RecordChecks.h"
#include "player/records/RecordFields.h"
#include "player/records/StoredJson.h"

namespace {

// The defaults that depend on the time, the tables or other records.
void FillDefaults(auto& /*record*/) {}

void FillDefaults(PlayerInformation& account)
{
    account.lastLogoutTime = Utility::ServerNow();
    account.get_figure_coin_remain_total_seconds =
        (BigInt(Utility::GetGlobalSettingInt("figure_coin_cooltime")) * 60).ToInt();
}

void FillDefaults(PlayerTrackingInformation& tracking)
{
    using enum E::FigureOpenType;
    const PlayerInformation& account = PlayerUtil::GetPlayerInformation();
    const PlayerCommonStatLevelInformation& levels = PlayerUtil::GetPlayerCommonStatLevel();
    auto& progress = tracking.figure_condition_dict;
    progress[dungeon_gold_clear] = account.gold_dungeon_level;
    progress[dungeon_exp_clear] = account.char_exp_dungeon_level;
    progress[dungeon_arti_clear] = account.arti_dungeon_level;
    progress[common_stat_def_up] = levels.def_level;
    progress[common_stat_hp_up] = levels.hp_level;
}

// A stored record from before a field was added lacks it; where the field marks that the record
// counts something as this version does, a record without it does not.
void AsStoredBefore(auto& /*record*/) {}

void AsStoredBefore(PlayerCommonStatLevelInformation& levels)
{
    levels.atk_speed_in_hundredths = false;
}

// A record stored before a change of what one of its fields counts, and how it is brought up to
// date. That marks it, as every new record is marked, so that it is never done twice.
bool IsFromBefore(const auto& /*record*/)
{
    return false;
}

void BringUpToDate(auto& /*record*/) {}

bool IsFromBefore(const PlayerCommonStatLevelInformation& levels)
{
    return !levels.atk_speed_in_hundredths;
}

void BringUpToDate(PlayerCommonStatLevelInformation& levels)
{
    // Five levels of 0.002 make one of 0.01. A level begun counts whole, so that no hero attacks
    // more slowly than before.
    constexpr int OldLevelsInOne = 5;
    int& level = levels.atk_speed_level;
    if (level > 0)
        level = std::min(level / OldLevelsInOne + (level % OldLevelsInOne != 0 ? 1 : 0),
            CommonStatData::GetMaxLevel(E::StatType::atk_speed));
    levels.atk_speed_in_hundredths = true;
}

// What the rest of the game takes for granted about a record that was read.
void Settle(auto& /*record*/) {}

void Settle(PlayerInformation& account)
{
    if (!account.presetDict.contains(account.last_preset_index))
        throw JsonError("last_preset_index names no preset");
    for (auto& [number, preset] : account.presetDict) {
        if (std::ssize(preset) < PlayerInformation::PresetSlots)
            preset.resize(PlayerInformation::PresetSlots);
    }
}

template <class T>
constexpr bool IsCollection = StoredJson::Dictionary<T> || StoredJson::List<T>;

template <class T>
bool IsSame(const T& kept, const T& live)
{
    if constexpr (IsCollection<T>)
        return &kept == &live;
    else
        return kept == live;
}

template <class T>
std::string Describe(const T& value)
{
    if constexpr (IsCollection<T>)
        return fmt::format("{} entries", value.size());
    else
        return StoredJson::Write(value).Dump();
}

} // namespace

template <class Record>
constexpr std::string_view NameOf{};

template <class Record>
std::string_view RecordStorage<Record>::Name()
{
    return NameOf<Record>;
}

template <class Record>
Record RecordStorage<Record>::New()
{
    Record record;
    FillDefaults(record);
    return record;
}

template <class Record>
Json RecordStorage<Record>::ToJson(const Record& record, UnknownKeys unknownKeys)
{
    return StoredJson::Write(record, unknownKeys);
}

template <class Record>
Record RecordStorage<Record>::FromJson(
    const Json& stored, UnknownKeys unknownKeys, OutOfRange outOfRange)
{
    Record record = New();
    AsStoredBefore(record);
    StoredJson::Reader reader(unknownKeys);
    try {
        reader.Read(stored, record);
        if (IsFromBefore(record))
            BringUpToDate(record);
        Settle(record);
        if (outOfRange == OutOfRange::Refuse)
            RecordChecks::Check(record);
    } catch (const std::exception& fault) {
        throw JsonError(fmt::format("{}{}: {}", Name(), reader.Path(), fault.what()));
    }
    return record;
}

template <class Record>
bool RecordStorage<Record>::IsOutOfDate(const Json& stored)
{
    Record record = New();
    AsStoredBefore(record);
    try {
        StoredJson::Reader(UnknownKeys::Keep).Read(stored, record);
    } catch (const std::exception&) {
        return false; // FromJson says what is wrong with it.
    }
    return IsFromBefore(record);
}

template <class Record>
bool RecordStorage<Record>::Equals(const Record& kept, const Record& live)
{
    bool equal = true;
    StoredJson::ForEachField<Record>([&](std::string_view name, auto field) {
        if (equal && !IsSame(kept.*field, live.*field)) {
            equal = false;
            Log::Info("{} : {} / {}", name, Describe(kept.*field), Describe(live.*field));
        }
    });
    return equal;
}

#define STORED_RECORD(Record)                                                                      \
    template <>                                                                                    \
    constexpr std::string_view NameOf<Record> = #Record;                                           \
    template struct RecordStorage<Record>;

STORED_RECORD(PlayerInformation)
STORED_RECORD(PlayerCommonStatLevelInformation)
STORED_RECORD(PlayerCharacterInformation)
STORED_RECORD(PlayerWalletInformation)
STORED_RECORD(PlayerSummonInformation)
STORED_RECORD(PlayerEquipInformation)
STORED_RECORD(PlayerArtiInformation)
STORED_RECORD(PlayerTrackingInformation)
