#include "devtools/benchmark/PictureTimes.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace {

/// A window may go before it is watched; Xlib's own handler would end the process for that.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/)
{
    return 0;
}

} // namespace

struct PictureTimes::Connection {
    Display* display = nullptr;
    int damageEvent = 0;

    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str()))
    {
        int damageError = 0;
        if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError))
            throw std::runtime_error("cannot watch what is drawn on the X server " + name);
        XSetErrorHandler(IgnoreError);
        // Programs' windows are the root's children: no window manager runs here.
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        for (unsigned child = 0; child < count; ++child)
            WatchWindow(children[child]);
        if (children)
            XFree(children);
        XSync(display, False);
    }

    ~Connection() { XCloseDisplay(display); }

    void WatchWindow(Window window)
    {
        // One event each time the window's damage stops being empty, which it is again once the
        // event has been read: a frame drawn in several requests is still one picture.
        XDamageCreate(display, window, XDamageReportNonEmpty);
    }
};

PictureTimes::PictureTimes(const std::string& display)
    : connection(std::make_unique<Connection>(display)),
      watcher([this](const std::stop_token& stop) { Watch(stop); })
{
}

PictureTimes::~PictureTimes()
{
    watcher.request_stop();
    watcher.join();
}

std::vector<PictureTimes::Steady::time_point> PictureTimes::Take()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(seen, {});
}

void PictureTimes::Watch(const std::stop_token& stop)
{
    constexpr int PollMilliseconds = 50;
    Display* display = connection->display;
    pollfd server{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    while (!stop.stop_requested()) {
        if (XPending(display) == 0) {
            poll(&server, 1, PollMilliseconds);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const auto now = Steady::now();
        if (event.type == CreateNotify) {
            connection->WatchWindow(event.xcreatewindow.window);
        } else if (event.type == connection->damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            const std::scoped_lock lock(mutex);
            seen.push_back(now);
        }
        XFlush(display);
    }
}
