/*
 * Runs effects and music through the SDL device, to show that voices start and stop there and that
 * a clip loads in SDL_mixer. Unlike the silent device it keeps no list to inspect, so the checks
 * rely on voice numbers, playing states and the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Music.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioWavFile.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

// The SDL_mixer output on SDL's "dummy" driver: it mixes for real, into nothing.
class AudioSdlDeviceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The final 0 keeps a driver already named in the environment. This must come before the
        // device opens, because SDL reads the variable when audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        WriteAsset("Audio/Test/Long.wav", audiotest::Wav(16000));  // 2 s
        clip = AudioClip::Load("Audio/Test/Long");
        ASSERT_TRUE(clip);
    }
    void TearDown() override {
        // Swaps the SDL device out, so that later tests do not inherit it.
        Audio::UseSilent();
        Audio::Reset();
        EngineFixture::TearDown();
    }
    AudioClipRef clip;
};

TEST_F(AudioSdlDeviceTest, PlaysStopsAndFadesThroughSdlMixer) {
    ASSERT_TRUE(Audio::UseDevice(CreateSdlAudioDevice())) << (Log::Lines().empty() ? "" : Log::Lines().back());
    EXPECT_EQ(Audio::Silent(), nullptr);
    AudioDevice& dev = Audio::Device();
    int voice = dev.PlayEffect(*clip, 0.5f, true, "test");
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(dev.IsEffectPlaying(voice));
    dev.StopEffect(voice);
    EXPECT_FALSE(dev.IsEffectPlaying(voice));

    Music::Play(clip, true);
    EXPECT_TRUE(Music::IsPlaying());
    Music::SetVolume(0.2f);
    Music::Stop();
    EXPECT_FALSE(Music::IsPlaying());

    GameObject* g = GameObject::Create("g");
    AudioSource::PlayClipOneShot(g, clip);
    EXPECT_FALSE(Log::Contains("cannot load"));
}
