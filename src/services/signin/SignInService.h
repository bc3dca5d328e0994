#pragma once

#include <functional>
#include <string>

/// The platform's accounts, which vouch for the player to the backend.
class SignInService {
public:
    using TokenCallback = std::function<void(
        bool isSuccess, const std::string& errorMessage, const std::string& token)>;

    virtual ~SignInService() = default;

    /// Lets the player choose an account and gives its id token.
    virtual void SignIn(TokenCallback onDone) = 0;
    virtual void SignOut(std::function<void(bool isSuccess, const std::string& error)> onDone) = 0;

    /// The game-services route: authenticate, then fetch a code that the backend exchanges.
    virtual void Authenticate(std::function<void(bool isSuccess)> onDone) = 0;
    virtual void RequestAccessCode(std::function<void(const std::string& code)> onDone) = 0;
};
