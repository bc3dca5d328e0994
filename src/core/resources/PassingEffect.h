#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Ref.h"

#include <string_view>

class Object;

/// Spawns a pooled effect that is over in a moment, such as the spark of a hit, while fewer than
/// `mostAlive` + 1 are live. Nothing is made while nobody could see the world, since such an
/// effect would be gone before anyone could.
Ref<Object> SpawnPassingEffect(std::string_view name, int mostAlive, Vec2 position);
