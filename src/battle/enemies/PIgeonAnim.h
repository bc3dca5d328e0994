#pragma once

#include "engine/scene/Component.h"

/// Keeps the pigeon fidgeting: each of its three idle clips leads to another at random.
class PIgeonAnim final : public Component {
public:
    void Awake() override;
};
