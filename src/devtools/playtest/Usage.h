#pragma once

/// What this process has taken of the machine.
namespace Usage {

/// Processor time of all its threads.
double ProcessSeconds();
/// Processor time of the calling thread alone.
double ThreadSeconds();
double ResidentMegabytes();

} // namespace Usage
