#pragma once

#include "services/Prompt.h"
#include "services/signin/SignInService.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

/// Stands in for the platform's accounts with a few named identities that anyone at this computer
/// may choose. They keep accounts apart; they protect nothing, so there is no password.
class LocalIdentity final : public SignInService {
public:
    static constexpr std::array<std::string_view, 4> Names{"Aster", "Bramble", "Cinder", "Dusk"};

    static std::string TokenOf(std::string_view name);
    static bool IsToken(std::string_view token);

    void SignIn(TokenCallback onDone) override;
    void SignOut(std::function<void(bool, const std::string&)> onDone) override;
    void Authenticate(std::function<void(bool)> onDone) override;
    void RequestAccessCode(std::function<void(const std::string&)> onDone) override;

    /// Answered with one of `Names`.
    Prompt<std::monostate, std::optional<std::string>> chooser;

private:
    std::string currentToken;
};
