#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Times each picture that the programs on an X server put in their windows, as the server sees
/// them drawn: the same count for any program, whatever it counts itself. A picture is one burst of
/// drawing in a window, which for a program on OpenGL is one presented frame.
class PictureTimes {
public:
    using Steady = std::chrono::steady_clock;

    /// Throws when the server cannot be watched.
    explicit PictureTimes(const std::string& display);
    ~PictureTimes();
    PictureTimes(const PictureTimes&) = delete;
    PictureTimes& operator=(const PictureTimes&) = delete;

    /// When each picture since the last call was seen.
    std::vector<Steady::time_point> Take();

private:
    struct Connection;

    void Watch(const std::stop_token& stop);

    std::unique_ptr<Connection> connection;
    std::mutex mutex;
    std::vector<Steady::time_point> seen;
    std::jthread watcher;
};
