/*
 * Runs an Xvfb server with a black background and reads its screen back through shared memory to
 * tell whether a picture is there. The constructor learns the display's number through a pipe,
 * which also means that it connects only after the server has announced itself. `Watch` then holds
 * the connection and one image of the whole screen, which each check overwrites.
 */
#include "devtools/benchmark/PrivateScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

// The width and height must be those of the server's screen, since each check copies that area of
// the root window.
struct PrivateScreen::Watch {
    Display* display = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};

    int width, height;

    Watch(const std::string& name, int width, int height)
        : display(XOpenDisplay(name.c_str())), width(width), height(height)
    {
        if (!display || !XShmQueryExtension(display))
            throw std::runtime_error("cannot watch the X server " + name);
        const int screen = DefaultScreen(display);
        image = XShmCreateImage(display, DefaultVisual(display, screen),
            static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr, &segment,
            static_cast<unsigned>(width), static_cast<unsigned>(height));
        // XShmCreateImage allocates no pixels, so the segment is sized from its row length: 760
        // pixels of 4 bytes make 3040 bytes a row, and 1440 rows 4,377,600 bytes.
        segment.shmid = shmget(IPC_PRIVATE,
            static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        // Marked for removal at once, it goes when the last of the two lets go of it.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (segment.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(display, &segment))
            throw std::runtime_error("cannot share memory with the X server " + name);
        // Waits until the server has dealt with the attach request, which Xlib may only have
        // queued.
        XSync(display, False);
    }

    ~Watch()
    {
        XShmDetach(display, &segment);
        XDestroyImage(image); // frees nothing of the segment itself
        shmdt(segment.shmaddr);
        XCloseDisplay(display);
    }

    bool ShowsPicture()
    {
        XShmGetImage(display, DefaultRootWindow(display), image, 0, 0, AllPlanes);
        // A picture covers far more than one pixel in a few, so every other row and column will do.
        constexpr std::uint32_t Background = 0; // black, as the server was told
        // Background here means that no colour has been found yet. A first red pixel is
        // remembered, more red is passed over, and a blue one after it makes two colours and ends
        // the search.
        std::uint32_t first = Background;
        for (int y = 0; y < height; y += 2) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line);
            for (int x = 0; x < width; x += 2) {
                // Drops the top byte, which holds no colour at a depth of 24 bits.
                const std::uint32_t color = row[x] & 0xFFFFFF;
                if (color == Background || color == first)
                    continue;
                if (first != Background)
                    return true;
                first = color;
            }
        }
        return false;
    }
};

PrivateScreen::PrivateScreen(int width, int height)
{
    std::array<int, 2> ends{};
    // Close-on-exec keeps the reading end out of the server.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot start an X server");
    // Only the server is to write its number here.
    fcntl(ends[1], F_SETFD, 0);
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ends[1]);
    std::vector<const char*> argv{"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-br",
        "-noreset", "-screen", "0", size.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(
        &server, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, the read below would wait for ever if the server died without
    // writing.
    close(ends[1]);
    std::string number;
    // The server writes its number and a newline, so "12" becomes the name ":12". An early end of
    // the pipe leaves the number empty, or cut short.
    for (char digit = 0; !failed && read(ends[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ends[0]);
    if (failed || number.empty()) {
        // Only a server that was spawned has a process to wait for.
        if (!failed)
            waitpid(server, nullptr, 0);
        throw std::runtime_error("Xvfb does not start");
    }
    name = ":" + number;
    watch = std::make_unique<Watch>(name, width, height);
}

PrivateScreen::~PrivateScreen()
{
    // The connection must close while the server still runs: Xlib ends the whole process when it
    // loses its server.
    watch.reset();
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

bool PrivateScreen::ShowsPicture()
{
    return watch->ShowsPicture();
}
