#pragma once

#include <filesystem>
#include <string_view>

struct BenchmarkOptions {
    /// Moments in place of hours: it shows that the measures work, and its figures mean little.
    bool quick = false;
    /// The drawn battle's memory after ten minutes as well as after two.
    bool longBattle = false;
    /// Rounds of the drawn battle in place of its own count, when above zero.
    int battleRounds = 0;
    /// A script that leaves the player in a crowded battle.
    std::filesystem::path save = "tests/fixtures/benchmark/crowded_battle.play";
    /// A script that reaches every screen.
    std::filesystem::path gallery = "tests/play/gallery.play";
};

// Each measure prints its rows of the table, and throws when it could not be taken. It expects a
// process of its own, with nothing loaded yet.

void MeasureHour(const BenchmarkOptions& options);
void MeasureTwelveHours(const BenchmarkOptions& options);
/// Rewrites the save's attack level to the highest that still leaves a crowd on the field.
void RetuneSave(const BenchmarkOptions& options);

void MeasureEvent(const BenchmarkOptions& options);
/// The same with the software driver filling pixels, as for players without a graphics card.
void MeasureEventPixels(const BenchmarkOptions& options);
void MeasureCrowds(const BenchmarkOptions& options);
void MeasureScreens(const BenchmarkOptions& options);

/// The start, and the title, of the players' program beside a bare window and another game.
void MeasureStart(const BenchmarkOptions& options);
/// The battle drawn in a real window, beside the anchor's scene.
void MeasureDrawnBattle(const BenchmarkOptions& options);
/// The menu's screens opened over the drawn battle, each for the first time.
void MeasureFirstOpenings(const BenchmarkOptions& options);
void MeasureMinimised(const BenchmarkOptions& options);
void MeasurePowerSaving(const BenchmarkOptions& options);
