/*
 * Plays sounds through SDL_mixer, with effects on a fixed set of mixing channels and music on the
 * mixer's separate music stream. Loaded files are kept by file path until Close, so each later
 * play reuses them. A table holds the voice id last started on each channel, and calls that take a
 * voice id look up its channel there. Open has to succeed before anything can load or play.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/platform/Log.h"

namespace eng {
namespace {

// Maps 0..1 to the mixer's integer range and rounds to nearest: with a maximum of 128, 0.5 becomes
// 64.
int Gain(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

class SdlAudioDevice : public AudioDevice {
public:
    ~SdlAudioDevice() override { Close(); }

    bool Open(std::string* error) override {
        if (open_) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        // A failure here undoes the two initialisations above in reverse order, so that Open can
        // be tried again. A buffer of 1024 frames at 44100 Hz holds about 23 ms of sound.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            if (error) *error = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        channelVoice_.assign(kChannels, 0);
        open_ = true;
        return true;
    }

    void Close() override {
        if (!open_) return;
        // The order matters: playback halts before the samples it reads are freed, and everything
        // is freed before the mixer closes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [k, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        for (auto& [k, m] : music_) Mix_FreeMusic(m);
        chunks_.clear();
        music_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }

    int PlayEffect(const AudioClip& clip, float volume, bool loop, const std::string&) override {
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return 0;
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0 || ch >= kChannels) return 0;  // every channel busy: the sound is dropped
        // A channel keeps the volume of the sound it played before, so the gain is set for each
        // new sound, once its channel is known.
        Mix_Volume(ch, Gain(volume));
        int id = NextVoice();
        // Overwriting the entry retires the previous id. If voice 7 ended on channel 3 and voice
        // 12 now takes it, a late StopEffect(7) finds no channel and leaves voice 12 playing.
        channelVoice_[static_cast<size_t>(ch)] = id;
        return id;
    }

    void StopEffect(int voice) override {
        // The check for -1 is essential: SDL_mixer takes channel -1 to mean all channels, so an
        // ended voice would silence every effect.
        if (int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
    }
    bool IsEffectPlaying(int voice) const override {
        int ch = ChannelOf(voice);
        return ch >= 0 && Mix_Playing(ch);
    }
    void SetEffectVolume(int voice, float volume) override {
        if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, Gain(volume));
    }

    void PlayMusic(const AudioClip& clip, bool loop, float volume) override {
        if (!open_) return;
        auto key = clip.File().string();
        Mix_Music* m = nullptr;
        if (auto it = music_.find(key); it != music_.end()) {
            m = it->second;
        } else {
            m = Mix_LoadMUS(key.c_str());
            if (!m) {
                Log::Error("audio: cannot load music '" + clip.Path() + "': " + Mix_GetError());
                return;
            }
            // Unlike effects, a failed music load is not remembered, so the next play tries the
            // file again.
            music_[key] = m;
        }
        Mix_VolumeMusic(Gain(volume));
        if (Mix_PlayMusic(m, loop ? -1 : 0) != 0)
            Log::Error("audio: cannot play music: " + std::string(Mix_GetError()));
    }
    void StopMusic() override {
        if (open_) Mix_HaltMusic();
    }
    void SetMusicVolume(float volume) override {
        if (open_) Mix_VolumeMusic(Gain(volume));
    }
    bool IsMusicPlaying() const override { return open_ && Mix_PlayingMusic(); }

    void StopAll() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }

private:
    static constexpr int kChannels = 32;

    Mix_Chunk* Chunk(const AudioClip& clip) {
        if (!open_) return nullptr;
        auto key = clip.File().string();
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
        // Decodes the whole file into the opened device's sample format, which is why the device
        // must be open by now.
        Mix_Chunk* c = Mix_LoadWAV(key.c_str());
        if (!c) Log::Error("audio: cannot load '" + clip.Path() + "': " + Mix_GetError());
        chunks_[key] = c;  // a failure is remembered too, and not retried each play
        return c;
    }
    int ChannelOf(int voice) const {
        // Channels that have not played yet hold 0, so looking up voice 0 would match one of them.
        if (voice <= 0) return -1;
        for (size_t i = 0; i < channelVoice_.size(); ++i)
            if (channelVoice_[i] == voice) return static_cast<int>(i);
        return -1;
    }

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
    std::vector<int> channelVoice_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace eng
