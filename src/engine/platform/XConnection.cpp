#include "engine/platform/XConnection.h"

#include "engine/base/Log.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>

namespace XConnection {
namespace {

/// The exit status when the display went away under the game.
constexpr int LostDisplayStatus = 1;

std::atomic<bool> isLost = false;
std::function<void()> leaving;

int OnRequestError(Display*, XErrorEvent* error)
{
    // Only what the error holds: asking the server for its text could meet the same failure.
    if (!isLost.exchange(true))
        Log::Error("The window was lost: the X server refused request {}.{} with error {}",
            static_cast<int>(error->request_code), static_cast<int>(error->minor_code),
            static_cast<int>(error->error_code));
    return 0;
}

[[noreturn]] int OnConnectionLost(Display*)
{
    static std::atomic<bool> isLeaving = false;
    if (!isLeaving.exchange(true)) {
        Log::Error("The window was lost: the connection to the X server broke");
        if (leaving)
            Log::Guard("leaving without a display", leaving);
    }
    std::_Exit(LostDisplayStatus);
}

} // namespace

void Watch(std::function<void()> beforeLeaving)
{
    // The video system loads the X library itself, and only when it speaks X.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    const auto setErrorHandler =
        reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(library, "XSetErrorHandler"));
    const auto setConnectionHandler =
        reinterpret_cast<decltype(&XSetIOErrorHandler)>(dlsym(library, "XSetIOErrorHandler"));
    if (setErrorHandler && setConnectionHandler) {
        isLost = false;
        leaving = std::move(beforeLeaving);
        setErrorHandler(OnRequestError);
        setConnectionHandler(OnConnectionLost);
    }
    dlclose(library);
}

bool IsLost()
{
    return isLost;
}

} // namespace XConnection
