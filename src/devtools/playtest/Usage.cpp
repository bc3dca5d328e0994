/*
 * Asks the system for processor time through POSIX clocks and for resident memory through Linux's
 * `/proc`.
 */
#include "devtools/playtest/Usage.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

namespace {

double SecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

double Usage::ProcessSeconds()
{
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double Usage::ThreadSeconds()
{
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double Usage::ResidentMegabytes()
{
    long size = 0, residentPages = 0;
    // The second field counts pages: 25600 of 4096 bytes give 100. An unreadable file leaves 0.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}
