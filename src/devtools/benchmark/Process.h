#pragma once

#include <functional>

/// Runs `work` in a copy of this process, which must have no other threads, and waits for it. False
/// when it threw, which it tells on standard error, or crashed.
bool RunInChildProcess(const std::function<void()>& work);
