/*
 * Starts a program, or a forked copy of this process, reads its processor time and memory from
 * /proc, and ends it. Both constructors leave the child's id in `process`. `hasEnded` records that
 * the child has been waited for, after which the system may give its id to another process, so
 * nothing may signal or wait for it again.
 */
#include "devtools/benchmark/Launch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// Gives an empty string when the file cannot be opened, as after the process has been waited for.
std::string ProcFile(pid_t process, const char* name)
{
    std::ifstream file(fmt::format("/proc/{}/{}", process, name));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

Launch::Launch(const ProgramLine& line)
{
    // `words` owns the text that `argv` points into, so it must not change once the pointers are
    // taken. The program's path goes first, as argv[0].
    std::vector<std::string> words{line.program.string()};
    words.insert(words.end(), line.arguments.begin(), line.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables = line.environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name(*variable, std::string_view(*variable).find('='));
        // The "=" belongs to the comparison: a given "HOME=/tmp/a" replaces the inherited HOME but
        // leaves a variable called HOMEPAGE alone.
        const bool isReplaced = std::ranges::any_of(line.environment,
            [&](const std::string& given) { return given.starts_with(fmt::format("{}=", name)); });
        if (!isReplaced)
            variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, output, "/dev/null", O_WRONLY, 0);
    // posix_spawn returns the error number itself, and zero for success.
    const int failed =
        posix_spawn(&process, line.program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + line.program.string());
}

Launch::Launch(const std::function<void()>& work) : process(fork())
{
    if (process < 0)
        throw std::runtime_error("cannot start a copy of the benchmark");
    // The copy must never return from this constructor, or it would go on with the caller's work.
    // _Exit also skips the destructors and exit handlers that it shares with the parent, and
    // flushes no output.
    if (process == 0) {
        try {
            work();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "benchmark: {}\n", failure.what());
            std::_Exit(EXIT_FAILURE);
        }
        std::_Exit(EXIT_SUCCESS);
    }
}

Launch::~Launch()
{
    Stop();
}

bool Launch::IsRunning()
{
    // With WNOHANG, waitpid gives 0 while the child runs and its id once it has ended, which also
    // clears it away. That succeeds only once, so the result is kept.
    if (!hasEnded && waitpid(process, nullptr, WNOHANG) == process)
        hasEnded = true;
    return !hasEnded;
}

double Launch::ProcessorSeconds() const
{
    // The fields after the name, which is in brackets and may hold spaces.
    const std::string stat = ProcFile(process, "stat");
    // What follows the last ")" begins with field 3, the state. Skipping fields 3 to 13 leaves 14
    // and 15, the user and system time.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    // Both are in clock ticks: 250 and 50 at 100 ticks a second make 3 s.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Launch::ResidentMebibytes() const
{
    const std::string status = ProcFile(process, "status");
    const auto line = status.find("VmRSS:");
    if (line == std::string::npos)
        return 0;
    // stod skips the blanks and stops at the unit, so "VmRSS: 204800 kB" gives 200.
    return std::stod(status.substr(line + 6)) / 1024;
}

Launch::Memory Launch::MemoryNow() const
{
    const std::string rollup = ProcFile(process, "smaps_rollup");
    const auto mebibytes = [&](std::string_view field) {
        // The newline and the colon pin the whole name: "Pss" matches neither "SwapPss:" nor
        // "Pss_Anon:".
        const auto line = rollup.find(fmt::format("\n{}:", field));
        return line == std::string::npos ? 0
                                         : std::stod(rollup.substr(line + field.size() + 2)) / 1024;
    };
    return {.residentMebibytes = mebibytes("Rss"), .proportionalMebibytes = mebibytes("Pss")};
}

bool Launch::Wait()
{
    int status = 0;
    // The exit status went to whichever call waited first, so success can no longer be told.
    if (hasEnded)
        return false;
    hasEnded = true;
    return waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Launch::Stop()
{
    using namespace std::chrono_literals;
    if (!IsRunning())
        return;
    kill(process, SIGTERM);
    // At most 500 sleeps of 10 ms, about 5 s, before it is killed.
    for (int tries = 0; tries < 500 && IsRunning(); ++tries)
        std::this_thread::sleep_for(10ms);
    if (IsRunning()) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        hasEnded = true;
    }
}
