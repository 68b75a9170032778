// The device path through SDL_mixer: with SDL's dummy driver the device opens and pulls the mix
// from its own thread; with no usable driver the game goes on silent, with a warning.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"

namespace {

using platform::Audio;
using platform::AudioOutput;

class AudioDevice : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::Reset();
        Audio::SetSoundLoader([] {
            platform::SoundBuffer b;
            // One second of stereo: 44100 frames of two samples each.
            b.samples.assign(44100 * 2, 1000);
            Audio::RegisterSound("theme", b);
        });
    }
    void TearDown() override {
        Audio::Reset();
        platform::Application::ClearListeners();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(AudioDevice, TheDeviceDrawsTheMixFromItsOwnThread) {
    // SDL reads this variable when it opens audio, so it has to be set before Start.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Audio::Start(AudioOutput::Device), AudioOutput::Device);
    Audio::PlayMusic("theme");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The device's thread moves the mix on, so the test polls instead of trusting one fixed sleep,
    // and the 5 second limit keeps a stalled device from hanging the run. Audio::Update is not
    // called here, so the progress comes from the device.
    while (Audio::Describe()["seconds"].get<double>() < 0.1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(Audio::Describe()["seconds"].get<double>(), 0.1);
    EXPECT_EQ(Audio::Describe()["output"], "device");
    EXPECT_EQ(Audio::recording().frames(), 0u) << "a device run records nothing";
    Audio::Shutdown();
    EXPECT_EQ(Audio::output(), AudioOutput::None);
}

TEST_F(AudioDevice, WithoutASoundDeviceTheGameRunsSilent) {
    // SDL has no driver of this name, so opening fails. Start returns the output really in use,
    // not the one asked for.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::LogCapture log;
    EXPECT_EQ(Audio::Start(AudioOutput::Device), AudioOutput::None);
    EXPECT_TRUE(log.ContainsText("the game runs silent"));
    Audio::PlayMusic("theme");
    Audio::Update(1.0 / 60.0);
    // PlayMusic and Update may still be called on the silent output; they just leave no current
    // track.
    EXPECT_EQ(Audio::Describe()["music"], "");
}

}  // namespace
