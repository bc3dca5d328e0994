#pragma once

#include "data/Tables.h"

#include <fmt/format.h>

#include <set>

/// Checks the loaded tables against each other and against what the rules take for granted, since
/// many faults would otherwise be silent: a reward that vanishes, a quest that nobody can finish.
class TableValidator {
public:
    /// Every fault found, each naming its chart, row and column.
    static std::vector<std::string> Validate();

    /// Whether granting this item changes the player's records.
    static bool IsGrantable(const ItemInformation& item);

private:
    /// The row under examination.
    struct Place {
        E::Chart chart;
        std::string_view index;

        template <class Row>
        Place(const Row& row) : chart(Row::chart), index(row.index)
        {
        }
        Place(E::Chart chart, std::string_view index) : chart(chart), index(index) {}
    };

    template <class Row>
    static std::span<const Row> Rows()
    {
        return DataManager::GetDataEnumerable<Row>();
    }

    /// Records the fault unless the condition holds, and answers the condition.
    bool Expect(bool holds, Place place, std::string_view column, std::string_view fault);
    void Positive(Place place, std::string_view column, bool isPositive);
    void Length(Place place, std::string_view column, std::size_t length, std::size_t wanted);
    void Text(Place place, std::string_view column, const std::string& id);
    void Reward(Place place, std::string_view column, const std::string& id, const BigInt& amount);

    template <class Amount>
    void Rewards(Place place, std::string_view column, const std::vector<std::string>& ids,
        const std::vector<Amount>& amounts)
    {
        Expect(!ids.empty() && ids.size() == amounts.size(), place, column,
            "there must be items, and one amount for each");
        for (std::size_t i = 0; i < std::min(ids.size(), amounts.size()); ++i)
            Reward(place, column, ids[i], amounts[i]);
    }

    /// The row of another table that a cell names, or null after recording the fault.
    template <class Target>
    const Target* Refers(Place place, std::string_view column, const RowKey& key)
    {
        const auto* target = DataManager::GetData<Target>(key);
        if (!target)
            Expect(false, place, column,
                fmt::format("{} has no row \"{}\"", E::ToString(Target::chart), key.Text()));
        return target;
    }

    /// A row that the code asks for by name.
    template <class Row>
    const Row* Needs(const RowKey& key)
    {
        const auto* row = DataManager::GetData<Row>(key);
        Expect(row != nullptr, {Row::chart, key.Text()}, "index", "the row is missing");
        return row;
    }

    /// The keys must count up from `first` without a gap.
    template <class Row>
    void Levels(int first = 1)
    {
        Needs<Row>(first);
        for (const Row& row : Rows<Row>()) {
            if (!Expect(row.index == std::to_string(first), row, "index",
                    fmt::format("expected level {} here", first)))
                return;
            ++first;
        }
    }

    // TableValidator.cpp
    void CheckTexts();
    void CheckSettings();
    std::optional<std::vector<int>> IntsSetting(std::string_view key);
    int PositiveSetting(std::string_view key);
    // BattleChecks.cpp
    void CheckEnemies();
    void CheckStages();
    void CheckStageRewards();
    void CheckDungeons();
    void CheckRankingBands();
    void CheckBoss(Place place, std::string_view column, const std::string& id);
    void CheckBalance(Place place, std::string_view column, const std::vector<int>& balance);
    // GrowthChecks.cpp
    void CheckHeroes();
    void CheckHeroGrowth();
    void CheckCommonStats();
    void CheckAccountGrowth();
    void CheckEquipment();
    void CheckArtifacts();
    void CheckDice();
    void CheckFigures();
    // ItemChecks.cpp
    void CheckItems();
    void CheckSummons();
    void CheckBanners();
    void CheckBoxes();
    void CheckAdvertisementBoxes();
    void CheckShop();
    void CheckWeights(Place place, const BaseProbability& weights, bool mustFill,
        const std::set<E::Rarity>& available);
    // QuestChecks.cpp
    void CheckQuests();
    void CheckGuide();
    void CheckCalendars();

    std::vector<std::string> faults;
};
