#pragma once

struct ApplicationOptions;
struct LocalServices;

/// Opens the data folder's services and starts the clock, the backend and the error reporter.
/// Throws when another copy of the game has the folder.
void StartServices(const ApplicationOptions& options);
void StartAds();

/// The running game's stand-ins, for tools and tests.
LocalServices& CurrentServices();
