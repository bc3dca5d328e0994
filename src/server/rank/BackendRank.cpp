/*
 * Sends the player's rows to the stage and payment leaderboards and reads the stage board back.
 * The details shown beside a rank travel in one text column, written by `ProfileOfPlayer` and read
 * by `ParseRow`, so a change of format has to be made in both and in `Field`. `stageBoard` decides
 * which server's board is written and read, so `Initialize` has to run after the records are
 * loaded and before the first row is sent.
 */
#include "server/rank/BackendRank.h"

#include "core/util/ExtensionContainer.h"
#include "engine/base/Parse.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "server/save/BackendData.h"
#include "services/backend/BackendClient.h"

namespace {

// Position links these codes, the tables below and the leaderboard ids in the settings: code "2"
// is position 1 and so `RankingInformation2`.
constexpr std::array ServerCodes{"1", "2", "3"};
constexpr std::array StageTables{
    "RankingInformation", "RankingInformation2", "RankingInformation3"};
constexpr const char* StageColumn = "playable_stage";
constexpr const char* ProfileColumn = "extraData";
constexpr int RankedPreset = 1;

// The order of the fields in the text. `FieldCount` comes last and is therefore 8, the number of
// fields that `ParseRow` demands.
enum Field { Nickname, Portrait, Stage, StarUps, Level, Heroes, Grades, Levels, FieldCount };

std::string ProfileOfPlayer()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    // `at` throws when the record has no such preset, so the records have to be loaded by now.
    const PlayerInformation::Preset& party = player.presetDict.at(RankedPreset);
    std::vector<int> grades;
    std::vector<int> levels;
    for (const std::string& id : party) {
        const auto* hero = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(id);
        // A hero without a record still gets a 0, because `ParseRow` rejects lists of unequal
        // length. For "h1,h2" with no record of h2, the grades may read "3,0" and the levels
        // "20,0".
        grades.push_back(hero ? hero->grade : 0);
        levels.push_back(hero ? hero->level : 0);
    }
    const int starUps =
        PlayerUtil::GetPlayerTracking().guideQuestDict[E::QuestClearType::char_star_up_accum];
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", player.nick_name, player.portrait_character_index,
        player.playable_stage, starUps, player.account_level, fmt::join(party, ","),
        fmt::join(grades, ","), fmt::join(levels, ","));
}

std::optional<S::RankingStruct> ParseEntry(RankEntry entry)
{
    return BackendRank::ParseRow(entry.rank, entry.columns[ProfileColumn]);
}

} // namespace

BackendRank::BackendRank(BackendManager& manager) : manager(manager)
{
    // Gives `stageBoard` a usable value before any record is loaded.
    SelectServer(0);
}

void BackendRank::SelectServer(std::size_t position)
{
    stageBoard = {manager.services.settings.stageLeaderboards.at(position),
        StageTables.at(position), StageColumn};
}

void BackendRank::Initialize()
{
    // A code that matches none of the three leaves the board as it was.
    for (std::size_t position = 0; position < ServerCodes.size(); ++position)
        if (PlayerUtil::GetPlayerInformation().server_code == ServerCodes.at(position))
            SelectServer(position);
}

void BackendRank::RankInsert()
{
    const int stage = PlayerUtil::GetPlayerInformation().playable_stage;
    Submit(stageBoard, {{StageColumn, std::to_string(stage)}, {ProfileColumn, ProfileOfPlayer()}});
}

void BackendRank::PaymentRankInsert()
{
    const PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    std::string products;
    for (const std::string& product : wallet.paid_product)
        products += product + "|";
    // Each product ends in a bar and the stage brings its own: products a and b at stage 12 give
    // "a|b||12", and no products give "|12".
    products += fmt::format("|{}", PlayerUtil::GetPlayerInformation().playable_stage);
    Submit({manager.services.settings.paymentLeaderboard, "PaymentRanking", "paid_money"},
        {{"paid_money", std::to_string(wallet.paid_money)}, {"paid_product", products}});
}

void BackendRank::Submit(const Leaderboard& board, TableRow columns)
{
    // Whatever broke the save, such as a full disk, would only refuse each row again.
    if (manager.Data().HasLastSaveFailed())
        return;
    manager.services.backend.Send(
        [this](const BackendResult& result) {
            if (!result.IsSuccess())
                manager.Error().Fail("Updating the ranking", result);
        },
        &Backend::UpdateScore, board, std::move(columns));
}

std::optional<std::vector<S::RankingStruct>> BackendRank::RankGet()
{
    const auto entries = manager.services.backend.Call(&Backend::GetRankList, stageBoard, TopCount);
    if (!entries.IsSuccess()) {
        manager.Error().Fail("Fetching the ranking", entries);
        return std::nullopt;
    }
    std::vector<S::RankingStruct> rows;
    // The rank comes from the entry and not from the position in the list, so skipping an
    // unreadable row leaves the other ranks right.
    for (const RankEntry& entry : entries.value)
        if (auto row = ParseEntry(entry))
            rows.push_back(std::move(*row));
    return rows;
}

S::RankingStruct BackendRank::GetMyRank()
{
    const auto entry = manager.services.backend.Call(&Backend::GetMyRank, stageBoard);
    // Raises no error, unlike `RankGet`; an entry that does not parse becomes the zero row.
    return ParseEntry(entry.value).value_or(S::RankingStruct{});
}

std::optional<S::RankingStruct> BackendRank::ParseRow(int rank, std::string_view extraData)
{
    const std::vector<std::string> fields = Split(extraData, '|');
    if (fields.size() != FieldCount)
        return std::nullopt;
    // Text in a number field throws `invalid_argument`. Turned into an empty result here, it costs
    // one row and not the whole list.
    try {
        S::RankingStruct row{rank, fields[Nickname], fields[Portrait], ParseInt(fields[Stage]),
            ParseInt(fields[StarUps]), ParseInt(fields[Level]), Split(fields[Heroes], ','),
            ExtensionContainer::ParseArrayInt(fields[Grades]),
            ExtensionContainer::ParseArrayInt(fields[Levels])};
        // Hero, grade and level share an index, so the three lists must be equally long before a
        // caller can walk them together.
        const std::size_t slots = row.preset_character_index_array.size();
        if (row.preset_character_grade_array.size() != slots ||
            row.preset_character_level_array.size() != slots)
            return std::nullopt;
        return row;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}
