/*
 * Checks the game's sound bank and the reader that loads it. The real bank is read once and
 * shared: some tests look up single entries, and a parameterised suite renders every sound and
 * measures its length, level and edges. A second suite feeds the reader small faulty banks and
 * checks that the error points at the entry and field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/audio/AudioMeasure.h"
#include "tools/audiogen/Bank.h"

#if !defined(LIUYAN_AUDIO_BANK) && defined(LIUYAN_ASSET_DIR)
// Used only when the build names no bank itself. The two string literals join into one path.
#define LIUYAN_AUDIO_BANK LIUYAN_ASSET_DIR "/Audio/bank.json"
#endif

namespace {
using namespace eng::synth;
using audiogen::BankEntry;
using audiogen::BankError;
using audiotest::ToDb;

// The entries are also needed while gtest registers the parameterised tests, outside any test,
// where an exception could not be reported as a failure. A bank that cannot be read therefore
// becomes an empty list. The static keeps the entries alive, so pointers into them stay valid for
// the whole run.
const std::vector<BankEntry>& Bank() {
    static const std::vector<BankEntry> entries = [] {
        try {
            return audiogen::ReadBankFile(LIUYAN_AUDIO_BANK);
        } catch (const BankError&) {
            return std::vector<BankEntry>{};  // reported by BankFile.Loads
        }
    }();
    return entries;
}

// Returns null for an unknown path. Tests that name a path themselves check for that; BankSound
// does not need to, as its paths come from the same list.
const BankEntry* Find(const std::string& path) {
    for (const BankEntry& e : Bank())
        if (e.path == path) return &e;
    return nullptr;
}

TEST(BankFile, Loads) { EXPECT_NO_THROW(audiogen::ReadBankFile(LIUYAN_AUDIO_BANK)); }

TEST(BankFile, HoldsEverySoundTheGameLoads) {
    const char* const required[] = {
        "Audio/ObjectSound/Base/defaultLink",
        "Audio/ObjectSound/Base/defaultUnlink",
        "Audio/ObjectSound/Base/defaultActive",
        "Audio/UI/ButtonClick",
        "Audio/Effect/defaultHit",
        "Audio/Music/Main",
        "Audio/Music/Battle",
        "Audio/Music/Boss",
        "Audio/Music/BossReady",
        "Audio/Music/Win",
        "Audio/Music/Lose",
    };
    for (const char* path : required) EXPECT_NE(Find(path), nullptr) << path;
}

TEST(BankFile, LinkVariantsRiseInPitch) {
    const char* const links[] = {"Audio/ObjectSound/Base/defaultLink", "Audio/ObjectSound/Base/link2",
                                 "Audio/ObjectSound/Base/link3", "Audio/ObjectSound/Base/link4",
                                 "Audio/ObjectSound/Base/link5"};
    double previous = 0;
    for (const char* path : links) {
        const BankEntry* entry = Find(path);
        ASSERT_NE(entry, nullptr) << path;
        const Buffer b = Render(entry->recipe);
        // The count is twice the pitch for a plain tone, but only ratios between sounds are
        // compared, so the factor drops out.
        const double pitch = audiotest::CrossingsPerSecond(b, 0, b.Frames());
        // Each variant must be more than 5% above the last. A semitone is about 5.9%, so a rise of
        // one semitone passes while an equal pitch fails.
        EXPECT_GT(pitch, previous * 1.05) << path;
        previous = pitch;
    }
}

std::vector<std::string> BankPaths() {
    std::vector<std::string> paths;
    for (const BankEntry& e : Bank()) paths.push_back(e.path);
    return paths;
}

class BankSound : public ::testing::TestWithParam<std::string> {};

TEST_P(BankSound, RendersAtItsLevelWithoutClicks) {
    const BankEntry& entry = *Find(GetParam());
    const Buffer b = Render(entry.recipe);
    const bool music = entry.kind == "music";
    EXPECT_EQ(b.channels, music ? 2 : 1);
    // The browser build counts a sound's length before it renders it.
    EXPECT_EQ(FrameCount(entry.recipe), b.Frames());
    // As a share of full scale, -9 dB is a peak of about 0.35 and -6 dB about 0.5. Loudness is
    // checked apart from the peak, because a sound with one sharp spike can reach its peak and
    // still be faint.
    EXPECT_NEAR(ToDb(audiotest::Peak(b)), music ? -9.0 : -6.0, 0.1);
    EXPECT_GT(ToDb(audiotest::Rms(b)), !music              ? -36.0
                                       : entry.recipe.loop ? -26.0
                                                           : -28.0)
        << "too quiet beside the others";
    if (entry.recipe.loop) {
        EXPECT_GE(b.Seconds(), 20.0);
        EXPECT_LE(b.Seconds(), 45.0);
        // A loop may not jump more at its join than it does nearby: with a largest neighbouring
        // step of 0.01, the join may reach 0.0151. The small constant keeps a nearly silent join
        // from failing on rounding.
        EXPECT_LE(audiotest::JoinStep(b), 1.5 * audiotest::StepNearJoin(b, 64) + 1e-4);
    } else {
        EXPECT_LE(b.Seconds(), music ? 8.0 : 3.0);
        // A sound that does not loop has to start and end near zero in each channel, since a
        // sudden jump from or to silence is heard as a click.
        for (int c = 0; c < b.channels; ++c) {
            EXPECT_LT(std::abs(b.samples[c]), 1e-3);
            EXPECT_LT(std::abs(b.samples[(b.Frames() - 1) * b.channels + c]), 1e-3);
        }
    }
}

// Test names may hold only letters, digits and underscores, so Audio/UI/ButtonClick becomes
// UI_ButtonClick. The prefix is cut by length, which relies on paths starting with Audio/.
INSTANTIATE_TEST_SUITE_P(Bank, BankSound, ::testing::ValuesIn(BankPaths()), [](const auto& info) {
    std::string name = info.param.substr(std::string("Audio/").size());
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
});

struct BadEntry {
    std::string name;
    std::string bank;
    std::string message;  // part of the error
};

class BankRejects : public ::testing::TestWithParam<BadEntry> {};

TEST_P(BankRejects, NamingEntryAndField) {
    try {
        audiogen::ReadBank(nlohmann::json::parse(GetParam().bank));
        // Reached only if the reader took the faulty bank. FAIL records the failure and returns.
        FAIL() << "accepted";
    } catch (const BankError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// A valid entry, put twice into the SamePathTwice bank. Entries count from 0, so the error there
// names sounds[1], the second copy.
const std::string Ok = R"({"path":"Audio/UI/A","kind":"effect","tones":[{"freq":440}]})";

// Each case has one fault and the part of the message that must locate it. Indices count from 0
// but characters from 1: in BadNotation the bad note is in the second string, notes[1], and the Q
// of "E4 Q4" is character 4. In TrackPastLoop three one-beat notes run 3 beats against a loop of
// 2.
INSTANTIATE_TEST_SUITE_P(
    Bank, BankRejects,
    ::testing::Values(
        BadEntry{"MisspeltField", R"({"sounds":[{"path":"Audio/UI/A","kind":"effect","tones":[{"gian":1}]}]})",
                 "entry 'Audio/UI/A' (sounds[0]), field 'tones[0].gian': is not a known field"},
        BadEntry{"WrongType", R"({"sounds":[{"path":"Audio/UI/A","kind":"effect","tones":[{"freq":true}]}]})",
                 "field 'tones[0].freq': expected Hz or a note name"},
        BadEntry{"BadNoteName", R"({"sounds":[{"path":"Audio/UI/A","kind":"effect","tones":[{"freq":"H2"}]}]})",
                 "field 'tones[0].freq': 'H2' is not a note name"},
        BadEntry{"OutOfRange", R"({"sounds":[{"path":"Audio/UI/A","kind":"effect","tones":[{"env":[0,0,2,0]}]}]})",
                 "field 'tones[0].env[2]': must be from 0 to 1"},
        BadEntry{"MissingKind", R"({"sounds":[{"path":"Audio/UI/A","tones":[{}]}]})", "field 'kind': is missing"},
        BadEntry{"PathWithExtension", R"({"sounds":[{"path":"Audio/UI/A.wav","kind":"effect","tones":[{}]}]})",
                 "field 'path': expected a resource path"},
        BadEntry{"PathOutsideAudio", R"({"sounds":[{"path":"UI/A","kind":"effect","tones":[{}]}]})", "field 'path'"},
        BadEntry{"NothingToPlay", R"({"sounds":[{"path":"Audio/UI/A","kind":"effect"}]})",
                 "an entry needs tones or tracks"},
        BadEntry{"SamePathTwice", R"({"sounds":[)" + Ok + "," + Ok + "]}",
                 "entry 'Audio/UI/A' (sounds[1]), field 'path': is already used"},
        BadEntry{"UnknownInstrument",
                 R"({"sounds":[{"path":"Audio/M","kind":"music","tracks":[{"instrument":"harp","notes":"C4"}]}]})",
                 "field 'tracks[0].instrument': no instrument is named 'harp'"},
        BadEntry{"BadNotation",
                 R"({"instruments":{"p":{"layers":[{}]}},"sounds":[{"path":"Audio/M","kind":"music",
                    "tracks":[{"instrument":"p","notes":["C4 D4","E4 Q4"]}]}]})",
                 "field 'tracks[0].notes[1]': at character 4: 'Q' is not a note"},
        BadEntry{"TrackPastLoop",
                 R"({"instruments":{"p":{"layers":[{}]}},"sounds":[{"path":"Audio/M","kind":"music","loop":true,
                    "loopBeats":2,"tracks":[{"instrument":"p","notes":"C4 D4 E4"}]}]})",
                 "field 'tracks[0].notes': runs 3"},
        BadEntry{"BadSharedInstrument", R"({"instruments":{"p":{"layers":[{"wave":"sqare"}]}},"sounds":[]})",
                 "field 'instruments.p.layers[0].wave': expected one of sine, square"},
        BadEntry{"UnknownTopField", R"({"sound":[]})", "field 'sound' of the bank is not a known field"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
