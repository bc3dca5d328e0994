/*
 * Plays effects on numbered channels and one piece of music, each behind its own switch in the
 * settings. effectSeconds holds the time left on each channel, and exactly 0 means free;
 * FixedUpdate counts it down and stops what has run out. bgm names the current music and is empty
 * when there is none.
 */
#include "core/sound/SoundManager.h"

#include "core/system/GameState.h"
#include "engine/base/Log.h"

namespace {

// Multiplied by the master volume: at 0.5, effects play at 0.3 and music at 0.15.
constexpr float effectLoudness = 0.6f;
constexpr float musicLoudness = 0.3f;

float MasterVolume()
{
    return Settings::Current().GetFloat(SoundManager::VolumeKey, 1);
}

bool MayPlay(std::string_view switchKey, std::string_view clipName)
{
    if (Settings::Current().GetInt(switchKey, 1) == 0)
        return false;
    const bool known = Audio::Current().HasClip(clipName);
    if (!known)
        Log::Error("There is no clip Sound/{}", clipName);
    return known;
}

} // namespace

void SoundManager::PlayOneShot(std::string_view clipName)
{
    // Music takes up one voice, so a limit of 8 would leave 7 for effects. Passing this test also
    // means that a channel is free, so the search below must find one.
    if (!MayPlay(EffectSwitchKey, clipName) ||
        PlayingEffectCount() + (bgm.empty() ? 0 : 1) >= MaxVoices)
        return;
    const auto voice = std::ranges::find(effectSeconds, 0.0f);
    const auto channel = static_cast<int>(voice - effectSeconds.begin());
    *voice = Audio::Current().PlayEffect(channel, clipName, MasterVolume() * effectLoudness);
}

void SoundManager::PlayBGM(std::string_view clipName)
{
    // Asking for the music already chosen does not start it over.
    if (!MayPlay(MusicSwitchKey, clipName) || clipName == bgm)
        return;
    bgm = clipName;
    RefreshBGMVolume();
    SetBGMPlaying(true);
}

void SoundManager::SetBGMPlaying(bool playing)
{
    if (playing)
        Audio::Current().PlayMusic(bgm);
    else
        Audio::Current().StopMusic();
}

void SoundManager::RefreshBGMVolume()
{
    Audio::Current().SetMusicVolume(MasterVolume() * musicLoudness);
}

int SoundManager::PlayingEffectCount() const
{
    return static_cast<int>(
        std::ranges::count_if(effectSeconds, [](float left) { return left > 0; }));
}

void SoundManager::StopEffects()
{
    effectSeconds.fill(0);
    for (int channel = 0; channel < MaxVoices; ++channel)
        Audio::Current().StopEffect(channel);
}

void SoundManager::StopAll()
{
    StopEffects();
    SetBGMPlaying(false);
    // Without this, PlayBGM would ignore the next scene's request for the same clip.
    bgm.clear();
}

void SoundManager::FixedUpdate()
{
    // At game speed 2 an effect gives up its channel in half the steps.
    const float passed = Clock::FixedDeltaTime * GameState::GameSpeed();
    for (int channel = 0; channel < MaxVoices; ++channel) {
        float& left = effectSeconds[static_cast<std::size_t>(channel)];
        if (left <= 0)
            continue;
        // Clamped to exactly 0, the value PlayOneShot searches for.
        left = std::max(left - passed, 0.0f);
        if (left == 0)
            Audio::Current().StopEffect(channel);
    }
}
