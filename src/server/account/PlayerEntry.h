#pragma once

class BackendManager;

namespace PlayerEntry {

/// Readies the signed-in account for play: loads its records, names a new player, starts the
/// play-time count, fetches the mail and sends the ranking rows. False when the records could not
/// be loaded; the error is raised already.
bool Prepare(BackendManager& manager);

} // namespace PlayerEntry
