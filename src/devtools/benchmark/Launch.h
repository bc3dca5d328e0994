#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Flare, as Debian packages it: a role-playing game in 2D on SDL2 and OpenGL.
inline const std::filesystem::path AnchorProgram = "/usr/games/flare";

/// A program that is started the way a player starts it, from a shell.
struct ProgramLine {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    /// Added to this process's environment, as "NAME=value".
    std::vector<std::string> environment;
};

/// A running copy of a program, stopped as a window's close button would stop it when it goes.
class Launch {
public:
    explicit Launch(const ProgramLine& line);
    /// Runs `work` in a copy of this process, which must have no other threads, and ends there.
    explicit Launch(const std::function<void()>& work);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    /// False once it has ended.
    bool IsRunning();
    /// Processor time of all its threads, user and system.
    double ProcessorSeconds() const;
    double ResidentMebibytes() const;
    /// Resident and proportional memory, the pages shared with other processes divided among them.
    struct Memory {
        double residentMebibytes = 0;
        double proportionalMebibytes = 0;
    };
    Memory MemoryNow() const;
    /// Waits for it to end by itself. False when it failed or crashed.
    bool Wait();
    /// Asks it to close, and waits for it a while before ending it.
    void Stop();

private:
    pid_t process = -1;
    bool hasEnded = false;
};
