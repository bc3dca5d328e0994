/*
 * Signs in by asking the chooser for a name and turning it into a token with a fixed prefix. The
 * token is kept until sign-out and also serves as the access code, which is therefore empty before
 * a sign-in.
 */
#include "services/signin/LocalIdentity.h"

#include <algorithm>

std::string LocalIdentity::TokenOf(std::string_view name)
{
    return "local-identity:" + std::string(name);
}

bool LocalIdentity::IsToken(std::string_view token)
{
    return std::ranges::any_of(
        Names, [&](std::string_view name) { return token == TokenOf(name); });
}

void LocalIdentity::SignIn(TokenCallback onDone)
{
    chooser.Ask({}, [this, onDone = std::move(onDone)](const std::optional<std::string>& name) {
        if (!name) {
            // A cancelled choice leaves an earlier token in place.
            onDone(false, "no identity was chosen", {});
            return;
        }
        currentToken = TokenOf(*name);
        onDone(true, {}, currentToken);
    });
}

void LocalIdentity::SignOut(std::function<void(bool, const std::string&)> onDone)
{
    currentToken.clear();
    onDone(true, {});
}

void LocalIdentity::Authenticate(std::function<void(bool)> onDone)
{
    SignIn([onDone = std::move(onDone)](
               bool isSuccess, const std::string&, const std::string&) { onDone(isSuccess); });
}

void LocalIdentity::RequestAccessCode(std::function<void(const std::string&)> onDone)
{
    onDone(currentToken);
}
