#pragma once

#include <memory>
#include <string_view>

/// Plays the clips of `assets/Sound/`, named without their extension. Effects are decoded on first
/// use and music is streamed. Until a device is open every call is silent and reads no clip; the
/// music last asked for meanwhile starts when it opens.
class Audio {
public:
    static constexpr int ChannelCount = 32;

    Audio();
    ~Audio();

    static Audio& Current();

    /// Opens the default device. Without one it warns and stays silent.
    bool Open();
    bool HasClip(std::string_view name) const;

    /// Replaces what the channel played. Gives the clip's length in seconds, 0 when silent.
    float PlayEffect(int channel, std::string_view name, float volume);
    void StopEffect(int channel);

    /// Loops the track from its start.
    void PlayMusic(std::string_view name);
    void StopMusic();
    void SetMusicVolume(float volume);

private:
    struct Library;
    std::unique_ptr<Library> library;
    bool open = false;
};
