/*
 * Makes random tokens and two kinds of hash with libsodium. Tokens and digests share one size and
 * one hex conversion, so either has the shape that the token check accepts. The functions that
 * draw random bytes or hash start the library themselves, so callers need no setup call.
 */
#include "services/local/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Secrets {
namespace {

using Bytes = std::array<unsigned char, crypto_generichash_BYTES>;

// The smallest Argon2id cost in common guidance; about 30 ms, paid only by a custom sign-in.
constexpr unsigned PasswordPasses = 2;
constexpr std::size_t PasswordMemory = std::size_t{19} * 1024 * 1024;

void StartSodium()
{
    // sodium_init returns 1 when the library already runs, so repeated calls do no harm.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
}

std::string ToHex(const Bytes& bytes)
{
    // Two digits a byte and the closing null: 32 bytes need 65 characters.
    std::array<char, sizeof(Bytes) * 2 + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

} // namespace

std::string NewToken()
{
    StartSodium();
    Bytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

bool LooksLikeToken(std::string_view text)
{
    return text.size() == sizeof(Bytes) * 2 &&
        text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string Digest(std::string_view text)
{
    StartSodium();
    Bytes bytes{};
    crypto_generichash(bytes.data(), bytes.size(),
        reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    return ToHex(bytes);
}

std::string HashPassword(std::string_view password)
{
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(
            hash.data(), password.data(), password.size(), PasswordPasses, PasswordMemory) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    // The text ends at the first null and carries its own salt and cost, so checking needs nothing
    // else.
    return hash.data();
}

bool MatchesPassword(const std::string& hash, std::string_view password)
{
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace Secrets
