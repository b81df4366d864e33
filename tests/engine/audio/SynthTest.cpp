/*
 * Renders small recipes and measures the samples, so that the synthesizer is judged by its sound
 * and not by its internals. The helpers build tones, one-shot recipes and a looping recipe. One
 * table of one-shots goes through the same checks on length, level, ends and repeatability; the
 * other tests take up noise, echo, pitch, pan, envelopes, repeats and loops one at a time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/audio/synth/Synth.h"
#include "tests/engine/audio/AudioMeasure.h"

namespace {
using namespace eng::synth;
using audiotest::ToDb;

// The envelope holds attack, decay, sustain level and release. The release follows the hold, so
// with the default a tone held for 0.2 s lasts 0.25 s.
Tone MakeTone(Wave wave, double freq, double hold, Envelope env = {0.005, 0.05, 0.8, 0.05}) {
    Tone t;
    t.wave = wave;
    t.freq = freq;
    t.hold = hold;
    t.env = env;
    return t;
}

Recipe OneShot(std::vector<Tone> tones, double peakDb = -6.0) {
    Recipe r;
    r.tones = std::move(tones);
    r.peakDb = peakDb;
    return r;
}

// The 0.6 s release is long on purpose: in the loop tests it has to ring on past the end.
Instrument Pad() {
    Layer layer;
    layer.wave = Wave::Triangle;
    layer.env = {0.05, 0.1, 0.9, 0.6};
    return Instrument{{layer}};
}

struct OneShotCase {
    std::string name;
    Recipe recipe;
    double seconds;  // the length the recipe states
};

// The stated length is the latest end of any tone, counting start, hold and the 0.05 s release:
// LateStart gives 0.4 + 0.1 + 0.05 = 0.55.
std::vector<OneShotCase> OneShotCases() {
    std::vector<OneShotCase> cases;
    cases.push_back({"Sine", OneShot({MakeTone(Wave::Sine, 440, 0.2)}), 0.25});
    cases.push_back({"Square", OneShot({MakeTone(Wave::Square, 220, 0.1)}), 0.15});
    cases.push_back({"Triangle", OneShot({MakeTone(Wave::Triangle, 330, 0.3)}), 0.35});
    cases.push_back({"Saw", OneShot({MakeTone(Wave::Saw, 110, 0.05)}), 0.1});

    Tone noise = MakeTone(Wave::Noise, 0, 0.1);
    noise.filter = {FilterMode::LowPass, 3000, 300, 1.0};
    cases.push_back({"FilteredNoise", OneShot({noise}), 0.15});

    Tone late = MakeTone(Wave::Sine, 880, 0.1);
    late.start = 0.4;
    cases.push_back({"LateStart", OneShot({MakeTone(Wave::Sine, 440, 0.1), late}), 0.55});

    Tone slide = MakeTone(Wave::Square, 200, 0.2);
    slide.freqEnd = 800;
    slide.duty = 0.25;
    cases.push_back({"PitchSlide", OneShot({slide}, -3.0), 0.25});

    // The tone alone would last 2.05 s. The shared checks still want a quiet last frame, so the
    // render has to fade at the cut.
    Recipe fixed = OneShot({MakeTone(Wave::Sine, 440, 2.0)});
    fixed.length = 0.5;
    cases.push_back({"CutToStatedLength", fixed, 0.5});

    // Twelve saws at gain 16 add up to far more than full scale, yet the result must peak at -6 dB
    // like the others.
    Recipe loud = OneShot({});
    for (int i = 0; i < 12; ++i) {
        Tone t = MakeTone(Wave::Saw, 100 + 37 * i, 0.2);
        t.gain = 16;
        loud.tones.push_back(t);
    }
    cases.push_back({"ManyLoudTones", loud, 0.25});

    Recipe stereo = OneShot({MakeTone(Wave::Triangle, 330, 0.2)});
    stereo.channels = 2;
    cases.push_back({"Stereo", stereo, 0.25});
    return cases;
}

class OneShotRender : public ::testing::TestWithParam<OneShotCase> {};

TEST_P(OneShotRender, HasStatedLengthAndLevelAndFadesAtEnds) {
    const OneShotCase& c = GetParam();
    const Buffer b = Render(c.recipe);
    ASSERT_EQ(b.channels, c.recipe.channels);
    EXPECT_NEAR(double(b.Frames()), c.seconds * SampleRate, 1.0);
    EXPECT_NEAR(ToDb(audiotest::Peak(b)), c.recipe.peakDb, 0.05);
    EXPECT_LE(audiotest::Peak(b), 1.0f);
    EXPECT_GT(ToDb(audiotest::Rms(b)), c.recipe.peakDb - 30.0) << "nearly silent";
    for (int ch = 0; ch < b.channels; ++ch) {
        EXPECT_LT(std::abs(b.samples[ch]), 1e-3) << "starts with a click";
        EXPECT_LT(std::abs(b.samples[(b.Frames() - 1) * b.channels + ch]), 1e-3) << "ends with a click";
    }
}

// Rendering may depend on nothing but the recipe. The noise case holds to this as well, because
// its noise comes from the recipe's seed.
TEST_P(OneShotRender, IsByteIdenticalEachTime) {
    const Pcm a = ToPcm(Render(GetParam().recipe));
    const Pcm b = ToPcm(Render(GetParam().recipe));
    EXPECT_EQ(EncodeWav(a), EncodeWav(b));
}

INSTANTIATE_TEST_SUITE_P(Synth, OneShotRender, ::testing::ValuesIn(OneShotCases()),
                         [](const auto& info) { return info.param.name; });

TEST(SynthNoise, SeedChoosesTheNoise) {
    Recipe a = OneShot({MakeTone(Wave::Noise, 0, 0.1)});
    Recipe b = a;
    b.seed = 2;
    EXPECT_NE(Render(a).samples, Render(b).samples);
}

TEST(SynthNoise, LowPassTakesAwayTheHiss) {
    // Mean step between samples against RMS: high for hiss, low for rumble.
    auto roughness = [](const Buffer& b) {
        double steps = 0;
        for (std::size_t i = 1; i < b.samples.size(); ++i) steps += std::abs(b.samples[i] - b.samples[i - 1]);
        // Dividing by RMS takes loudness out, which matters because filtered and unfiltered noise
        // differ in level after they are scaled to the same peak.
        return steps / double(b.samples.size()) / audiotest::Rms(b);
    };
    Tone white = MakeTone(Wave::Noise, 0, 0.3);
    Tone dark = white;
    dark.filter = {FilterMode::LowPass, 400, 0, 0.707};
    Tone bright = white;
    bright.filter = {FilterMode::HighPass, 6000, 0, 0.707};
    const double w = roughness(Render(OneShot({white})));
    EXPECT_LT(roughness(Render(OneShot({dark}))), 0.2 * w);
    EXPECT_GT(roughness(Render(OneShot({bright}))), w);
}

TEST(SynthEcho, RepeatsTheSoundAndRingsOut) {
    // The tone is over by 0.015 s (0.01 hold plus 0.005 release), well before the first repeat at
    // 0.1 s, so sound and echoes can be measured in separate windows.
    Recipe r = OneShot({MakeTone(Wave::Sine, 1000, 0.01, {0.001, 0.005, 0.0, 0.005})});
    r.echo = {0.1, 0.5, 0.5};
    const Buffer b = Render(r);
    // Uses frame numbers as sample indexes, which holds only for a render with one channel.
    auto level = [&](double from, double to) {
        const std::size_t first = std::size_t(from * SampleRate), last = std::size_t(to * SampleRate);
        return audiotest::Rms(Buffer{1, {b.samples.begin() + first, b.samples.begin() + last}});
    };
    const double dry = level(0.0, 0.015);
    EXPECT_LT(level(0.03, 0.09), dry * 1e-3) << "silence between the sound and its echo";
    EXPECT_GT(level(0.1, 0.115), dry * 0.2) << "first repeat";
    EXPECT_GT(level(0.2, 0.215), dry * 0.1) << "second repeat";
    EXPECT_LT(level(b.Seconds() - 0.02, b.Seconds()), dry * 3e-3) << "cut off while still ringing";
}

// A tone crosses zero twice a cycle, so 440 Hz reads as 880 and 800 Hz as 1600. The window at the
// start of the slide is short and the pitch is already moving, hence its wide tolerance.
TEST(SynthPitch, ToneSoundsAtItsFrequencyAndSlides) {
    const Buffer steady = Render(OneShot({MakeTone(Wave::Sine, 440, 1.0)}));
    EXPECT_NEAR(audiotest::CrossingsPerSecond(steady, 4410, 22050), 880.0, 10.0);

    Tone slide = MakeTone(Wave::Triangle, 200, 1.0);
    slide.freqEnd = 800;
    slide.slideTime = 0.5;
    const Buffer b = Render(OneShot({slide}));
    EXPECT_NEAR(audiotest::CrossingsPerSecond(b, 0, 441), 400.0, 100.0);
    EXPECT_NEAR(audiotest::CrossingsPerSecond(b, 26460, 13230), 1600.0, 20.0) << "holds the end pitch";
}

TEST(SynthPitch, InstrumentPlaysTheWrittenNote) {
    Recipe r;
    // At tempo 60 a beat lasts one second, so each measuring window falls inside one of the two
    // notes.
    r.tempo = 60;
    r.instruments["pad"] = Pad();
    r.tracks.push_back(Track{"pad", ParseNotes("A4:1 A5:1"), 1.0, 0.0, 0, 1.0});
    const Buffer b = Render(r);
    EXPECT_NEAR(audiotest::CrossingsPerSecond(b, 8820, 22050), 880.0, 10.0);
    EXPECT_NEAR(audiotest::CrossingsPerSecond(b, 52920, 22050), 1760.0, 10.0);
}

TEST(SynthStereo, PanPlacesTheTone) {
    Tone left = MakeTone(Wave::Sine, 440, 0.2);
    left.pan = -1;
    Recipe r = OneShot({left});
    r.channels = 2;
    const Buffer b = Render(r);
    EXPECT_LT(audiotest::Rms(b, 1), 1e-4);
    EXPECT_GT(audiotest::Rms(b, 0), 0.1);
}

// In the rows with hold 0.05 the release starts in the attack, at level 0.5, and is over at 0.35.
// At 0.2 half of it has passed and the level is 0.125; a straight fall would give 0.25.
TEST(SynthEnvelope, ShapesTheLevel) {
    const Envelope env{0.1, 0.2, 0.5, 0.3};
    struct Point {
        double t, hold, level;
    };
    const Point points[] = {
        {0.0, 1.0, 0.0}, {0.05, 1.0, 0.5}, {0.1, 1.0, 1.0},   {0.3, 1.0, 0.5},    {0.9, 1.0, 0.5},  {1.3, 1.0, 0.0},
        {2.0, 1.0, 0.0}, {-0.1, 1.0, 0.0}, {0.05, 0.05, 0.5}, {0.2, 0.05, 0.125}, {0.4, 0.05, 0.0},  // released during
                                                                                                     // the attack
    };
    for (const Point& p : points) EXPECT_NEAR(env.Level(p.t, p.hold), p.level, 1e-9) << "t=" << p.t;
    // No step at the release, whatever the stage it interrupts.
    for (double hold : {0.02, 0.1, 0.15, 0.5})
        EXPECT_NEAR(env.Level(hold - 1e-7, hold), env.Level(hold + 1e-7, hold), 1e-5) << "hold=" << hold;
}

// The third copy is two steps on: start 2 * 0.2 = 0.4, pitch up 24 semitones to 440 * 4 = 1760,
// gain 0.5 * 0.5 = 0.25.
TEST(SynthRepeat, CopiesStepInTimePitchAndGain) {
    Tone tone = MakeTone(Wave::Sine, 440, 0.05);
    std::vector<Tone> out;
    Rng rng(7);
    AppendRepeated(out, tone, Repeat{3, 0.2, 12.0, 0.5, 0.0, 0.0}, rng);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_DOUBLE_EQ(out[2].start, 0.4);
    EXPECT_NEAR(out[2].freq, 1760.0, 1e-9);
    EXPECT_DOUBLE_EQ(out[2].gain, 0.25);
}

// Eight beats at tempo 120 last 4 s. Both tracks fill the loop exactly, the pad with two chords of
// 4 beats and the kick with eight of 1.
Recipe LoopRecipe() {
    Recipe r;
    r.channels = 2;
    r.peakDb = -9;
    r.tempo = 120;
    r.loop = true;
    r.loopBeats = 8;
    r.instruments["pad"] = Pad();
    Layer kick;
    kick.fixedFreq = 55;
    kick.slideFrom = 24;
    kick.env = {0.001, 0.2, 0.0, 0.1};
    r.instruments["kick"] = Instrument{{kick}};
    // The last chord is held to the very end, so its release must wrap round.
    r.tracks.push_back(Track{"pad", ParseNotes("A3+C4+E4:4 F3+A3+C4:4"), 1.0, -0.3, 0, 1.0});
    r.tracks.push_back(Track{"kick", ParseNotes("( x:1 )*8"), 1.0, 0.0, 0, 0.9});
    // The 0.375 s delay is three quarters of a beat, so echoes of the last notes run past the end
    // too and must wrap.
    r.echo = {0.375, 0.4, 0.3};
    return r;
}

TEST(SynthLoop, LastsItsBeatsAndJoinsWithoutAClick) {
    const Buffer b = Render(LoopRecipe());
    // An exact match: release and echo may not make the loop longer, or it would drift from the
    // beat.
    ASSERT_EQ(b.Frames(), std::size_t(4.0 * SampleRate));
    EXPECT_NEAR(ToDb(audiotest::Peak(b)), -9.0, 0.05);
    // Across the join the sound moves no more than it does just before and after it.
    EXPECT_LE(audiotest::JoinStep(b), 1.5 * audiotest::StepNearJoin(b, 64) + 1e-4);
    // Every note starts its attack from zero, so sound in the very first frame can only come from
    // the end of the loop.
    EXPECT_GT(std::abs(b.samples[0]) + std::abs(b.samples[1]), 1e-3) << "the wrapped tail is missing";
}

// The tracks run 8 beats, so 6 is too short. The recipe is built again before the second check, so
// that each one has a single fault.
TEST(SynthLoop, RejectsTracksThatDoNotFit) {
    Recipe r = LoopRecipe();
    r.loopBeats = 6;
    EXPECT_THROW(Render(r), RecipeError);
    r = LoopRecipe();
    r.tracks[0].instrument = "harp";
    EXPECT_THROW(Render(r), RecipeError);
}

}  // namespace
