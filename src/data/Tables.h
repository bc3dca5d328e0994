#pragma once

// The registry with every kind of row.
#include "data/DataManager.h"
#include "data/tables/GlobalTables.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/QuestTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/StageTables.h"
#include "data/tables/SummonTables.h"
