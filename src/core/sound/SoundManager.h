#pragma once

#include "core/system/GenericSingleton.h"
#include "engine/audio/Audio.h"

#include <array>

/// Plays effect sounds and one looping track, as the player's settings allow. Both end with their
/// scene. An unknown clip is logged and skipped.
class SoundManager final : public GenericSingleton<SoundManager, Lifetime::Run> {
public:
    static constexpr std::string_view EffectSwitchKey = "EffectSoundOnOff";
    static constexpr std::string_view MusicSwitchKey = "BGMOnOff";
    static constexpr std::string_view VolumeKey = "VolumePower";
    /// Effects and music together; an effect beyond that is dropped.
    static constexpr int MaxVoices = 31;

    /// The effect keeps its voice for the clip's length in game time.
    void PlayOneShot(std::string_view clipName);
    /// Leaves the track alone if it is the one chosen already.
    void PlayBGM(std::string_view clipName);

    /// The track chosen in this scene, playing or stopped; empty when there is none.
    const std::string& CurrentBGM() const { return bgm; }
    /// Stops the chosen track, or plays it again from its start.
    void SetBGMPlaying(bool playing);
    /// Brings the music's loudness in line with the volume setting.
    void RefreshBGMVolume();

    int PlayingEffectCount() const;
    void StopEffects();
    /// Stops everything and forgets the track.
    void StopAll();

    void FixedUpdate() override;

private:
    /// Game seconds left on each channel; 0 for a free one.
    std::array<float, MaxVoices> effectSeconds{};
    std::string bgm;

    static_assert(MaxVoices <= Audio::ChannelCount);
};
