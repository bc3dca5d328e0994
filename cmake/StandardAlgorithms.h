#pragma once

// libstdc++ 12 builds std::stable_sort on a function that it has deprecated itself, and clang
// blames the caller. This comes first in the precompiled headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma GCC diagnostic pop
