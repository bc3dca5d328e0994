#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Tokens and hashes for the embedded backend.
namespace Secrets {

/// 256 unguessable bits, in hexadecimal.
std::string NewToken();
bool LooksLikeToken(std::string_view text);
/// A fast hash in hexadecimal: right for tokens and file contents, wrong for passwords.
std::string Digest(std::string_view text);
/// Salted and deliberately slow.
std::string HashPassword(std::string_view password);
bool MatchesPassword(const std::string& hash, std::string_view password);

} // namespace Secrets
