#include "support/FreshPlayer.h"

#include <fstream>
#include <sstream>

namespace {

using Storage = FreshPlayer;

template <class Record>
Record Read(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::Ignore)
{
    return RecordStorage<Record>::FromJson(Json::Parse(text), unknownKeys);
}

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
    text << std::ifstream("tests/fixtures/player/stored_records.json").rdbuf();
    const Json sample = Json::Parse(text.str());

    PlayerData::Instance().Initialize("returning");
    PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record>) {
        const Json& stored = sample.At(RecordStorage<Record>::Name());
        const Record& record = PlayerData::Instance().RegisterData(
            RecordStorage<Record>::FromJson(stored, UnknownKeys::Refuse));
        EXPECT_EQ(RecordStorage<Record>::ToJson(record).Dump(1), stored.Dump(1));
    });
    EXPECT_EQ(wallet.gold, BigInt::Parse("98765432109876543210987654321"));
    EXPECT_EQ(account.GetCurrentPreset()[0], "12");
    EXPECT_EQ(heroes.characterDict.at("12").dice_option_list[0].rarity, E::DiceRarity::D);
}

TEST_F(Storage, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored)
{
    account.gold_dungeon_level = 4;
    constexpr auto stored =
        R"({"retired": [1], "dailyQuestDict": {"monster_kill": 7, "10": 2}, "bonusBuffExp": 3})";
    auto read = Read<PlayerTrackingInformation>(stored);
    EXPECT_EQ(read.dailyQuestDict.at(E::QuestClearType::monster_kill), 7);
    EXPECT_EQ(read.dailyQuestDict.at(E::QuestClearType::stage_clear), 2);
    EXPECT_EQ(read.dailyQuestDict.at(E::QuestClearType::play_min), 0);
    EXPECT_EQ(read.dailyQuestDict.size(), 9u);
    EXPECT_EQ(read.repeatQuestDict.size(), 15u);
    EXPECT_EQ(read.figure_condition_dict.at(E::FigureOpenType::dungeon_gold_clear), 4);
    EXPECT_THROW(Read<PlayerTrackingInformation>(stored, UnknownKeys::Refuse), JsonError);

    const auto owned = Read<PlayerCharacterInformation>(R"({"characterDict": {"5": {"id": "5"}}})");
    EXPECT_FALSE(owned.characterDict.at("3").isNew);
    EXPECT_EQ(owned.characterDict.at("5").level, 1);
    EXPECT_EQ(Read<PlayerInformation>("{}").get_figure_coin_remain_total_seconds,
        Utility::GetGlobalSettingInt("figure_coin_cooltime") * 60);
}

TEST_F(Storage, AnUnreadableRecordFailsAndSaysWhere)
{
    using Wallet = PlayerWalletInformation;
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
    };
    for (const auto& [fault, place] : faults)
        EXPECT_TRUE(fault.starts_with(place)) << fault;
}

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

    for (const E::StatType stat : E::Values<E::StatType>()) {
        const auto kept = statLevels;
        EXPECT_EQ(statLevels.GetLevelByType(stat), 0);
        statLevels.SetLevelByType(stat, 1);
        EXPECT_FALSE(RecordStorage<PlayerCommonStatLevelInformation>::Equals(kept, statLevels));
    }
}

TEST_F(Storage, RecordsAreRegisteredOnceForEachSignIn)
{
    wallet.dia = 5;
    EXPECT_THROW(PlayerData::Instance().RegisterData(PlayerWalletInformation{}), std::logic_error);
    EXPECT_EQ(PlayerUtil::GetPlayerWallet().dia, 5);

    PlayerData::Instance().Initialize("another");
    EXPECT_FALSE(PlayerUtil::IsLoaded());
    EXPECT_EQ(PlayerData::Instance().GetData<PlayerWalletInformation>(), nullptr);
    EXPECT_THROW(PlayerUtil::GetPlayerWallet(), std::logic_error);
}

} // namespace
