#pragma once
// A small deterministic synthesiser: every sound and piece of music of the
// game is rendered from a recipe by this code, the same bytes every time.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng::synth {

inline constexpr int SampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterMode { None, LowPass, HighPass, BandPass };

// Seeded generator (splitmix64): the same seed gives the same noise on every
// platform, unlike the standard distributions.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : state_(seed) {}
    std::uint64_t Next();
    double Uniform();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    std::uint64_t state_;
};

// Attack, decay and release in seconds; sustain is a level in [0, 1].
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 1.0;
    double release = 0.05;

    // Level at t seconds after note-on for a note held for `hold` seconds.
    double Level(double t, double hold) const;
};

struct Filter {
    FilterMode mode = FilterMode::None;
    double cutoff = 8000.0;  // Hz at the start of the tone
    double cutoffEnd = 0.0;  // Hz at its end (swept exponentially); 0 keeps cutoff
    double q = 0.707;
};

// One oscillator voice with absolute times and frequencies.
struct Tone {
    Wave wave = Wave::Sine;
    double freq = 440.0;     // for noise: rate of new random values; 0 = white
    double freqEnd = 0.0;    // slide target; 0 = no slide
    double slideTime = 0.0;  // seconds of the slide; 0 = over the hold
    double duty = 0.5;       // square pulse width
    double start = 0.0;      // seconds
    double hold = 0.1;       // seconds from note-on to release
    Envelope env;
    double gain = 1.0;
    double pan = 0.0;           // -1 left .. 1 right (stereo only)
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones
    Filter filter;
    std::uint64_t seed = 0;  // noise only; 0 = derived from the recipe seed
};

// Copies of a tone at regular times, for flutters, bubbles and ticks.
struct Repeat {
    int count = 1;
    double every = 0.1;        // seconds between copies
    double pitchStep = 0.0;    // semitones added per copy
    double gainStep = 1.0;     // gain multiplied per copy
    double pitchJitter = 0.0;  // +- semitones, random per copy
    double timeJitter = 0.0;   // +- seconds, random per copy
};
void AppendRepeated(std::vector<Tone>& out, const Tone& tone, const Repeat& repeat, Rng& rng);

// One voice of an instrument, relative to the played note.
struct Layer {
    Wave wave = Wave::Sine;
    double semitones = 0.0;  // offset from the note
    double detune = 0.0;     // cents
    double fixedFreq = 0.0;  // > 0: ignore the note's pitch (drums)
    double slideFrom = 0.0;  // semitones above the target at note-on
    double slideTime = 0.05;
    double duty = 0.5;
    Envelope env;
    double gain = 1.0;
    double pan = 0.0;
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;
    Filter filter;
};

struct Instrument {
    std::vector<Layer> layers;
};

struct Note {
    double beat = 0.0;    // start, in beats
    double length = 1.0;  // in beats
    int midi = 60;        // HitPitch for a hit without pitch ("x")
    double velocity = 1.0;
};
inline constexpr int HitPitch = -1;

struct Sequence {
    std::vector<Note> notes;
    double beats = 0.0;  // total length, rests included
};

// Text notation for a track, tokens separated by spaces:
//   C4 F#3 Bb5   notes (letter, sharps/flats, octave; A4 = 440 Hz)
//   C4+E4+G4     a chord          r  a rest          x  a hit without pitch
//   :2 :0.5 :1/3 length in beats, kept for the following notes until changed
//   @0.6         velocity of this note only
//   ( ... )*3    a repeated group   |  a bar line, ignored
// Example: "A3:1 C4 E4:0.5 D4 | ( A4:0.25 r )*4 | C4+E4+G4:2@0.8"
class NotationError : public std::runtime_error {
public:
    NotationError(std::size_t position, const std::string& message);
    std::size_t Position() const { return position_; }
    const std::string& Reason() const { return reason_; }

private:
    std::size_t position_;
    std::string reason_;
};
Sequence ParseNotes(std::string_view text);

struct Track {
    std::string instrument;
    Sequence sequence;
    double gain = 1.0;
    double pan = 0.0;
    int transpose = 0;  // semitones
    double gate = 0.9;  // part of a note's length that it is held
};

struct Echo {
    double time = 0.0;  // seconds; 0 = no echo
    double feedback = 0.3;
    double mix = 0.3;
};

struct Recipe {
    int channels = 1;
    double peakDb = -6.0;  // the mastered peak
    double knee = 0.6;     // the limiter bends peaks above this part of full level
    std::uint64_t seed = 1;
    std::vector<Tone> tones;
    double tempo = 120.0;  // beats per minute
    std::map<std::string, Instrument> instruments;
    std::vector<Track> tracks;
    bool loop = false;       // tails wrap round so the end joins the start
    double loopBeats = 0.0;  // loop length; 0 = the longest track
    double length = 0.0;     // one-shot length in seconds; 0 = until the last tail ends
    Echo echo;
    double fadeIn = 0.002;  // seconds, one-shots only
    double fadeOut = 0.015;
};

// Frames interleaved by channel, full scale = 1.
struct Buffer {
    int channels = 1;
    std::vector<float> samples;
    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const { return double(Frames()) / SampleRate; }
};

struct Pcm {
    int channels = 1;
    std::vector<std::int16_t> samples;
};

class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

double MidiToHz(double midi);
double DbToGain(double db);

// Throws RecipeError for a recipe that cannot be rendered (unknown instrument,
// a track longer than its loop, no channels).
Buffer Render(const Recipe& recipe);
// The frames Render gives the recipe, without rendering it (same errors).
std::size_t FrameCount(const Recipe& recipe);
Pcm ToPcm(const Buffer& buffer);
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm, int sampleRate = SampleRate);
// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Pcm& pcm);

}  // namespace eng::synth
