/*
 * Plays sound through the calls the game uses (AudioSource, Music and Audio) and checks what
 * arrives at a SilentAudioDevice, which keeps a list of effects and the state of the music. The
 * fixture writes two short wav files, and tests move engine time on with RunUntil so that clips
 * end and tweens advance. Two test devices derive from the silent one: one refuses to open, the
 * other blocks in Open until the test answers, which holds a background opening at a known point.
 * Audio is shared by all tests, so it is reset before and after each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Music.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "tests/engine/audio/AudioWavFile.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using audiotest::Wav;

namespace {
class FailingDevice : public SilentAudioDevice {
public:
    // The message matters as much as the false: the test looks for this text in the log.
    bool Open(std::string* error) override {
        *error = "no such card";
        return false;
    }
};
}  // namespace

class AudioPlaybackTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Audio::UseSilent();
        Audio::Reset();
        // The argument counts samples, and the files run at 8000 Hz, so 4000 samples last 0.5 s
        // and 16000 last 2 s. The times passed to RunUntil below rest on these lengths.
        WriteAsset("Audio/Test/Hit.wav", Wav(4000));     // 0.5 s
        WriteAsset("Audio/Test/Theme.wav", Wav(16000));  // 2 s
        hit = AudioClip::Load("Audio/Test/Hit");
        theme = AudioClip::Load("Audio/Test/Theme");
        // A fatal failure in SetUp makes gtest skip the test body, so tests may use both clips
        // without checking them for null.
        ASSERT_TRUE(hit && theme);
    }
    void TearDown() override {
        Audio::Reset();
        EngineFixture::TearDown();
    }
    // Only for use while a silent device is in place. Audio::Silent() is null once a real device
    // has taken over, and this dereferences it unchecked.
    SilentAudioDevice& Silent() { return *Audio::Silent(); }
    AudioClipRef hit, theme;
};

TEST_F(AudioPlaybackTest, ClipKnowsItsPathAndLength) {
    EXPECT_EQ(hit->Path(), "Audio/Test/Hit");
    EXPECT_FLOAT_EQ(hit->length(), 0.5f);
    EXPECT_EQ(hit->frequency(), 8000);
    EXPECT_FLOAT_EQ(theme->length(), 2.f);
    EXPECT_EQ(AudioClip::Load("Audio/Test/Missing"), nullptr);
    EXPECT_TRUE(Log::Contains("Audio/Test/Missing"));
}

TEST_F(AudioPlaybackTest, OneShotAddsOneSourceOnFirstUseAndRecordsEachPlay) {
    GameObject* bomb = GameObject::Create("bomb");
    GameObject::Create("child", bomb);
    AudioSource::PlayClipOneShot(bomb, hit);
    AudioSource::PlayClipOneShot(bomb, hit, 0.5f);
    AudioSource::PlayClipOneShot(nullptr, hit);
    AudioSource::PlayClipOneShot(bomb, nullptr);
    // The first play adds the source and the second finds it again. The two calls with a null
    // argument must leave neither a component nor a recorded effect.
    EXPECT_EQ(bomb->GetComponents<AudioSource>().size(), 1u);
    auto played = Silent().Effects();
    ASSERT_EQ(played.size(), 2u) << "overlapping one-shots each play; null object or clip plays nothing";
    EXPECT_EQ(played[0].clip, "Audio/Test/Hit");
    EXPECT_EQ(played[0].object, "bomb");
    EXPECT_FLOAT_EQ(played[0].volume, 1.f);
    EXPECT_FLOAT_EQ(played[1].volume, 0.5f);
}

TEST_F(AudioPlaybackTest, EffectGainIsSourceTimesScaleTimesThePlayersEffectVolume) {
    struct Case {
        // The columns multiply: 0.5 x 0.5 x 0.5 gives 0.125. The last row comes to 1 x 0.8 x 2 =
        // 1.6, which is capped, so it expects 1.
        float setting, source, scale, expected;
    } cases[] = {{1, 1, 1, 1}, {0.5f, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 0.125f}, {0, 1, 1, 0}, {1, 0.8f, 2, 1}};
    for (auto& c : cases) {
        // Drops the effects of the case before, so that each case finds exactly one effect, at
        // index 0.
        Audio::Reset();
        Audio::SetEffectVolume(c.setting);
        GameObject* g = GameObject::Create("g");
        auto* src = g->AddComponent<AudioSource>();
        src->SetVolume(c.source);
        src->PlayOneShot(hit, c.scale);
        ASSERT_EQ(Silent().Effects().size(), 1u);
        EXPECT_NEAR(Silent().Effects()[0].volume, std::min(1.f, c.expected), 1e-6) << c.setting << " " << c.source;
    }
    // The last case set the volume to 1. The fallback of -1 would show up here if the setting had
    // not been stored.
    EXPECT_DOUBLE_EQ(Settings::GetNumber("effectVolume", -1), 1.0) << "the setting is stored";
}

TEST_F(AudioPlaybackTest, LoopingSourceStopsWithItsObjectAndOneShotsEndWithTheirLength) {
    GameObject* g = GameObject::Create("fountain");
    auto* src = g->AddComponent<AudioSource>();
    src->clip = hit;
    src->loop = true;
    src->Play();
    auto* other = GameObject::Create("other")->AddComponent<AudioSource>();
    other->clip = hit;
    other->Play();
    // One second is twice the clip's length, so only a voice that repeats can still be playing.
    RunUntil(1.0);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FALSE(other->isPlaying()) << "a 0.5 s clip has ended at 1 s";
    // Nothing calls Stop here: switching the object off has to end the loop by itself, or the
    // sound would go on without its owner.
    g->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioPlaybackTest, MusicVolumeFollowsATweenAndThePlayersMusicVolume) {
    Audio::SetMusicVolume(0.5f);
    Music::SetVolume(1);
    Music::Play(theme, true);
    EXPECT_EQ(Silent().MusicClip(), "Audio/Test/Theme");
    EXPECT_TRUE(Silent().MusicLoop());
    EXPECT_FLOAT_EQ(Silent().MusicVolume(), 0.5f);
    GameObject* holder = GameObject::Create("background");
    // Fades from 1 to 0 over one second. Linear easing makes the halfway value plain: Music's own
    // volume is 0.5 at 0.5 s, and the device gets that times the player's 0.5, which is 0.25. The
    // player's volume must not leak into Music::GetVolume.
    Tween::Value(holder, 1.f, 0.f, 1.f).SetEase(EaseType::Linear).OnUpdate(Music::SetVolume);
    RunUntil(0.5);
    EXPECT_NEAR(Music::GetVolume(), 0.5f, 1e-4);
    EXPECT_NEAR(Silent().MusicVolume(), 0.25f, 1e-4);
    RunUntil(1.2);
    EXPECT_FLOAT_EQ(Music::GetVolume(), 0.f);
    EXPECT_FLOAT_EQ(Silent().MusicVolume(), 0.f);
    EXPECT_TRUE(Music::IsPlaying()) << "a fade to 0 leaves the clip playing";
    // With the player's volume back at 1 the device gets Music's volume unchanged, 0.3.
    Audio::SetMusicVolume(1);
    Music::SetVolume(0.3f);
    EXPECT_FLOAT_EQ(Silent().MusicVolume(), 0.3f);
}

TEST_F(AudioPlaybackTest, MusicWithoutLoopEndsAfterItsLength) {
    Music::Play(theme, false);
    // The two times lie 0.1 s either side of the clip's 2 s, which leaves room for the length of a
    // frame.
    RunUntil(1.9);
    EXPECT_TRUE(Music::IsPlaying());
    RunUntil(2.1);
    EXPECT_FALSE(Music::IsPlaying());
    // A looping clip does not run out, so it is Stop that ends it and clears the device's clip.
    Music::Play(hit, true);
    Music::Stop();
    EXPECT_FALSE(Music::IsPlaying());
    EXPECT_EQ(Silent().MusicClip(), "");
}

TEST_F(AudioPlaybackTest, MusicSourceRoutesThroughTheMusicChannel) {
    GameObject* g = GameObject::Create("MainBackground");
    auto* src = g->AddComponent<AudioSource>();
    // A source with this flag plays through Music, not as an effect. Its volume has to arrive
    // there both when set before Play and when changed while playing, and the list of effects
    // stays empty.
    src->music = true;
    src->clip = theme;
    src->loop = false;
    src->SetVolume(0.3f);
    src->Play();
    EXPECT_EQ(Music::Clip(), theme);
    EXPECT_FLOAT_EQ(Silent().MusicVolume(), 0.3f);
    src->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(Music::GetVolume(), 0.8f);
    EXPECT_TRUE(Silent().Effects().empty());
}

TEST_F(AudioPlaybackTest, ClipFieldsComeFromTemplatesAndAMissingSoundIsAContentError) {
    WriteAsset("Audio/Test/Hit.wav", Wav(4000));
    WriteAsset("Prefabs/Test/Barrel.json", R"({"name": "Barrel", "components": [
        {"type": "AudioSource", "clip": "Audio/Test/Hit", "volume": 0.5, "loop": true, "playOnAwake": true}]})");
    WriteAsset("Prefabs/Test/Broken.json", R"({"name": "Broken", "components": [
        {"type": "AudioSource", "clip": "Audio/Test/Nothing"}]})");
    auto tpl = Resources::LoadTemplate("Prefabs/Test/Barrel");
    ASSERT_TRUE(tpl) << Resources::LastError();
    GameObject* g = GameObject::Instantiate(*tpl);
    auto* src = g->GetComponent<AudioSource>();
    ASSERT_NE(src, nullptr);
    // Instantiate alone must have started the sound: the test neither calls Play nor runs a frame.
    EXPECT_TRUE(src->isPlaying()) << "playOnAwake";
    ASSERT_EQ(Silent().Effects().size(), 1u);
    EXPECT_FLOAT_EQ(Silent().Effects()[0].volume, 0.5f);
    EXPECT_TRUE(Silent().Effects()[0].loop);

    // The missing sound is caught when the template loads, before any object exists, and the error
    // names both the field and the path so that the content can be corrected.
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Test/Broken"));
    EXPECT_NE(Resources::LastError().find("'clip'"), std::string::npos) << Resources::LastError();
    EXPECT_NE(Resources::LastError().find("Audio/Test/Nothing"), std::string::npos);
}

TEST_F(AudioPlaybackTest, ADeviceThatCannotOpenLeavesTheGameSilent) {
    EXPECT_FALSE(Audio::UseDevice(std::make_unique<FailingDevice>()));
    ASSERT_NE(Audio::Silent(), nullptr);
    // FailingDevice is itself a SilentAudioDevice, so a non-null Silent() does not prove that it
    // was replaced. The cast does.
    EXPECT_EQ(dynamic_cast<FailingDevice*>(&Audio::Device()), nullptr);
    EXPECT_TRUE(Log::Contains("no such card"));
    AudioSource::PlayClipOneShot(GameObject::Create("g"), hit);
    EXPECT_EQ(Audio::Silent()->Effects().size(), 1u);
}

namespace {
// A sound system that answers only when the test lets it.
class SlowDevice : public SilentAudioDevice {
public:
    // Holds Open until the test calls set_value. A promise hands out its future once and takes one
    // value, so each device can be opened and answered only once.
    std::promise<bool> answer;
    // Shared so that the test can keep a copy and read it after the device has been destroyed.
    std::shared_ptr<bool> closed = std::make_shared<bool>(false);
    bool Open(std::string* error) override {
        bool ok = answer.get_future().get();
        if (!ok) *error = "the sound server did not answer";
        return ok;
    }
    void Close() override {
        *closed = true;
        SilentAudioDevice::Close();
    }
};
}  // namespace

TEST_F(AudioPlaybackTest, ADeviceOpeningInTheBackgroundHoldsUpNoFrameAndTakesOverTheMusic) {
    auto owned = std::make_unique<SlowDevice>();
    // Ownership moves to Audio in the next line. The raw pointer is kept to answer the opening and
    // to inspect the device afterwards.
    SlowDevice* slow = owned.get();
    Audio::OpenInBackground(std::move(owned));
    Music::Play(theme, true);
    auto* hum = GameObject::Create("hum")->AddComponent<AudioSource>();
    hum->clip = hit;
    hum->loop = true;
    hum->Play();  // on the silent device: not heard
    // The device has not answered: frames go on, silently.
    for (int i = 0; i < 5; ++i) Engine::Instance().Frame(0.02);
    ASSERT_NE(Audio::Silent(), nullptr);
    EXPECT_EQ(Audio::Silent()->MusicClip(), "Audio/Test/Theme");
    // The answer has to come before FinishOpening, since Open stays blocked without it.
    slow->answer.set_value(true);
    Audio::FinishOpening();
    EXPECT_EQ(&Audio::Device(), slow);
    EXPECT_EQ(slow->MusicClip(), "Audio/Test/Theme") << "the music asked for meanwhile plays on the device";
    EXPECT_TRUE(slow->MusicLoop());
    // Voices are numbered by each device, so this one may get the number hum holds from the silent
    // device. Stopping hum must not stop it.
    int voice = slow->PlayEffect(*hit, 1, true, "loop");
    hum->Stop();
    EXPECT_TRUE(slow->IsEffectPlaying(voice)) << "the silent device's voice is no voice of the device";
    AudioSource::PlayClipOneShot(GameObject::Create("g"), hit);
    // The two are the voice started directly and the one-shot. The hum begun on the silent device
    // is not carried over, unlike the music.
    EXPECT_EQ(slow->Effects().size(), 2u);
}

TEST_F(AudioPlaybackTest, ADeviceThatFailsOrIsDroppedWhileOpeningLeavesTheGameSilent) {
    for (bool dropped : {false, true}) {
        // Clears what the pass before logged, so that the count of warnings below is for this
        // opening alone.
        Log::Clear();
        Audio::Reset();
        auto owned = std::make_unique<SlowDevice>();
        SlowDevice* slow = owned.get();
        auto closed = slow->closed;
        Audio::OpenInBackground(std::move(owned));
        if (dropped) {
            // The window closes before the device answers: it is waited for and closed.
            slow->answer.set_value(true);
            // Choosing the silent device drops the pending opening but waits for Open to return,
            // so the answer must already be set or this would hang.
            Audio::UseSilent();
            EXPECT_TRUE(*closed);
        } else {
            slow->answer.set_value(false);
            Audio::FinishOpening();
            EXPECT_EQ(Log::LinesAt(LogLevel::Warning).size(), 1u);
            EXPECT_TRUE(Log::Contains("the sound server did not answer"));
        }
        ASSERT_NE(Audio::Silent(), nullptr) << (dropped ? "dropped" : "failed");
        // An update after the opening has ended must not bring the lost device back: the one-shot
        // below still lands on the silent one.
        Audio::Update();
        AudioSource::PlayClipOneShot(GameObject::Create("g"), hit);
        EXPECT_EQ(Audio::Silent()->Effects().size(), 1u);
    }
}
