/*
 * Turns the sandbox's set-up document into a SandboxSetup. Read hands each section to its own
 * reader, and each reader first rejects unknown keys through AllowKeys, then gives missing values
 * such as a level their default. Rows are looked up through FindRow: a hero or an enemy without a
 * row is dropped whole, while a missing piece of equipment or dice ability costs only itself. The
 * tables must be loaded first, since these lookups and the default background need them.
 */
#include "devtools/sandbox/SandboxSetup.h"

#include "core/util/MathUtility.h"
#include "engine/base/Log.h"
#include "engine/scene/DataReader.h"

#include <limits>

namespace {

/// A misspelt key would otherwise pass for a default, and spoil a measurement unnoticed.
void AllowKeys(const DataReader& entry, std::initializer_list<std::string_view> known)
{
    for (const std::string& key : entry.Keys())
        if (std::ranges::find(known, key) == known.end())
            entry[key].Fail(fmt::format("is not one of {}", fmt::join(known, ", ")));
}

/// The row that a text or a number names. Logs, and gives null, when there is none.
template <class Row>
const Row* FindRow(const DataReader& key)
{
    // Both spellings end as the same text key, so 12 and "12" in the file find the same row.
    const std::string index = key.IsNumber() ? std::to_string(key.Int()) : key.String();
    const Row* row = DataManager::GetData<Row>(index);
    if (!row)
        Log::Error("{}: {} has no row {}", key.Source(), E::ToString(Row::chart), index);
    return row;
}

std::optional<HeroSetup> ReadHero(const DataReader& entry)
{
    AllowKeys(entry, {"index", "level", "grade", "equipIndexList", "diceIndexList"});
    const auto* row = FindRow<CharacterListInformation>(entry["index"]);
    if (!row)
        return std::nullopt;

    HeroSetup hero{row->index, entry["level"].Int(1), entry["grade"].Int(0)};
    for (const DataReader& worn : entry["equipIndexList"].Items()) {
        AllowKeys(worn, {"equipIndex", "level"});
        if (const auto* piece = FindRow<EquipListInformation>(worn["equipIndex"]))
            hero.equipIndexList.push_back({piece->index, worn["level"].Int(1)});
    }
    for (const DataReader& key : entry["diceIndexList"].Items())
        if (const auto* ability = FindRow<DiceAddStatInformation>(key))
            hero.diceIndexList.push_back(ability->index);
    return hero;
}

TestCommonGrowth ReadCommonGrowth(const DataReader& entry)
{
    AllowKeys(entry, {"atk", "atk_speed", "def", "hp", "crit_chance", "crit_dmg", "atk_range"});
    TestCommonGrowth levels;
    // AllowKeys has already refused names outside its list, and each name on it is also a stat's,
    // so value() finds something. A stat that the file leaves out keeps the level it starts with.
    for (const std::string& stat : entry.Keys())
        levels.SetLevelByType(E::TryParse<E::StatType>(stat).value(), entry[stat].Int());
    return levels;
}

TestArti ReadArtifacts(const DataReader& entry)
{
    AllowKeys(entry, {"normal", "rare", "epic", "legend"});
    // The braces fill TestArti by position, so this order must follow the order of its fields.
    return {
        entry["normal"].Int(0), entry["rare"].Int(0), entry["epic"].Int(0), entry["legend"].Int(0)};
}

TestAdsBuff ReadAdsBuffs(const DataReader& entry)
{
    AllowKeys(entry, {"skill", "boss", "cooltime", "gold", "bonus"});
    const auto level = [&](const char* key) {
        // A missing key gives 0 without a lookup; a key that names no row is logged by FindRow and
        // also gives 0.
        return entry.Has(key) && FindRow<AdsBuffInformation>(entry[key]) ? entry[key].Int() : 0;
    };
    return {level("skill"), level("boss"), level("cooltime"), level("gold"), level("bonus")};
}

std::optional<TEnemyStatInformation> ReadEnemy(const DataReader& entry)
{
    AllowKeys(entry, {"index", "prefabName", "level", "balance_atk", "balance_hp", "waves"});
    const auto* row = FindRow<EnemyInformation>(entry["index"]);
    if (!row)
        return std::nullopt;

    TEnemyStatInformation enemy{.prefabName = entry["prefabName"].String(row->prefab_name),
        .stats = *row,
        .level = entry["level"].Int(1),
        .balance_atk = entry["balance_atk"].Float(100),
        .balance_hp = entry["balance_hp"].Float(100)};
    for (const DataReader& wave : entry["waves"].Items()) {
        // The spawn loop runs from 1 to 6, so a wave of 0 or 7 would match none of its passes and
        // the enemy would silently stay away.
        if (wave.Int() < 1 || wave.Int() > StageSetup::WaveCount)
            wave.Fail(fmt::format("is not a wave from 1 to {}", StageSetup::WaveCount));
        enemy.waves.push_back(wave.Int());
    }
    return enemy;
}

StageSetup ReadStage(const DataReader& entry)
{
    AllowKeys(
        entry, {"spawnBoundArray", "roster", "enemy_regen_term", "regen_time", "IsDungeonBoss"});
    // A negative regen_time becomes 0, so a file with -5 gives waves that spawn nothing.
    StageSetup stage{.enemy_regen_term = entry["enemy_regen_term"].Float(0),
        .regen_time = std::max(entry["regen_time"].Int(0), 0),
        .IsDungeonBoss = entry["IsDungeonBoss"].Bool(false)};
    for (const DataReader& area : entry["spawnBoundArray"].Items()) {
        AllowKeys(area, {"center", "size"});
        stage.spawnBoundArray.push_back(
            Rect::FromCenter(area["center"].Vector(), area["size"].Vector({})));
    }
    for (const DataReader& item : entry["roster"].Items())
        if (auto enemy = ReadEnemy(item))
            stage.enemyStatInformationList.push_back(std::move(*enemy));
    return stage;
}

} // namespace

SandboxSetup SandboxSetup::Read(const DataReader& file)
{
    AllowKeys(
        file, {"note", "background", "characters", "commonGrowth", "arti", "adsBuff", "stage"});
    // Row 1 of StageInformation must exist even when the file names a background, because the
    // default is worked out before String is called.
    SandboxSetup setup{
        .background = file["background"].String(DataManager::Require<StageInformation>(1).bg_name),
        .inputs = {ReadArtifacts(file["arti"]), ReadAdsBuffs(file["adsBuff"]),
            ReadCommonGrowth(file["commonGrowth"])},
        .stage = ReadStage(file["stage"])};
    // A skipped hero leaves no gap: if the second of three has no row, the third moves up to the
    // second place.
    for (const DataReader& item : file["characters"].Items())
        if (auto hero = ReadHero(item))
            setup.characters.push_back(std::move(*hero));
    return setup;
}

BigInt SaturatedAmount(const BigInt& amount)
{
    using Limits = std::numeric_limits<int>;
    // Stops at the nearer bound: 3,000,000,000 becomes 2,147,483,647.
    return MathUtility::Clamp(amount, Limits::min(), Limits::max());
}
