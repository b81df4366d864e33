/*
 * Renders a recipe into samples. Tracks and instrument layers are flattened into timed tones, each
 * tone is added into one interleaved mix of doubles, and a loop then folds its overhang back onto
 * its start. Echo, fades (for sounds that are no loop) and mastering follow in that order, and the
 * result becomes float only at the end. Noise is drawn from seeds, so a recipe renders the same
 * way each time. FrameCount works out the length without rendering and must stay in step with
 * Render.
 */
#include "engine/audio/synth/Synth.h"

#include <algorithm>
#include <cmath>

namespace eng::synth {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Stays below half the sample rate, where the tangent in Svf::Set would run off to infinity.
constexpr double MaxCutoff = 0.45 * SampleRate;

// Removes the step of a naive saw or square at its jump, which is what makes
// them sound harsh and buzzy at high pitches.
double PolyBlep(double t, double dt) {
    // t is the phase from 0 to 1 and dt the phase step of one frame. Only the frame on either side
    // of the jump is corrected: with dt 0.1, a phase of 0.05 gives -0.25 and a phase of 0.5 gives
    // 0. A dt of 0 reaches neither division.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Topology-preserving state-variable filter: stays stable while its cutoff moves.
class Svf {
public:
    // Changes the coefficients only. The state in ic1_ and ic2_ carries on, so the cutoff can move
    // in the middle of a tone without a restart.
    void Set(double cutoff, double q) {
        const double fc = std::clamp(cutoff, 10.0, MaxCutoff);
        g_ = std::tan(Pi * fc / SampleRate);
        k_ = 1.0 / std::max(q, 0.1);
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    double Process(double v0, FilterMode mode) {
        // One step yields the band-pass in v1 and the low-pass in v2; the high-pass is what is
        // left of the input after both.
        const double v3 = v0 - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (mode) {
            case FilterMode::LowPass:
                return v2;
            case FilterMode::BandPass:
                return v1;
            case FilterMode::HighPass:
                return v0 - k_ * v1 - v2;
            case FilterMode::None:
                break;
        }
        return v0;
    }

private:
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Gives each tone its own noise from the recipe's seed and the tone's index, so inserting a tone
// changes the noise of those after it. The low bit is set so the result is never 0, which Render
// takes as no seed.
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t index) {
    Rng rng(seed * 0x9E3779B97F4A7C15ull + index + 1);
    rng.Next();
    return rng.Next() | 1;
}

std::size_t ToFrames(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

// The 2 ms floor on the release is repeated in RenderTone and Envelope::Level; the three must
// agree or the tail is cut or padded.
double ToneSeconds(const Tone& tone) { return tone.start + tone.hold + std::max(tone.env.release, 0.002); }

// Adds one tone into `mix` (interleaved, `channels` wide), growing it as needed.
void RenderTone(const Tone& tone, std::uint64_t seed, int channels, std::vector<double>& mix) {
    if (tone.gain == 0.0) return;
    const std::size_t first = ToFrames(tone.start);
    const std::size_t count = ToFrames(tone.hold + std::max(tone.env.release, 0.002));
    if (mix.size() < (first + count) * channels) mix.resize((first + count) * channels, 0.0);

    double left = 1.0, right = 1.0;
    if (channels == 2) {
        // Equal-power panning, scaled so the centre leaves both sides at 1. Hard left gives about
        // 1.414 and 0.
        const double angle = (std::clamp(tone.pan, -1.0, 1.0) + 1.0) * Pi / 4.0;
        left = std::cos(angle) * std::sqrt(2.0);
        right = std::sin(angle) * std::sqrt(2.0);
    }

    const double slideSeconds = tone.slideTime > 0 ? tone.slideTime : std::max(tone.hold, 1e-3);
    const std::size_t slideFrames = std::max<std::size_t>(1, ToFrames(slideSeconds));
    const bool slides = tone.freqEnd > 0 && tone.freq > 0 && tone.freqEnd != tone.freq;
    // A fixed ratio per frame makes the slide even in pitch: from 220 to 880 Hz it passes 440
    // halfway.
    const double slideStep = slides ? std::pow(tone.freqEnd / tone.freq, 1.0 / double(slideFrames)) : 1.0;

    const bool filtered = tone.filter.mode != FilterMode::None;
    const bool sweeps = filtered && tone.filter.cutoffEnd > 0 && tone.filter.cutoffEnd != tone.filter.cutoff;
    const double sweepRatio = sweeps ? tone.filter.cutoffEnd / tone.filter.cutoff : 1.0;
    Svf filter;
    if (filtered) filter.Set(tone.filter.cutoff, tone.filter.q);

    const double duty = std::clamp(tone.duty, 0.05, 0.95);
    // Noise with a usable frequency runs in straight lines between random values, one new value
    // per cycle. Without one, or from half the sample rate up, each frame gets a fresh value.
    const bool whiteNoise = tone.wave == Wave::Noise && (tone.freq <= 0 || tone.freq >= SampleRate / 2.0);
    Rng rng(seed);
    double noiseFrom = rng.Range(-1, 1), noiseTo = rng.Range(-1, 1);

    double freq = tone.freq;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        // Vibrato bends this copy, so it does not build up in the frequency the slide is moving.
        double f = freq;
        if (tone.vibratoDepth != 0.0 && tone.vibratoRate > 0.0)
            f *= std::exp2(tone.vibratoDepth / 12.0 * std::sin(2.0 * Pi * tone.vibratoRate * t));
        // At most half a cycle per frame, so the phase wraps at most once and one subtraction
        // below is enough.
        const double dt = std::clamp(f / SampleRate, 0.0, 0.5);

        double v = 0.0;
        switch (tone.wave) {
            case Wave::Sine:
                v = std::sin(2.0 * Pi * phase);
                break;
            case Wave::Triangle:
                v = 1.0 - 4.0 * std::abs(phase - 0.5);
                break;
            case Wave::Saw:
                v = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
                break;
            case Wave::Square: {
                v = phase < duty ? 1.0 : -1.0;
                v += PolyBlep(phase, dt);
                // The second jump is where the phase passes the duty, so the phase is shifted to
                // be 0 there.
                v -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
                // The mean of the pulse is 2 * duty - 1: a duty of 0.25 has a mean of -0.5, and
                // the levels become 1.5 and -0.5.
                v -= 2.0 * duty - 1.0;  // no DC for narrow pulses
                break;
            }
            case Wave::Noise:
                v = whiteNoise ? rng.Range(-1, 1) : noiseFrom + (noiseTo - noiseFrom) * phase;
                break;
        }
        phase += dt;
        if (phase >= 1.0) {
            phase -= 1.0;
            if (tone.wave == Wave::Noise) {
                noiseFrom = noiseTo;
                noiseTo = rng.Range(-1, 1);
            }
        }
        if (slides && i < slideFrames) freq *= slideStep;

        if (filtered) {
            // The cutoff moves by equal ratios over the whole tone, release included. Updating it
            // every 32 frames saves a tangent and a power on the others.
            if (sweeps && i % 32 == 0)
                filter.Set(tone.filter.cutoff * std::pow(sweepRatio, double(i) / double(count)), tone.filter.q);
            v = filter.Process(v, tone.filter.mode);
        }
        v *= tone.gain * tone.env.Level(t, tone.hold);

        double* frame = &mix[(first + i) * channels];
        if (channels == 2) {
            frame[0] += v * left;
            frame[1] += v * right;
        } else {
            for (int c = 0; c < channels; ++c) frame[c] += v;
        }
    }
}

std::vector<Tone> TonesOf(const Recipe& recipe) {
    // The recipe's own tones come first, then the notes track by track. This order decides the
    // index that seeds each tone.
    std::vector<Tone> tones = recipe.tones;
    const double secondsPerBeat = 60.0 / recipe.tempo;
    for (std::size_t ti = 0; ti < recipe.tracks.size(); ++ti) {
        const Track& track = recipe.tracks[ti];
        const auto found = recipe.instruments.find(track.instrument);
        if (found == recipe.instruments.end())
            throw RecipeError("track " + std::to_string(ti) + " plays unknown instrument '" + track.instrument + "'");
        for (const Note& note : track.sequence.notes) {
            const int midi = note.midi == HitPitch ? 60 : note.midi;
            for (const Layer& layer : found->second.layers) {
                Tone tone;
                tone.wave = layer.wave;
                // A fixed frequency ignores the note and the track's transpose, but the layer's
                // semitones and detune (in hundredths of a semitone) still shift it.
                const double target = layer.fixedFreq > 0
                                          ? layer.fixedFreq * std::exp2((layer.semitones + layer.detune / 100.0) / 12.0)
                                          : MidiToHz(midi + track.transpose + layer.semitones + layer.detune / 100.0);
                // The slide ends on the written pitch: a slideFrom of -12 starts an octave below
                // and rises to it.
                if (layer.slideFrom != 0.0) {
                    tone.freq = target * std::exp2(layer.slideFrom / 12.0);
                    tone.freqEnd = target;
                    tone.slideTime = layer.slideTime;
                } else {
                    tone.freq = target;
                }
                tone.duty = layer.duty;
                tone.start = note.beat * secondsPerBeat;
                // The gate shortens the sound and not the spacing of notes: one beat at tempo 120
                // is 0.5 s, and a gate of 0.5 holds it for 0.25 s.
                tone.hold = std::max(note.length * secondsPerBeat * track.gate, 0.005);
                tone.env = layer.env;
                tone.gain = layer.gain * track.gain * note.velocity;
                tone.pan = std::clamp(track.pan + layer.pan, -1.0, 1.0);
                tone.vibratoRate = layer.vibratoRate;
                tone.vibratoDepth = layer.vibratoDepth;
                tone.filter = layer.filter;
                tones.push_back(tone);
            }
        }
    }
    return tones;
}

// Feedback delay whose repeats are darkened, like sound dying away in a cave.
// On a loop the delay runs round the ring until it settles, so the echoes of
// the last bar sound over the first and the join stays seamless.
void ApplyEcho(std::vector<double>& mix, int channels, const Echo& echo, bool circular) {
    const std::size_t frames = mix.size() / channels;
    const double feedback = std::clamp(echo.feedback, 0.0, 0.95);
    const double damp = 1.0 - std::exp(-2.0 * Pi * 4500.0 / SampleRate);
    for (int c = 0; c < channels; ++c) {
        // The second channel's delay is 1.31 times as long, so stereo repeats fall apart in time:
        // 0.2 s on the left is 0.262 s on the right.
        const std::size_t delay = ToFrames(echo.time * (c == 1 ? 1.31 : 1.0));
        // This also keeps the ring index below from going under zero.
        if (delay == 0 || delay >= frames) continue;
        std::vector<double> wet(frames, 0.0);
        double lp = 0.0;
        int passes = 1;
        if (circular) {
            const double echoesPerPass = double(frames) / double(delay);
            // The number of echoes until the feedback has fallen to 1e-5. With a feedback of 0.5
            // that is 16.6; if 8 fit in the loop, the ring is run 1 + 3 = 4 times.
            const double needed = feedback > 0 ? std::log(1e-5) / std::log(feedback) : 1.0;
            passes = 1 + std::clamp(int(std::ceil(needed / echoesPerPass)), 1, 64);
        }
        // wet and lp keep their values between passes, so the start of a pass reads the echoes
        // left at the end of the ring. The mix must stay dry until all passes are done.
        for (int pass = 0; pass < passes; ++pass) {
            for (std::size_t n = 0; n < frames; ++n) {
                double in = 0.0;
                if (n >= delay) {
                    in = mix[(n - delay) * channels + c] + feedback * wet[n - delay];
                } else if (circular) {
                    const std::size_t m = n + frames - delay;
                    in = mix[m * channels + c] + feedback * wet[m];
                }
                lp += damp * (in - lp);
                wet[n] = lp;
            }
        }
        for (std::size_t n = 0; n < frames; ++n) mix[n * channels + c] += echo.mix * wet[n];
    }
}

double EchoTail(const Echo& echo) {
    if (echo.time <= 0 || echo.mix <= 0) return 0.0;
    const double feedback = std::clamp(echo.feedback, 0.0, 0.95);
    // Enough repeats for the wet signal to fall 60 dB below the dry one.
    const double level = std::min(echo.mix, 1.0);
    // With mix 0.5 and feedback 0.5 this gives 9 repeats, so a time of 0.2 s leaves a tail of 0.2
    // * 1.31 * 10 = 2.62 s. The 1.31 is the longer delay in ApplyEcho.
    const double repeats = feedback > 0 && level > 1e-3 ? std::ceil(std::log(1e-3 / level) / std::log(feedback)) : 0.0;
    return std::min(echo.time * 1.31 * (repeats + 1.0), 3.0);
}

// Leaves values up to the knee alone and bends the rest towards 1. The curve leaves the knee at
// slope 1, so there is no corner. A knee of 1 returns early, before the division by zero.
double SoftKnee(double x, double knee) {
    const double a = std::abs(x);
    if (a <= knee || knee >= 1.0) return x;
    const double bent = knee + (1.0 - knee) * std::tanh((a - knee) / (1.0 - knee));
    return x < 0 ? -bent : bent;
}

}  // namespace

std::uint64_t Rng::Next() {
    // The state moves on by a fixed odd step and wraps on overflow, so it visits all 64-bit values
    // before repeating; the lines below only scramble the output.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits over 2^53, so the result can be 0 but stays below 1.
double Rng::Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

double Envelope::Level(double t, double hold) const {
    if (t < 0) return 0.0;
    const double a = std::max(attack, 0.0005);
    const double s = std::clamp(sustain, 0.0, 1.0);
    auto held = [&](double u) {
        if (u < a) return u / a;
        if (decay <= 0 || u >= a + decay) return s;
        const double x = 1.0 - (u - a) / decay;
        return s + (1.0 - s) * x * x;
    };
    if (t < hold) return held(t);
    const double r = std::max(release, 0.002);
    const double x = (t - hold) / r;
    if (x >= 1.0) return 0.0;
    // The release starts from the level reached when the hold ends, so a note shorter than its
    // attack does not jump: an attack of 0.1 s held for 0.05 s fades from 0.5.
    return held(hold) * (1.0 - x) * (1.0 - x);
}

// Appends at least one copy, even for a count of 0. Jitter is added to each copy's own place and
// does not build up, while the gain does: a step of 0.5 gives 1, 0.5, 0.25. The generator is used
// only for jitter that is switched on, so switching one on changes the draws after it.
void AppendRepeated(std::vector<Tone>& out, const Tone& tone, const Repeat& repeat, Rng& rng) {
    double gain = tone.gain;
    for (int i = 0; i < std::max(repeat.count, 1); ++i) {
        Tone copy = tone;
        const double shift =
            repeat.pitchStep * i + (repeat.pitchJitter > 0 ? rng.Range(-1, 1) * repeat.pitchJitter : 0.0);
        const double ratio = std::exp2(shift / 12.0);
        copy.freq *= ratio;
        // Both ends move by the same ratio, so a slide keeps its interval.
        copy.freqEnd *= ratio;
        copy.start =
            tone.start + repeat.every * i + (repeat.timeJitter > 0 ? rng.Range(-1, 1) * repeat.timeJitter : 0.0);
        copy.start = std::max(copy.start, 0.0);
        copy.gain = gain;
        // A seed of 0 stays 0, so Render still picks one by index; a set seed counts up to give
        // each copy different noise.
        if (copy.seed != 0) copy.seed += std::uint64_t(i);
        out.push_back(copy);
        gain *= repeat.gainStep;
    }
}

// Note 69 is 440 Hz and 12 steps double it, so 60 is about 261.6 Hz.
double MidiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

namespace {
// The length of a loop in seconds (0 for a sound that is no loop).
double LoopSeconds(const Recipe& recipe) {
    double loopSeconds = 0.0;
    if (recipe.loop) {
        // A stated loopBeats is a limit that tracks may not pass, with a little room for rounding
        // in summed lengths. Without it the longest track sets the loop: 16 beats at tempo 120
        // last 8 s.
        double beats = recipe.loopBeats;
        for (std::size_t i = 0; i < recipe.tracks.size(); ++i) {
            const double trackBeats = recipe.tracks[i].sequence.beats;
            if (recipe.loopBeats > 0 && trackBeats > recipe.loopBeats + 1e-9)
                throw RecipeError("track " + std::to_string(i) + " runs " + std::to_string(trackBeats) +
                                  " beats, past the loop of " + std::to_string(recipe.loopBeats));
            beats = std::max(beats, trackBeats);
        }
        loopSeconds = beats * 60.0 / recipe.tempo;
        if (loopSeconds <= 0) throw RecipeError("a loop needs loopBeats or a track with notes");
    }
    return loopSeconds;
}

std::size_t NaturalFrames(const Recipe& recipe, const std::vector<Tone>& tones) {
    double natural = 0.0;
    for (const Tone& tone : tones) natural = std::max(natural, ToneSeconds(tone));
    natural += EchoTail(recipe.echo);
    // A stated length wins over the natural one, even if it cuts tones off.
    return ToFrames(recipe.length > 0 ? recipe.length : natural);
}

void CheckRecipe(const Recipe& recipe) {
    if (recipe.channels < 1 || recipe.channels > 2) throw RecipeError("channels must be 1 or 2");
    // Written as a negation so that NaN is refused too.
    if (!(recipe.tempo > 0)) throw RecipeError("tempo must be above 0");
}
}  // namespace

std::size_t FrameCount(const Recipe& recipe) {
    CheckRecipe(recipe);
    const double loopSeconds = LoopSeconds(recipe);
    if (recipe.loop) return std::max<std::size_t>(1, ToFrames(loopSeconds));
    return NaturalFrames(recipe, TonesOf(recipe));
}

Buffer Render(const Recipe& recipe) {
    CheckRecipe(recipe);
    const int channels = recipe.channels;
    const std::vector<Tone> tones = TonesOf(recipe);
    const double loopSeconds = LoopSeconds(recipe);

    std::vector<double> mix;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const std::uint64_t seed = tones[i].seed != 0 ? tones[i].seed : MixSeed(recipe.seed, i);
        RenderTone(tones[i], seed, channels, mix);
    }

    std::size_t frames = 0;
    if (recipe.loop) {
        frames = std::max<std::size_t>(1, ToFrames(loopSeconds));
        std::vector<double> ring(frames * channels, 0.0);
        // Tails past the end land on the start: in a loop of 100 frames, frame 130 is added to
        // frame 30. The ring holds whole frames, so left stays left and right stays right.
        for (std::size_t i = 0; i < mix.size(); ++i) ring[i % ring.size()] += mix[i];
        mix.swap(ring);
        if (recipe.echo.time > 0 && recipe.echo.mix > 0) ApplyEcho(mix, channels, recipe.echo, true);
    } else {
        frames = NaturalFrames(recipe, tones);
        // Cuts tones at a stated length or adds silence, and must come before the echo, which
        // cannot grow the mix.
        mix.resize(frames * channels, 0.0);
        if (recipe.echo.time > 0 && recipe.echo.mix > 0) ApplyEcho(mix, channels, recipe.echo, false);
    }

    if (!recipe.loop) {
        // Fades come before mastering so they cannot lower the stated peak.
        const std::size_t fadeIn = std::min(ToFrames(recipe.fadeIn), frames);
        const std::size_t fadeOut = std::min(ToFrames(recipe.fadeOut), frames);
        for (std::size_t i = 0; i < fadeIn; ++i)
            for (int c = 0; c < channels; ++c) mix[i * channels + c] *= double(i) / double(fadeIn);
        // Counts back from the end, so the last frame is silent.
        for (std::size_t i = 0; i < fadeOut; ++i)
            for (int c = 0; c < channels; ++c) mix[(frames - 1 - i) * channels + c] *= double(i) / double(fadeOut);
    }

    // Mastering: bend the highest peaks softly, then scale to the stated peak,
    // so every sound of a kind plays at the same level and none clips.
    Buffer out;
    out.channels = channels;
    out.samples.assign(mix.size(), 0.0f);
    double peak = 0.0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    // Silence keeps its full length and skips the division by the peak.
    if (peak < 1e-12) return out;
    const double knee = std::clamp(recipe.knee, 0.05, 1.0);
    // Dividing by the bent value of 1 puts the loudest sample at the stated peak: at -6 dB with a
    // knee of 0.5 it bends to 0.881, and the scale of 0.569 brings it to 0.501. A peakDb above 0
    // counts as 0.
    const double scale = std::min(DbToGain(recipe.peakDb), 1.0) / SoftKnee(1.0, knee);
    for (std::size_t i = 0; i < mix.size(); ++i) out.samples[i] = float(SoftKnee(mix[i] / peak, knee) * scale);

    return out;
}

}  // namespace eng::synth
