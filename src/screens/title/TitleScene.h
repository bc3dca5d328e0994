#pragma once

#include "core/scene/BaseScene.h"

/// The first scene, and where every fatal error ends. `TitleManager` does its work.
class TitleScene final : public BaseScene {};
