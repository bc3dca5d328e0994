/*
 * Plays effects and music through SDL_mixer, which is loaded at run time. The constructor merely
 * lists the sound files; Open then loads the library, opens the device and applies the music
 * volume and the music asked for in the meantime. While the device is closed, effects do nothing
 * and a request for music is remembered. An effect is decoded when it is first played and kept
 * from then on.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <optional>

namespace {

/// The mixer is opened with the device, after the first picture: linked, it would load a dozen
/// libraries of decoders and synthesisers before the window could open.
struct Mixer {
    // Taking the types from the header keeps the signatures right, and decltype makes no reference
    // that would need linking.
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;

    /// Null when the library is not installed.
    static const Mixer* Open()
    {
        // Tried once in a run; a failure is remembered too.
        static const std::optional<Mixer> library = Load();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<Mixer> Load()
    {
        // Never closed: its decoders' threads may outlive the device.
        void* const handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return std::nullopt;
        Mixer mixer;
        bool isWhole = true;
        const auto find = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            // One missing function rejects the whole library, so a Mixer that exists has no null
            // pointers.
            isWhole = isWhole && function;
        };
        find(mixer.openAudio, "Mix_OpenAudio");
        find(mixer.closeAudio, "Mix_CloseAudio");
        find(mixer.quit, "Mix_Quit");
        find(mixer.allocateChannels, "Mix_AllocateChannels");
        find(mixer.querySpec, "Mix_QuerySpec");
        find(mixer.loadWav, "Mix_LoadWAV");
        find(mixer.freeChunk, "Mix_FreeChunk");
        find(mixer.volume, "Mix_Volume");
        find(mixer.playChannel, "Mix_PlayChannel");
        find(mixer.haltChannel, "Mix_HaltChannel");
        find(mixer.loadMusic, "Mix_LoadMUS");
        find(mixer.freeMusic, "Mix_FreeMusic");
        find(mixer.playMusic, "Mix_PlayMusic");
        find(mixer.volumeMusic, "Mix_VolumeMusic");
        return isWhole ? std::optional(mixer) : std::nullopt;
    }
};

/// Only called once the mixer is open, since nothing is loaded before.
const Mixer& Mix()
{
    return *Mixer::Open();
}

// The smart pointers below need a deleter with a fixed address, while the mixer's own function is
// known only once the library is loaded. They skip null, so nothing is called before a sound
// exists.
void FreeChunk(Mix_Chunk* chunk)
{
    Mix().freeChunk(chunk);
}

void FreeMusic(Mix_Music* music)
{
    Mix().freeMusic(music);
}

constexpr int sampleRate = 44100;
// At 44100 frames a second, 1024 frames last about 23 ms.
constexpr int bufferFrames = 1024;

int ToMixerVolume(float volume)
{
    // The mixer's full volume is 128, so 0.5 becomes 64, and values outside 0 to 1 are clamped.
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

float Seconds(const Mix_Chunk& chunk)
{
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    // Asks what the device really runs at, since loaded samples are converted to that. At 44100
    // Hz, two channels and 16 bits, a second takes 176400 bytes, so 352800 bytes last 2 seconds.
    Mix().querySpec(&rate, &format, &channels);
    const int bytesPerSecond = rate * channels * SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerSecond);
}

void ReportUnplayable(const std::string& file)
{
    Log::Error("{} cannot be played: {}", file, SDL_GetError());
}

} // namespace

struct Audio::Library {
    struct Clip {
        std::string file;
        std::unique_ptr<Mix_Chunk, decltype(&FreeChunk)> samples{nullptr, FreeChunk};
        // Set at the first attempt even if it fails, so a broken file is read and reported once
        // and not at each play.
        bool decoded = false;
    };

    Clip* Find(std::string_view name)
    {
        const auto clip = clips.find(name);
        return clip == clips.end() ? nullptr : &clip->second;
    }

    // The transparent comparison allows searching by string_view without building a string.
    std::map<std::string, Clip, std::less<>> clips;
    std::unique_ptr<Mix_Music, decltype(&FreeMusic)> music{nullptr, FreeMusic};
    /// Asked for while the device was closed, to be played once it opens.
    std::string wantedMusic;
    float musicVolume = 1;
};

Audio::Audio() : library(std::make_unique<Library>())
{
    // A clip is named by its file without folder or extension, so hit.wav is played as hit. Where
    // both types share a name, the .ogg file replaces the .wav, being listed later.
    for (const char* extension : {".wav", ".ogg"})
        for (const std::string& file : Assets::List("Sound", extension))
            library->clips[std::filesystem::path(file).stem().string()].file =
                Assets::Path(file).string();
}

Audio::~Audio()
{
    // Samples and music must be freed while the mixer is still open; left to the member's own
    // destruction, they would go after it had closed.
    library.reset();
    if (open) {
        Mix().closeAudio();
        Mix().quit();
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
    const Mixer* mixer = Mixer::Open();
    if (!mixer) {
        Log::Warning("The game is silent: the sound mixer library cannot be opened");
        return false;
    }
    // Remembered separately, so that the subsystem is given back when it started but the device
    // did not open.
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open = hasDriver && mixer->openAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
    if (open) {
        mixer->allocateChannels(ChannelCount);
        // Both calls from here on look at the open flag, so it has to be set before them.
        SetMusicVolume(library->musicVolume);
        // The name is moved out first, since PlayMusic clears the remembered request through
        // StopMusic.
        if (!library->wantedMusic.empty())
            PlayMusic(std::exchange(library->wantedMusic, {}));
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
    // A closed device, an unknown name and an unplayable file all give 0; otherwise the result is
    // the effect's length in seconds.
    Library::Clip* clip = open ? library->Find(name) : nullptr;
    if (!clip)
        return 0;
    if (!std::exchange(clip->decoded, true)) {
        clip->samples.reset(Mix().loadWav(clip->file.c_str()));
        if (!clip->samples)
            ReportUnplayable(clip->file);
    }
    if (!clip->samples)
        return 0;
    // Set before playing, so the sound does not begin at the volume of the channel's previous
    // effect.
    Mix().volume(channel, ToMixerVolume(volume));
    Mix().playChannel(channel, clip->samples.get(), 0);
    return Seconds(*clip->samples);
}

void Audio::StopEffect(int channel)
{
    if (open)
        Mix().haltChannel(channel);
}

void Audio::PlayMusic(std::string_view name)
{
    const Library::Clip* clip = library->Find(name);
    // An unknown name leaves the current music playing.
    if (!clip)
        return;
    StopMusic();
    if (!open) {
        // The latest request replaces an earlier one.
        library->wantedMusic = name;
        return;
    }
    library->music.reset(Mix().loadMusic(clip->file.c_str()));
    constexpr int forever = -1;
    if (!library->music || Mix().playMusic(library->music.get(), forever) != 0)
        ReportUnplayable(clip->file);
}

void Audio::StopMusic()
{
    // Freeing the music also stops it. Clearing the request keeps music that was stopped before
    // the device opened from starting later.
    library->music.reset();
    library->wantedMusic.clear();
}

void Audio::SetMusicVolume(float volume)
{
    // Kept even while the device is closed, for Open to apply.
    library->musicVolume = volume;
    if (open)
        Mix().volumeMusic(ToMixerVolume(volume));
}
