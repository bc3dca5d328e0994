#include "engine/audio/Audio.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;

int ToMixerVolume(float volume)
{
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

float Seconds(const Mix_Chunk& chunk)
{
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const int bytesPerSecond = rate * channels * SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerSecond);
}

void ReportUnplayable(const std::string& file)
{
    Log::Error("{} cannot be played: {}", file, Mix_GetError());
}

} // namespace

struct Audio::Library {
    struct Clip {
        std::string file;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        bool decoded = false;
    };

    Clip* Find(std::string_view name)
    {
        const auto clip = clips.find(name);
        return clip == clips.end() ? nullptr : &clip->second;
    }

    std::map<std::string, Clip, std::less<>> clips;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

Audio::Audio() : library(std::make_unique<Library>())
{
    for (const char* extension : {".wav", ".ogg"})
        for (const std::string& file : Assets::List("Sound", extension))
            library->clips[std::filesystem::path(file).stem().string()].file =
                Assets::Path(file).string();
}

Audio::~Audio()
{
    library.reset();
    if (open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Audio& Audio::Current()
{
    return World::Shared<Audio>();
}

bool Audio::Open()
{
    if (open)
        return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open = hasDriver && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
    if (open) {
        Mix_AllocateChannels(ChannelCount);
        return true;
    }
    Log::Warning("There is no audio device, so the game is silent: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool Audio::HasClip(std::string_view name) const
{
    return library->clips.contains(name);
}

float Audio::PlayEffect(int channel, std::string_view name, float volume)
{
    Library::Clip* clip = open ? library->Find(name) : nullptr;
    if (!clip)
        return 0;
    if (!std::exchange(clip->decoded, true)) {
        clip->samples.reset(Mix_LoadWAV(clip->file.c_str()));
        if (!clip->samples)
            ReportUnplayable(clip->file);
    }
    if (!clip->samples)
        return 0;
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, clip->samples.get(), 0);
    return Seconds(*clip->samples);
}

void Audio::StopEffect(int channel)
{
    if (open)
        Mix_HaltChannel(channel);
}

void Audio::PlayMusic(std::string_view name)
{
    const Library::Clip* clip = open ? library->Find(name) : nullptr;
    if (!clip)
        return;
    StopMusic();
    library->music.reset(Mix_LoadMUS(clip->file.c_str()));
    constexpr int forever = -1;
    if (!library->music || Mix_PlayMusic(library->music.get(), forever) != 0)
        ReportUnplayable(clip->file);
}

void Audio::StopMusic()
{
    library->music.reset();
}

void Audio::SetMusicVolume(float volume)
{
    if (open)
        Mix_VolumeMusic(ToMixerVolume(volume));
}
