/*
 * Connects a clip name in scene data to the effect player. The Read methods check the name against
 * the loaded audio as they store it in audioName, and OnEnable hands it to SoundManager on each
 * activation. Since the name is kept and not used up, an object that is switched off and on again
 * sounds again.
 */
#include "core/sound/SoundPlayer.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/DataReader.h"

namespace {

// Checks the name while the data is being read, so a wrong one is reported at the key that holds
// it. PlayOneShot would only log and skip it, and not before the object first became active.
std::string ReadClip(const DataReader& name)
{
    if (!Audio::Current().HasClip(name.String()))
        name.Fail("names no clip in Sound/");
    return name.String();
}

} // namespace

void SoundPlayer::Read(const DataReader& data)
{
    audioName = ReadClip(data["audioName"]);
}

void SoundPlayer::OnEnable()
{
    // Empty when an AutoAudioPlayer's data had no "audioClip". Without this test such an object
    // would ask for a clip with no name at each activation.
    if (!audioName.empty())
        SoundManager::Instance().PlayOneShot(audioName);
}

void AutoAudioPlayer::Read(const DataReader& data)
{
    // The key is looked up only when present. Otherwise audioName stays empty, which OnEnable
    // takes as no sound.
    if (data.Has("audioClip"))
        audioName = ReadClip(data["audioClip"]);
}
