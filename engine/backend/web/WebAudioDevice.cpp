/*
 * Turns sound recipes into buffers in the page and plays them as numbered voices. Install fills
 * the shared recipe table and lets AudioClip read lengths from it. PlayEffect and StartMusic both
 * get their buffer from BufferOf, which renders a path once and keeps the number. The device
 * itself remembers only the music; Pump finds it through the shared state, which Open sets and
 * Close clears.
 */
#include "engine/backend/web/WebAudioDevice.h"

#include <exception>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "tools/audiogen/Bank.h"

extern "C" {
// Whether the page's audio runs (after the first gesture).
int liuyan_web_audio_running();
// A buffer of 16-bit interleaved samples; its number, above 0.
int liuyan_web_audio_buffer(const int16_t* samples, int frames, int channels, int rate);
void liuyan_web_audio_play(int voice, int buffer, float gain, int loop);
void liuyan_web_audio_stop(int voice);
void liuyan_web_audio_gain(int voice, float gain);
int liuyan_web_audio_playing(int voice);
}

namespace eng {
namespace {
struct Bank {
    std::map<std::string, synth::Recipe> recipes;
    // A stored 0 marks a path that has no recipe or failed to render.
    std::map<std::string, int> buffers;  // rendered, by resource path
    WebAudioDevice* device = nullptr;
};
Bank& State() {
    static Bank b;
    return b;
}

// The sound's buffer in the page, rendered on first use; 0 when it cannot be made.
int BufferOf(const std::string& path) {
    auto& s = State();
    if (auto it = s.buffers.find(path); it != s.buffers.end()) return it->second;
    int id = 0;
    if (auto r = s.recipes.find(path); r != s.recipes.end()) {
        try {
            synth::Pcm pcm = synth::ToPcm(synth::Render(r->second));
            // The samples are interleaved, so 2000 samples in 2 channels make 1000 frames.
            int frames = static_cast<int>(pcm.samples.size() / static_cast<size_t>(pcm.channels));
            id = liuyan_web_audio_buffer(pcm.samples.data(), frames, pcm.channels, synth::SampleRate);
        } catch (const std::exception& e) {
            Log::Error("audio: cannot render '" + path + "': " + e.what());
        }
    }
    // Failures are stored too, so a broken sound is tried and logged once, not at each play. A
    // path played before its recipe is installed therefore stays silent.
    s.buffers[path] = id;
    return id;
}
}  // namespace

bool WebAudioDevice::Install(const std::string& bankFile) {
    auto& s = State();
    try {
        for (auto& entry : audiogen::ReadBankFile(bankFile)) s.recipes[entry.path] = entry.recipe;
    } catch (const std::exception& e) {
        Log::Error(std::string("audio: no sound bank: ") + e.what());
        return false;
    }
    AudioClip::SetSource([](const std::string& path, AudioClip::Facts& facts) {
        auto it = State().recipes.find(path);
        if (it == State().recipes.end()) return false;
        try {
            // Divided as doubles and narrowed last; a frame count of half the sample rate gives
            // 0.5 seconds, without rendering anything.
            facts.length = static_cast<float>(static_cast<double>(synth::FrameCount(it->second)) / synth::SampleRate);
        } catch (const std::exception& e) {
            Log::Error("audio: cannot render '" + path + "': " + e.what());
            return false;
        }
        facts.frequency = synth::SampleRate;
        facts.channels = it->second.channels;
        return true;
    });
    return true;
}

void WebAudioDevice::Pump() {
    if (auto* d = State().device; d && d->musicWaiting_ && liuyan_web_audio_running()) d->StartMusic();
}

bool WebAudioDevice::Open(std::string*) {
    State().device = this;
    return true;
}

void WebAudioDevice::Close() {
    StopAll();
    // Another device may have been opened since, and it must stay the one Pump serves.
    if (State().device == this) State().device = nullptr;
}

int WebAudioDevice::PlayEffect(const AudioClip& clip, float volume, bool loop, const std::string&) {
    // Before the first gesture nothing can be heard; a late start would be wrong.
    if (!liuyan_web_audio_running()) return 0;
    int buffer = BufferOf(clip.Path());
    if (!buffer) return 0;
    int voice = NextVoice();
    liuyan_web_audio_play(voice, buffer, volume, loop ? 1 : 0);
    return voice;
}

void WebAudioDevice::StopEffect(int voice) { liuyan_web_audio_stop(voice); }
bool WebAudioDevice::IsEffectPlaying(int voice) const { return liuyan_web_audio_playing(voice) != 0; }
void WebAudioDevice::SetEffectVolume(int voice, float volume) { liuyan_web_audio_gain(voice, volume); }

void WebAudioDevice::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    // Has to come first: it clears the clip name and the waiting flag that are set below.
    StopMusic();
    musicClip_ = clip.Path();
    musicLoop_ = loop;
    musicVolume_ = volume;
    musicWaiting_ = true;
    Pump();
}

void WebAudioDevice::StartMusic() {
    // Cleared before the buffer is known, so music that cannot be made is given up instead of
    // tried again at each Pump.
    musicWaiting_ = false;
    int buffer = BufferOf(musicClip_);
    if (!buffer) return;
    musicVoice_ = NextVoice();
    liuyan_web_audio_play(musicVoice_, buffer, musicVolume_, musicLoop_ ? 1 : 0);
}

void WebAudioDevice::StopMusic() {
    if (musicVoice_) liuyan_web_audio_stop(musicVoice_);
    musicVoice_ = 0;
    musicWaiting_ = false;
    musicClip_.clear();
}

void WebAudioDevice::SetMusicVolume(float volume) {
    // Kept even without a voice, so waiting music starts at the latest volume.
    musicVolume_ = volume;
    if (musicVoice_) liuyan_web_audio_gain(musicVoice_, volume);
}

bool WebAudioDevice::IsMusicPlaying() const {
    // Waiting music counts as playing, though nothing is heard yet.
    return musicWaiting_ || (musicVoice_ && liuyan_web_audio_playing(musicVoice_));
}

void WebAudioDevice::StopAll() {
    // Also drops the waiting flag, or a later Pump would start the track after all.
    StopMusic();
    liuyan_web_audio_stop(-1);
}

}  // namespace eng
