#pragma once

#include "core/scene/BaseScene.h"

/// The scene of the picture story, which `CutSceneController` tells.
class CutScene final : public BaseScene {};
