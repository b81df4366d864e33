#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

// Where sounds go. Volumes given here are final gains 0..1, the player's
// music or effect volume already applied.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // False (with a reason) when there is no usable output.
    virtual bool Open(std::string* error) = 0;
    virtual void Close() = 0;

    // Starts an effect; returns a voice id above 0, or 0 when it could not play.
    // `object` names the scene object playing it (for logs and tests).
    virtual int PlayEffect(const AudioClip& clip, float volume, bool loop, const std::string& object) = 0;
    virtual void StopEffect(int voice) = 0;
    virtual bool IsEffectPlaying(int voice) const = 0;
    virtual void SetEffectVolume(int voice, float volume) = 0;

    // One music clip at a time; a new one replaces the old.
    virtual void PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;

    virtual void StopAll() = 0;

protected:
    // Voice ids are unique across devices: a source that started on the
    // silent device while the real one opened never stops the real one's voice.
    static int NextVoice();
};

// What the silent device was asked to play.
struct AudioPlayRecord {
    std::string clip;    // resource path
    std::string object;  // full path of the playing object ("" for music)
    float volume = 1;
    bool loop = false;
    bool music = false;
    double time = 0;  // frame clock when it started
};

// No output: keeps a record of every request, so tests and headless runs can
// see what would have been heard. Playing state follows the frame clock and
// each clip's length.
class SilentAudioDevice : public AudioDevice {
public:
    bool Open(std::string*) override { return true; }
    void Close() override { StopAll(); }
    int PlayEffect(const AudioClip& clip, float volume, bool loop, const std::string& object) override;
    void StopEffect(int voice) override;
    bool IsEffectPlaying(int voice) const override;
    void SetEffectVolume(int voice, float volume) override;
    void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    void StopAll() override;

    const std::vector<AudioPlayRecord>& Played() const { return played_; }
    // Records of effects only (one-shots and looping sources).
    std::vector<AudioPlayRecord> Effects() const;
    // The music now set ("" when stopped), its loop flag and its current gain.
    const std::string& MusicClip() const { return musicClip_; }
    bool MusicLoop() const { return musicLoop_; }
    float MusicVolume() const { return musicVolume_; }
    float EffectVolume(int voice) const;
    void ClearRecords() { played_.clear(); }

private:
    struct Voice {
        int id;
        double start;
        float length;
        float volume;
        bool loop;
    };
    std::vector<AudioPlayRecord> played_;
    std::vector<Voice> voices_;
    std::string musicClip_;
    bool musicLoop_ = false;
    float musicVolume_ = 1;
    double musicStart_ = 0;
    float musicLength_ = 0;
};

}  // namespace eng
