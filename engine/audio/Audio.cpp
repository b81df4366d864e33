/*
 * Holds the one audio device in use and swaps it for another, falling back to a silent one. A
 * device is opened either on the spot or by its own thread, and a threaded one comes into use only
 * when Update or FinishOpening collects it. At most one opening is pending, and each path that
 * replaces it joins its thread first. The state lives in function-local statics without a lock, so
 * these calls belong on one thread.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audio/Music.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace eng {
namespace {
std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<SilentAudioDevice>();
    return d;
}
float Clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

// A device being opened by its own thread; only `done` is shared before the join.
struct Opening {
    std::unique_ptr<AudioDevice> device;
    bool ok = false;
    std::string why;
    std::atomic<bool> done{false};
    std::thread thread;
    // The thread holds this, so an Opening must stay at one address; Pending keeps it on the heap
    // and only the pointer moves.
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    explicit Opening(std::unique_ptr<AudioDevice> d) : device(std::move(d)) {
        thread = std::thread([this] {
            ok = device->Open(&why);
            // Pairs with the acquire load in Update: whoever sees true also sees ok and why as
            // written.
            done.store(true, std::memory_order_release);
        });
    }
    ~Opening() {
        // Destroying a std::thread that is still joinable ends the program; after Join there is
        // nothing left to wait for.
        if (thread.joinable()) thread.join();
    }
};
std::unique_ptr<Opening>& Pending() {
    static std::unique_ptr<Opening> p;
    return p;
}

bool& NoDevice() {
    static bool none = false;
    return none;
}

void ReportNoDevice(const std::string& why) {
    NoDevice() = true;
    Log::Warning("audio: no sound device (" + why + "); playing silently");
}

// Waits for the device still opening, if any, and hands it over.
std::unique_ptr<Opening> Join() {
    // The move empties Pending, so a second call returns null.
    auto p = std::move(Pending());
    if (p) p->thread.join();
    return p;
}
}  // namespace

AudioDevice& Audio::Device() { return *Current(); }
SilentAudioDevice* Audio::Silent() { return dynamic_cast<SilentAudioDevice*>(Current().get()); }

bool Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) {
        UseSilent();
        return false;
    }
    if (auto p = Join(); p && p->ok) p->device->Close();
    std::string why;
    if (!device->Open(&why)) {
        ReportNoDevice(why);
        // Also closes a real device that was in use until now: a failed switch ends in silence,
        // not on the old device.
        UseSilent();
        return false;
    }
    Current()->Close();
    Current() = std::move(device);
    NoDevice() = false;
    Music::ApplyVolume();
    return true;
}

// Blocks while an earlier device is still opening, then closes that one unused. A null device only
// cancels.
void Audio::OpenInBackground(std::unique_ptr<AudioDevice> device) {
    if (auto p = Join(); p && p->ok) p->device->Close();
    if (!device) return;
    Pending() = std::make_unique<Opening>(std::move(device));
}

void Audio::Update() {
    if (Pending() && Pending()->done.load(std::memory_order_acquire)) FinishOpening();
}

void Audio::FinishOpening() {
    auto p = Join();
    if (!p) return;
    // Failure leaves the current device as it is.
    if (!p->ok) {
        ReportNoDevice(p->why);
        return;
    }
    // The music asked for while the device opened starts on it now.
    bool music = Music::IsPlaying();
    Current()->Close();
    Current() = std::move(p->device);
    NoDevice() = false;
    Music::ApplyVolume();
    if (music) {
        auto clip = Music::Clip();
        Music::Play(clip, Music::Loop());
    }
}

void Audio::UseSilent() {
    if (auto p = Join(); p && p->ok) p->device->Close();
    if (Silent()) return;
    Current()->Close();
    Current() = std::make_unique<SilentAudioDevice>();
}

// Clamped on reading as well as on writing, since the settings may hold any number: 1.5 reads as
// 1.
float Audio::MusicVolume() { return Clamp01(Settings::GetNumber("musicVolume", 1.0)); }
float Audio::EffectVolume() { return Clamp01(Settings::GetNumber("effectVolume", 1.0)); }

void Audio::SetMusicVolume(float v) {
    Settings::Set("musicVolume", Clamp01(v));
    Settings::Save();
    Music::ApplyVolume();
}
void Audio::SetEffectVolume(float v) {
    Settings::Set("effectVolume", Clamp01(v));
    Settings::Save();
}

bool Audio::Unavailable() { return NoDevice(); }

void Audio::Reset() {
    NoDevice() = false;
    Device().StopAll();
    Music::Reset();
    // Done last, so that records left by the stops above go away with the old silent device.
    if (Silent()) Current() = std::make_unique<SilentAudioDevice>();
}

}  // namespace eng
