/*
 * Keeps each secret as a small text file in the data folder. Write goes through a draft that is
 * renamed into place, so that Read finds the old secret or the new one but never half of one. A
 * key that is there but unreadable is an error for Read, while AnyKept still counts it.
 */
#include "services/local/DeviceKeys.h"

#include "services/local/Database.h"
#include "services/local/Secrets.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

std::string DeviceKeys::Read(Key key) const
{
    if (!std::filesystem::exists(File(key)))
        return {};
    std::string secret;
    // A mangled guest key would otherwise pass for a new guest's.
    if (!(std::ifstream(File(key)) >> secret) || !Secrets::LooksLikeToken(secret))
        throw StorageError(StorageFault::Damaged, File(key).string() + " cannot be read");
    return secret;
}

void DeviceKeys::Write(Key key, const std::string& secret) const
{
    const std::string draft = File(key).string() + ".new";
    // A draft left by a crash would make O_EXCL fail.
    std::filesystem::remove(draft);
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The contents must be on the disk before the rename, or a power cut could leave the key's
    // name on an empty file.
    const bool written = file >= 0 &&
        write(file, secret.data(), secret.size()) == std::ssize(secret) && fsync(file) == 0;
    if (file >= 0)
        close(file);
    if (!written)
        throw StorageError(StorageFault::Unwritable, draft + " cannot be written");
    std::filesystem::rename(draft, File(key));

    // The new name must outlast a power cut too.
    if (const int parent = open(folder.c_str(), O_RDONLY | O_CLOEXEC); parent >= 0) {
        fsync(parent);
        close(parent);
    }
}

void DeviceKeys::Forget(Key key) const
{
    // Removing a key that is not there is no error.
    std::filesystem::remove(File(key));
}

std::string DeviceKeys::SetAside(Key key) const
{
    const std::string stem = File(key).stem().string() + "-unmatched";
    std::filesystem::path kept = folder / (stem + ".key");
    // With guest-unmatched.key and guest-unmatched-2.key taken, the loop stops at number 3, so no
    // earlier key is overwritten.
    for (int number = 2; std::filesystem::exists(kept); ++number)
        kept = folder / fmt::format("{}-{}.key", stem, number);
    std::filesystem::rename(File(key), kept);
    return kept.filename().string();
}

bool DeviceKeys::AnyKept() const
{
    std::error_code unknown;
    return std::filesystem::exists(File(Key::GuestSecret), unknown) ||
        std::filesystem::exists(File(Key::AccessToken), unknown);
}

std::filesystem::path DeviceKeys::File(Key key) const
{
    return folder / (key == Key::GuestSecret ? "guest.key" : "token.key");
}
