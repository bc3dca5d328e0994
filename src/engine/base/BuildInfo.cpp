/*
 * Returns the version text that the build supplies as `LANTERNHOLD_VERSION`.
 */
#include "engine/base/BuildInfo.h"

std::string_view BuildInfo::Version()
{
    return LANTERNHOLD_VERSION;
}
