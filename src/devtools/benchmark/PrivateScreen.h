#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

/// An X server of its own, and a watch on what it shows. One program at a time is started on it,
/// and whatever it draws is seen as the server's own screen would be.
class PrivateScreen {
public:
    /// Throws when the server does not start. The default leaves room for the game's window at its
    /// full size.
    explicit PrivateScreen(int width = 760, int height = 1440);
    ~PrivateScreen();
    PrivateScreen(const PrivateScreen&) = delete;
    PrivateScreen& operator=(const PrivateScreen&) = delete;

    /// For the programs' environment, as ":12".
    const std::string& Name() const { return name; }
    /// True when the screen shows at least two colours besides its empty background: a window that
    /// is only mapped, or only cleared, is still blank.
    bool ShowsPicture();

private:
    struct Watch;

    pid_t server = -1;
    std::string name;
    std::unique_ptr<Watch> watch;
};
