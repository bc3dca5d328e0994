/*
 * Checks how player records are turned from stored JSON into live objects and back. Reading fills
 * in what is missing, converts old units, keeps or refuses unknown keys, and throws a JsonError
 * that names the place when a value is malformed or out of range. Writing puts kept unknown fields
 * back unless told to refuse them. Further tests cover which records a save may leave out and how
 * records are registered for a sign-in. Several defaults and limits come from the live account or
 * the loaded tables, so the fixture must be set up before a record is read.
 */
#include "player/records/RecordStorage.h"
#include "player/records/RecordRanges.h"
#include "player/rules/HeroStats.h"
#include "player/rules/OfflineReward.h"
#include "support/FreshPlayer.h"

#include <fstream>
#include <sstream>

namespace {

using Storage = FreshPlayer;

// Reads leniently unless told otherwise: unknown keys are kept, not refused.
template <class Record>
Record Read(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::Keep)
{
    return RecordStorage<Record>::FromJson(Json::Parse(text), unknownKeys);
}

// Returns the message of the failure so that a table of cases can compare texts. Input that is
// accepted gives "no fault", which matches none of the expected places. Only JsonError is caught;
// anything else still fails the test.
template <class Record>
std::string FaultOf(std::string_view text)
{
    try {
        Read<Record>(text);
    } catch (const JsonError& fault) {
        return fault.what();
    }
    return "no fault";
}

// Players' saves look like the sample. If this fails, mend the code and leave the sample alone.
TEST_F(Storage, AKeptSaveIsReadAndWrittenBackUnchanged)
{
    std::stringstream text;
    // The path is relative, so the tests have to be started from the directory that contains
    // tests.
    text << std::ifstream("tests/fixtures/player/stored_records.json").rdbuf();
    const Json sample = Json::Parse(text.str());

    // Starts a new sign-in, which clears the registered records. Without it RegisterData below
    // would throw, as each record can be registered once for each sign-in.
    PlayerData::Instance().Initialize("returning");
    PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record>) {
        const Json& stored = sample.At(RecordStorage<Record>::Name());
        // Strict reading makes the sample complete in one direction: a key in it that the code no
        // longer knows fails here instead of being carried along silently.
        const Record& record = PlayerData::Instance().RegisterData(
            RecordStorage<Record>::FromJson(stored, UnknownKeys::Refuse));
        // The sample's attack speed counts old levels of 0.002: 12 of them come to 3 hundredths.
        Json expected = stored;
        // Only this record is converted on reading. Twelve steps of 0.002 are 0.024, or 2.4
        // hundredths, and are written as 3. The flag marks the level as converted, so that a
        // second load does not convert it again.
        if constexpr (std::is_same_v<Record, PlayerCommonStatLevelInformation>) {
            EXPECT_TRUE(RecordStorage<Record>::IsOutOfDate(stored));
            expected.Set("atk_speed_level", 3);
            expected.Set("atk_speed_in_hundredths", true);
        } else {
            EXPECT_FALSE(RecordStorage<Record>::IsOutOfDate(stored));
        }
        const Json written = RecordStorage<Record>::ToJson(record);
        EXPECT_EQ(written.Dump(1), expected.Dump(1));
        // Holds for the converted record too: what has been written once needs no further
        // conversion.
        EXPECT_FALSE(RecordStorage<Record>::IsOutOfDate(written));
    });
    // A 29-digit amount, far beyond 64 bits, which has to survive digit by digit.
    EXPECT_EQ(wallet.gold, BigInt::Parse("98765432109876543210987654321"));
    EXPECT_EQ(account.GetCurrentPreset()[0], "12");
    EXPECT_EQ(heroes.characterDict.at("12").dice_option_list[0].rarity, E::DiceRarity::D);
}

TEST_F(Storage, MissingKeysKeepTheirDefaults)
{
    // Set before reading, because the default of the figure condition checked below is taken from
    // the live account and not from the stored text.
    account.gold_dungeon_level = 4;
    // Quest keys may be written by name or by number; "10" is read as stage_clear.
    constexpr auto stored =
        R"({"retired": [1], "dailyQuestDict": {"monster_kill": 7, "10": 2}, "bonusBuffExp": 3})";
    auto read = Read<PlayerTrackingInformation>(stored);
    EXPECT_EQ(read.dailyQuestDict.at(E::QuestClearType::monster_kill), 7);
    EXPECT_EQ(read.dailyQuestDict.at(E::QuestClearType::stage_clear), 2);
    // The stored dictionary has two entries, yet the result has nine: quest types that are absent
    // are added with 0, so that play can look them up without a check.
    EXPECT_EQ(read.dailyQuestDict.at(E::QuestClearType::play_min), 0);
    EXPECT_EQ(read.dailyQuestDict.size(), 9u);
    EXPECT_EQ(read.repeatQuestDict.size(), 15u);
    EXPECT_EQ(read.figure_condition_dict.at(E::FigureOpenType::dungeon_gold_clear), 4);
    EXPECT_THROW(Read<PlayerTrackingInformation>(stored, UnknownKeys::Refuse), JsonError);

    // Only hero 5 is stored, with nothing but its id. Hero 3 is there all the same and is not
    // marked as new, and the missing level becomes 1.
    const auto owned = Read<PlayerCharacterInformation>(R"({"characterDict": {"5": {"id": "5"}}})");
    EXPECT_FALSE(owned.characterDict.at("3").isNew);
    EXPECT_EQ(owned.characterDict.at("5").level, 1);
    // This default is computed from a table setting, times 60 to turn minutes into seconds.
    EXPECT_EQ(Read<PlayerInformation>("{}").get_figure_coin_remain_total_seconds,
        Utility::GetGlobalSettingInt("figure_coin_cooltime") * 60);
}

// A newer version may add fields anywhere; going back to this one must not lose them.
TEST_F(Storage, UnknownFieldsAreWrittenBackAsTheyWereRead)
{
    // Reads, writes and checks that each top-level key is still there. Nested fields are not
    // covered by that, so the tests look at them in the returned JSON. The empty type_identity
    // argument is there to carry the record type into the lambda.
    const auto roundTrip = [&]<class Record>(std::type_identity<Record>, std::string_view text) {
        const Json written = RecordStorage<Record>::ToJson(Read<Record>(text));
        const Json stored = Json::Parse(text);
        for (const auto& [key, value] : stored.AsObject())
            EXPECT_TRUE(written.Contains(key)) << key;
        return written;
    };
    using Heroes = PlayerCharacterInformation;
    const Json heroes = roundTrip(std::type_identity<Heroes>(),
        R"({"mood": {"a": [1, "b"]}, "characterDict": {"5": {"id": "5", "aura": 2, "level": 3}}})");
    EXPECT_EQ(heroes.At("mood"), Json::Parse(R"({"a": [1, "b"]})"));
    EXPECT_EQ(heroes.At("characterDict").At("5").At("aura"), 2);
    EXPECT_EQ(heroes.At("characterDict").At("5").At("level"), 3);
    EXPECT_EQ(
        roundTrip(std::type_identity<PlayerWalletInformation>(), R"({"gold": "7", "shells": "12"})")
            .At("shells"),
        "12");
    const Json pieces = roundTrip(std::type_identity<PlayerEquipInformation>(),
        R"({"equipementList": [{"id": "equip_tanker_helmet_normal", "shine": true}, {"id": "equip_tanker_helmet_rare"}]})");
    const Json::Array& list = pieces.At("equipementList").AsArray();
    // An unknown field belongs to its own list element; it must not spread to the next one or be
    // lifted out of the list.
    EXPECT_EQ(list.at(0).At("shine"), true);
    EXPECT_FALSE(list.at(1).Contains("shine"));

    // Keys of an enumeration that a newer version added: play never sees them, a save keeps them.
    using Tracking = PlayerTrackingInformation;
    // Unknown enumeration keys with three differently shaped values: a number, an object and a
    // list where the known entries of that dictionary hold numbers. They can only be kept as raw
    // JSON.
    constexpr auto newerKeys = R"({"dailyQuestDict": {"raid_clear": 4, "monster_kill": 7},
        "adsBuffDict": {"ShieldWall": {"level": 2}}, "figure_condition_dict": {"99": [1]}})";
    const Tracking tracking = Read<Tracking>(newerKeys);
    EXPECT_EQ(tracking.dailyQuestDict.at(E::QuestClearType::monster_kill), 7);
    // Still nine, the size without the unknown key, so code that walks the dictionary does not
    // meet it.
    EXPECT_EQ(tracking.dailyQuestDict.size(), 9u);
    const Json kept = RecordStorage<Tracking>::ToJson(tracking);
    EXPECT_EQ(kept.At("dailyQuestDict").At("raid_clear"), 4);
    EXPECT_EQ(kept.At("adsBuffDict").At("ShieldWall"), Json::Parse(R"({"level": 2})"));
    EXPECT_EQ(kept.At("figure_condition_dict").At("99"), Json::Parse("[1]"));
    // A second round trip changes nothing, so repeated loading and saving neither loses nor
    // doubles the kept keys.
    EXPECT_EQ(RecordStorage<Tracking>::ToJson(RecordStorage<Tracking>::FromJson(kept)), kept);
    EXPECT_THROW(Read<Tracking>(newerKeys, UnknownKeys::Refuse), JsonError);
    // Writing with Refuse leaves the kept keys out, which is why a strict reader accepts the
    // result although it refuses the text they came from.
    EXPECT_NO_THROW(RecordStorage<Tracking>::FromJson(
        RecordStorage<Tracking>::ToJson(tracking, UnknownKeys::Refuse), UnknownKeys::Refuse));
    // An entry under a known key is read as strictly as before.
    EXPECT_THROW(
        Read<Tracking>(R"({"dailyQuestDict": {"raid_clear": 4, "monster_kill": "7"}})"), JsonError);

    // What the game writes itself is what a strict reader takes.
    const auto strict = RecordStorage<Heroes>::ToJson(
        Read<Heroes>(R"({"mood": 1, "characterDict": {"5": {"id": "5", "aura": 2}}})"),
        UnknownKeys::Refuse);
    EXPECT_NO_THROW(RecordStorage<Heroes>::FromJson(strict, UnknownKeys::Refuse));
}

TEST_F(Storage, AnUnreadableRecordFailsAndSaysWhere)
{
    using Wallet = PlayerWalletInformation;
    using CommonStat = PlayerCommonStatLevelInformation;
    // Each pair holds the message received and the beginning it must have. A value that cannot be
    // read puts its path before the colon, as in boxDict/a; one that is readable but not allowed
    // is named after the colon with its value. The mileage case is 2 to the power of 32, which
    // would wrap to 0 in 32 bits. Several cases lie just past a limit, such as attendance 8 above
    // 7 or play_min -3 below -2, the lowest claimed mark.
    const std::pair<std::string, std::string> faults[] = {
        {FaultOf<Wallet>(R"({"gold": ""})"), "PlayerWalletInformation/gold:"},
        {FaultOf<Wallet>(R"({"dia": null})"), "PlayerWalletInformation/dia:"},
        {FaultOf<Wallet>(R"({"mileage": 4294967296})"), "PlayerWalletInformation/mileage:"},
        {FaultOf<Wallet>(R"({"boxDict": {"a": "1"}})"), "PlayerWalletInformation/boxDict/a:"},
        {FaultOf<Wallet>("[]"), "PlayerWalletInformation:"},
        {FaultOf<PlayerInformation>(R"({"lastLogoutTime": "soon"})"),
            "PlayerInformation/lastLogoutTime:"},
        {FaultOf<PlayerInformation>(R"({"last_preset_index": 9})"), "PlayerInformation:"},
        {FaultOf<PlayerArtiInformation>(R"({"artiDict": {"a": {"rarity": 9}}})"),
            "PlayerArtiInformation/artiDict/a/rarity:"},
        // Values of the right type that are out of range, or name what the tables do not know.
        {FaultOf<Wallet>(R"({"gold": "-1"})"), "PlayerWalletInformation: gold is -1, below 0"},
        {FaultOf<Wallet>(R"({"dia": "-99999999999999999999999"})"),
            "PlayerWalletInformation: dia is -99999999999999999999999"},
        {FaultOf<Wallet>(R"({"gacha_arti_ticket": -2})"),
            "PlayerWalletInformation: gacha_arti_ticket is -2"},
        {FaultOf<Wallet>(R"({"characterPieceDict": {"3": -1}})"),
            "PlayerWalletInformation: characterPieceDict/3 is -1"},
        {FaultOf<PlayerInformation>(R"({"playable_stage": 100000})"),
            "PlayerInformation: playable_stage names \"100000\""},
        {FaultOf<PlayerInformation>(R"({"playing_stage": -5})"),
            "PlayerInformation: playing_stage names \"-5\""},
        {FaultOf<PlayerInformation>(R"({"account_level": -1})"),
            "PlayerInformation: account_level is -1"},
        {FaultOf<PlayerInformation>(R"({"guide_quest_level": 0})"),
            "PlayerInformation: guide_quest_level names \"0\""},
        {FaultOf<PlayerInformation>(R"({"portrait_character_index": "99"})"),
            "PlayerInformation: portrait_character_index names \"99\""},
        {FaultOf<PlayerInformation>(R"({"presetDict": {"2": ["", "99"]}})"),
            "PlayerInformation: presetDict/2 names \"99\""},
        {FaultOf<PlayerCharacterInformation>(R"({"characterDict": {"99": {"id": "99"}}})"),
            "PlayerCharacterInformation: characterDict/99 names \"99\""},
        {FaultOf<PlayerCharacterInformation>(R"({"characterDict": {"5": {"id": "4"}}})"),
            "PlayerCharacterInformation: characterDict/5/id is \"4\""},
        {FaultOf<PlayerCharacterInformation>(
             R"({"characterDict": {"5": {"id": "5", "level": 501}}})"),
            "PlayerCharacterInformation: characterDict/5/level is 501"},
        {FaultOf<PlayerEquipInformation>(R"({"equipementList": [{"id": "nothing"}]})"),
            "PlayerEquipInformation: equipementList/0/id names \"nothing\""},
        {FaultOf<PlayerArtiInformation>(R"({"artiDict": {"nothing": {}}})"),
            "PlayerArtiInformation: artiDict/nothing names \"nothing\""},
        // Every number has its range, levels that of their table.
        {FaultOf<CommonStat>(R"({"atk_level": -3})"),
            "PlayerCommonStatLevelInformation: atk_level is -3, below 0"},
        {FaultOf<CommonStat>(R"({"hp_level": 2147483647})"),
            "PlayerCommonStatLevelInformation: hp_level is 2147483647, above"},
        {FaultOf<CommonStat>(R"({"atk_speed_level": -1000000})"),
            "PlayerCommonStatLevelInformation: atk_speed_level is -1000000"},
        {FaultOf<PlayerInformation>(R"({"gold_dungeon_level": -5})"),
            "PlayerInformation: gold_dungeon_level is -5, below 1"},
        {FaultOf<PlayerInformation>(R"({"arti_dungeon_level": 2147483647})"),
            "PlayerInformation: arti_dungeon_level is 2147483647, above"},
        {FaultOf<PlayerInformation>(R"({"offline_kill_by_minute": 3000000})"),
            "PlayerInformation: offline_kill_by_minute is 3000000, above 700"},
        {FaultOf<PlayerInformation>(R"({"attendance_count": 8})"),
            "PlayerInformation: attendance_count is 8, above 7"},
        {FaultOf<PlayerInformation>(R"({"daily_attendance_reward_dict": {"0": true}})"),
            "PlayerInformation: daily_attendance_reward_dict/0 is 0, below 1"},
        {FaultOf<PlayerInformation>(R"({"get_figure_coin_remain_total_seconds": -60})"),
            "PlayerInformation: get_figure_coin_remain_total_seconds is -60"},
        {FaultOf<PlayerInformation>(R"({"figure_list": [{"index": "1", "effect_value": 1e30}]})"),
            "PlayerInformation: figure_list/0/effect_value is 1e+30, above"},
        {FaultOf<PlayerCharacterInformation>(
             R"({"characterDict": {"3": {"id": "3", "grade": 99}}})"),
            "PlayerCharacterInformation: characterDict/3/grade is 99, above"},
        {FaultOf<PlayerCharacterInformation>(
             R"({"characterDict": {"3": {"id": "3", "break_level": -1}}})"),
            "PlayerCharacterInformation: characterDict/3/break_level is -1, below 1"},
        {FaultOf<PlayerCharacterInformation>(R"({"characterDict": {"3": {"id": "3",
             "dice_option_list": [{"stat_value": -4}]}}})"),
            "PlayerCharacterInformation: characterDict/3/dice_option_list/0/stat_value is -4"},
        {FaultOf<PlayerSummonInformation>(R"({"hero_summon_level": -4})"),
            "PlayerSummonInformation: hero_summon_level is -4, below 1"},
        {FaultOf<PlayerSummonInformation>(
             R"({"gain_pick_up_summon_reward_exp_dict": {"a": [5, -1]}})"),
            "PlayerSummonInformation: gain_pick_up_summon_reward_exp_dict/a/1 is -1"},
        {FaultOf<PlayerTrackingInformation>(
             R"({"adsBuffDict": {"BossDamage": {"remainTimeSeconds": -1}}})"),
            "PlayerTrackingInformation: adsBuffDict/BossDamage/remainTimeSeconds is -1"},
        {FaultOf<PlayerTrackingInformation>(R"({"dailyQuestDict": {"play_min": -3}})"),
            "PlayerTrackingInformation: dailyQuestDict/play_min is -3, below -2"},
    };
    // Only the beginning is compared. Limits that come from the tables are left out after "above",
    // so a change of tables does not break these cases.
    for (const auto& [fault, place] : faults)
        EXPECT_TRUE(fault.starts_with(place)) << fault;
}

// Loads the largest values the range checks accept and then plays with them, so that a limit
// raised too far shows up as a negative or wrapped result. Doubled braces in the texts are literal
// ones for fmt; single pairs take the values.
TEST_F(Storage, NumbersAtTheEndsOfTheirRangesLoadAndPlayWithoutWrappingRound)
{
    using namespace RecordRanges;
    using enum E::StatType;
    // The limits are asked for and not written out, so the test stays at the edge when the tables
    // grow.
    statLevels = Read<PlayerCommonStatLevelInformation>(fmt::format(
        R"({{"atk_level": {}, "atk_speed_level": {}, "def_level": {}, "hp_level": {},
            "crit_chance_level": {}, "crit_dmg_level": {}, "atk_range_level": {}}})",
        TopCommonStatLevel<atk>(), TopCommonStatLevel<atk_speed>(), TopCommonStatLevel<def>(),
        TopCommonStatLevel<hp>(), TopCommonStatLevel<crit_chance>(), TopCommonStatLevel<crit_dmg>(),
        TopCommonStatLevel<atk_range>()));
    heroes = Read<PlayerCharacterInformation>(fmt::format(
        R"({{"characterDict": {{"3": {{"id": "3", "amount": {}, "grade": {}, "level": {},
            "break_level": {}}}}}}})",
        Most, TopStar(), TopHeroLevel(), TopBreakLevel()));
    account = Read<PlayerInformation>(fmt::format(
        R"({{"account_level": {}, "account_exp": {}, "offline_kill_by_minute": {},
            "gold_dungeon_level": {}, "new_attendance_count": {}}})",
        Most, TopAccountExp(), PlayerInformation::MostKillsAMinute,
        TopDungeonLevel<E::DungeonType::Gold>(), Most));
    // The low ends: -2 is the smallest quest count allowed, and the seconds are the smallest
    // 32-bit integer, which cannot be negated or lowered without overflow.
    tracking = Read<PlayerTrackingInformation>(
        R"({"dailyQuestDict": {"play_min": -2}, "draco_package_remain_seconds": -2147483648})");

    const BigInt power = HeroStats::Of("3").CombatPower();
    EXPECT_GT(power, BigInt());
    EXPECT_LT(power, BigInt(Most));
    // Adds the largest amount to a hero that already has it. The sum has to stop at Most and not
    // run past it.
    heroes.GetCharacter("3", static_cast<int>(Most));
    EXPECT_EQ(heroes.characterDict.at("3").amount, Most);
    // One more point at the top level with full experience may neither raise the level nor turn
    // the experience negative.
    account.GetAccountExp(1);
    EXPECT_EQ(account.account_level, Most);
    EXPECT_GE(account.account_exp, 0);
    // The longest offline time with the highest kill rate gives the largest products; one that
    // wrapped could come out at zero or below.
    for (const S::ItemStruct& item : OfflineReward::Simulate(OfflineReward::MaxMinutes))
        EXPECT_GT(item.amount, BigInt()) << item.value;
}

// Equals may answer no for equal contents but must not miss a change, since a record judged equal
// is left out of the save. A copy of an untouched record is therefore found equal for the stat
// levels only, and the other records are written even when nothing changed.
TEST_F(Storage, OnlyUnchangedStatLevelsAreLeftOutOfASave)
{
    std::vector<std::string_view> leftOut;
    PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record>) {
        const Record& live = *PlayerData::Instance().GetData<Record>();
        EXPECT_TRUE(RecordStorage<Record>::Equals(live, live));
        if (RecordStorage<Record>::Equals(Record(live), live))
            leftOut.push_back(RecordStorage<Record>::Name());
    });
    EXPECT_EQ(leftOut, std::vector<std::string_view>{"PlayerCommonStatLevelInformation"});

    // Goes through each stat type, so one that is added later but forgotten in the comparison
    // fails here instead of being lost from saves. The copy is taken anew in each round because
    // the levels set in earlier rounds stay.
    for (const E::StatType stat : E::Values<E::StatType>()) {
        const auto kept = statLevels;
        EXPECT_EQ(statLevels.GetLevelByType(stat), 0);
        statLevels.SetLevelByType(stat, 1);
        EXPECT_FALSE(RecordStorage<PlayerCommonStatLevelInformation>::Equals(kept, statLevels));
    }
}

// A second registration is refused and leaves the first record as it was, here with 5 dia, so a
// late load cannot overwrite live progress.
TEST_F(Storage, RecordsAreRegisteredOnceForEachSignIn)
{
    wallet.dia = 5;
    EXPECT_THROW(PlayerData::Instance().RegisterData(PlayerWalletInformation{}), std::logic_error);
    EXPECT_EQ(PlayerUtil::GetPlayerWallet().dia, 5);

    // A new sign-in drops the records of the one before. Until new ones are registered, GetData
    // answers with null while GetPlayerWallet throws, so a caller that may run before loading has
    // to ask IsLoaded or use GetData.
    PlayerData::Instance().Initialize("another");
    EXPECT_FALSE(PlayerUtil::IsLoaded());
    EXPECT_EQ(PlayerData::Instance().GetData<PlayerWalletInformation>(), nullptr);
    EXPECT_THROW(PlayerUtil::GetPlayerWallet(), std::logic_error);
}

} // namespace
