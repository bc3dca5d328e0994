#pragma once

#include "engine/base/DateTime.h"

namespace DailyGrants {

/// What a new day does to the records: refills, fresh quests, the next attendance day and shop
/// limits. It is the same however many days have passed.
void Apply(DateTime today);

} // namespace DailyGrants
