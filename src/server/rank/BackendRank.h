#pragma once

#include "core/types/S.h"
#include "services/backend/BackendTypes.h"

#include <optional>

class BackendManager;

/// The stage leaderboard of the player's server, and the payment leaderboard.
class BackendRank {
public:
    static constexpr int TopCount = 100;

    explicit BackendRank(BackendManager& manager);

    /// Picks the stage leaderboard by the player's server code.
    void Initialize();
    // Both queue the player's row as it is now.
    void RankInsert();
    void PaymentRankInsert();
    /// The top rows, without those that do not parse. After a failure, none.
    std::optional<std::vector<S::RankingStruct>> RankGet();
    /// All zero when the player has no row or it cannot be read.
    S::RankingStruct GetMyRank();

    /// Reads "name|portrait|stage|star-ups|level|heroes|their grades|their levels".
    static std::optional<S::RankingStruct> ParseRow(int rank, std::string_view extraData);

private:
    void SelectServer(std::size_t position);
    void Submit(const Leaderboard& board, TableRow columns);

    BackendManager& manager;
    Leaderboard stageBoard;
};
