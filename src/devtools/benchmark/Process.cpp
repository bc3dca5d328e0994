/*
 * Forks through `Launch` and passes on what its `Wait` tells.
 */
#include "devtools/benchmark/Process.h"

#include "devtools/benchmark/Launch.h"

bool RunInChildProcess(const std::function<void()>& work)
{
    Launch child(work);
    return child.Wait();
}
