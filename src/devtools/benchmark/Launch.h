#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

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
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    /// False once it has ended.
    bool IsRunning();
    /// Processor time of all its threads, user and system.
    double ProcessorSeconds() const;
    double ResidentMebibytes() const;
    /// Asks it to close, and waits for it a while before ending it.
    void Stop();

private:
    pid_t process = -1;
    bool hasEnded = false;
};
