/*
 * Checks ParseNotes, which turns note text into timed notes and a total length in beats. One table
 * pairs texts with the exact notes expected, the other pairs faulty texts with the position the
 * error must report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/synth/Synth.h"

namespace {
using namespace eng::synth;

struct GoodCase {
    std::string text;
    std::vector<Note> notes;
    double beats;
};

class NotationReads : public ::testing::TestWithParam<GoodCase> {};

TEST_P(NotationReads, TheWrittenNotes) {
    const Sequence seq = ParseNotes(GetParam().text);
    EXPECT_DOUBLE_EQ(seq.beats, GetParam().beats);
    // Fatal on purpose: the loop indexes both lists by the same number.
    ASSERT_EQ(seq.notes.size(), GetParam().notes.size());
    for (std::size_t i = 0; i < seq.notes.size(); ++i) {
        const Note& got = seq.notes[i];
        const Note& want = GetParam().notes[i];
        EXPECT_DOUBLE_EQ(got.beat, want.beat) << "note " << i;
        EXPECT_DOUBLE_EQ(got.length, want.length) << "note " << i;
        EXPECT_EQ(got.midi, want.midi) << "note " << i;
        EXPECT_DOUBLE_EQ(got.velocity, want.velocity) << "note " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notation, NotationReads,
    ::testing::Values(
        GoodCase{"", {}, 0}, GoodCase{"A4", {{0, 1, 69, 1}}, 1},
        GoodCase{"C4 C#4 Db4 B3 Cb4 E#4",
                 {{0, 1, 60, 1}, {1, 1, 61, 1}, {2, 1, 61, 1}, {3, 1, 59, 1}, {4, 1, 59, 1}, {5, 1, 65, 1}},
                 6},
        GoodCase{"C0 G9", {{0, 1, 12, 1}, {1, 1, 127, 1}}, 2},
        // A length stays until it is changed; rests take time.
        GoodCase{"C4:0.5 D4 r:2 E4:1/3 F4",
                 {{0, 0.5, 60, 1}, {0.5, 0.5, 62, 1}, {3, 1.0 / 3, 64, 1}, {3 + 1.0 / 3, 1.0 / 3, 65, 1}},
                 3 + 2.0 / 3},
        GoodCase{"C4+E4+G4:2@0.5 x", {{0, 2, 60, 0.5}, {0, 2, 64, 0.5}, {0, 2, 67, 0.5}, {2, 2, HitPitch, 1}}, 4},
        GoodCase{"| A3 | B3 |", {{0, 1, 57, 1}, {1, 1, 59, 1}}, 2},
        GoodCase{"( x:0.5 r )*3 C4",
                 {{0, 0.5, HitPitch, 1}, {1, 0.5, HitPitch, 1}, {2, 0.5, HitPitch, 1}, {3, 0.5, 60, 1}},
                 3.5},
        GoodCase{"( ( C4:1 )*2 D4 )*2",
                 {{0, 1, 60, 1}, {1, 1, 60, 1}, {2, 1, 62, 1}, {3, 1, 60, 1}, {4, 1, 60, 1}, {5, 1, 62, 1}},
                 6}));

struct BadCase {
    std::string text;
    std::size_t position;  // of the fault, from 0
};

class NotationRejects : public ::testing::TestWithParam<BadCase> {};

// The position is compared exactly, since whoever writes the notes is sent to that character.
TEST_P(NotationRejects, PointingAtTheFault) {
    try {
        ParseNotes(GetParam().text);
        FAIL() << "accepted '" << GetParam().text << "'";
    } catch (const NotationError& e) {
        EXPECT_EQ(e.Position(), GetParam().position) << e.what();
        EXPECT_FALSE(e.Reason().empty());
    }
}

// Something missing at the end is reported at the text's length: "C4 ( D4" gives 7 for the
// unclosed bracket. A bad number is reported where it starts, so "C4:1.2.3" gives 3 and "( C4 )*0"
// gives 7.
INSTANTIATE_TEST_SUITE_P(Notation, NotationRejects,
                         ::testing::Values(BadCase{"C4 H4", 3}, BadCase{"C4 D", 4}, BadCase{"C4:0", 3},
                                           BadCase{"C4:", 3}, BadCase{"C4:1/0", 3}, BadCase{"C4 ( D4", 7},
                                           BadCase{"C4 )", 3}, BadCase{"C4@9", 3}, BadCase{"( C4 )*0", 7},
                                           BadCase{"C4+", 3}, BadCase{"C4:1.2.3", 3}, BadCase{"C4q", 2},
                                           BadCase{"c4", 0}));

}  // namespace
