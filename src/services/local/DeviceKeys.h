#pragma once

#include <filesystem>
#include <string>

/// The two secrets that this device keeps, each in a file that only its owner can read.
class DeviceKeys {
public:
    enum class Key {
        GuestSecret, ///< the only way into the device's guest account
        AccessToken, ///< resumes the account used last
    };

    explicit DeviceKeys(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

    /// Empty when there is none. Throws when there is one that cannot be read.
    std::string Read(Key key) const;
    /// On the disk when it returns, or not changed at all.
    void Write(Key key, const std::string& secret) const;
    void Forget(Key key) const;
    /// Moves the key out of the way, to the first free name of the form guest-unmatched.key,
    /// guest-unmatched-2.key and so on, and returns that name.
    std::string SetAside(Key key) const;
    /// Whether either key is there, readable or not: then this device has had an account.
    bool AnyKept() const;

private:
    std::filesystem::path File(Key key) const;

    std::filesystem::path folder;
};
