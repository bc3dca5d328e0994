#pragma once

#include "engine/scene/Component.h"

#include <string>

class DataReader;

/// Plays an effect sound each time its object becomes active.
class SoundPlayer : public Component {
public:
    std::string audioName;

    /// Keys: "audioName".
    void Read(const DataReader& data);

    void OnEnable() override;
};

/// The same, for a template that may have no sound.
class AutoAudioPlayer final : public SoundPlayer {
public:
    /// Keys: "audioClip" (none).
    void Read(const DataReader& data);
};
