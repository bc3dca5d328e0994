/*
 * Tests the sound manager against SDL's dummy and disk audio drivers and against a driver that
 * does not exist. A test picks the driver through the environment and then opens the device; with
 * the dummy driver it counts playing effects step by step, and with the disk driver it reads back
 * the samples that were written.
 */
#include "core/sound/SoundManager.h"
#include "core/system/GameState.h"
#include "support/BootedCore.h"

#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

class Sound : public BootedCore {
protected:
    // SDL reads the driver's name when audio starts, so the variable has to be set before Open().
    static bool OpenDevice(const char* driver)
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return Audio::Current().Open();
    }

    // Counts physics steps until the last effect has ended, which measures an effect's length in
    // game time.
    int StepsUntilSilent()
    {
        int steps = 0;
        for (; sound.PlayingEffectCount() > 0; ++steps)
            Steps(1);
        return steps;
    }

    SoundManager& sound = SoundManager::Instance();
};

TEST_F(Sound, MusicTakesOneOfTheVoicesAndEffectsHoldTheirsInGameTime)
{
    ASSERT_TRUE(OpenDevice("dummy"));
    sound.PlayBGM("BGM_Title");
    for (int i = 0; i < 40; ++i)
        sound.PlayOneShot("Summon_Legend");
    EXPECT_EQ(sound.PlayingEffectCount(), 30);
    const int steps = StepsUntilSilent();
    EXPECT_GT(steps, 10);

    GameState::SetGameSpeed(2);
    sound.PlayOneShot("Summon_Legend");
    // At double speed the same clip needs half the steps. The tolerance of 1 covers rounding to
    // whole steps.
    EXPECT_NEAR(StepsUntilSilent(), steps / 2.0, 1);
}

TEST_F(Sound, TheSwitchesKeepNewSoundsFromStarting)
{
    ASSERT_TRUE(OpenDevice("dummy"));
    sound.PlayBGM("BGM_Title");
    world.settings.SetInt("BGMOnOff", 0);
    world.settings.SetInt("EffectSoundOnOff", 0);
    sound.PlayBGM("BGM_Dungeon");
    sound.PlayOneShot("UI_button_main");
    // The request for the second track is dropped, so the first one stays current.
    EXPECT_EQ(sound.CurrentBGM(), "BGM_Title");
    EXPECT_EQ(sound.PlayingEffectCount(), 0);
}

TEST_F(Sound, WithoutADeviceOnlyAnUnknownClipIsAnError)
{
    EXPECT_FALSE(OpenDevice("none-such"));
    sound.PlayOneShot("UI_button_main");
    sound.PlayBGM("BGM_Title");
    EXPECT_EQ(TakeErrors(), "");
    sound.PlayBGM("Kazoo");
    EXPECT_EQ(TakeErrors(), "There is no clip Sound/Kazoo\n");
    EXPECT_EQ(sound.CurrentBGM(), "BGM_Title");
}

/// Whether anything but silence reaches the disk device's file within a few seconds.
bool IsHeard(const std::string& file)
{
    bool heard = false;
    // Makes up to 500 tries 20 ms apart, about 10 seconds. The file is opened afresh and read from
    // its start on each try, and a file that is not there yet counts as silence.
    for (int attempt = 0; attempt < 500 && !heard; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream samples(file, std::ios::binary);
        heard = std::any_of(
            std::istreambuf_iterator<char>(samples), {}, [](char byte) { return byte != 0; });
    }
    std::filesystem::remove(file);
    return heard;
}

// Call this before OpenDevice("disk"). The process id keeps test programs that run side by side
// out of each other's file.
std::string DiskDeviceFile()
{
    const std::string file = fmt::format("{}sound-{}.raw", testing::TempDir(), getpid());
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    return file;
}

TEST_F(Sound, ReachesTheDevice)
{
    const std::string file = DiskDeviceFile();
    ASSERT_TRUE(OpenDevice("disk"));
    sound.PlayOneShot("Summon_Legend");
    EXPECT_TRUE(IsHeard(file));
}

// The device opens after the first picture, and the title asks for its music before that.
TEST_F(Sound, MusicAskedForBeforeTheDeviceOpensStartsWithIt)
{
    sound.PlayBGM("BGM_Title");
    const std::string file = DiskDeviceFile();
    ASSERT_TRUE(OpenDevice("disk"));
    EXPECT_TRUE(IsHeard(file));
}

} // namespace
