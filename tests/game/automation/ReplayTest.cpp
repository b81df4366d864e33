/*
 * Checks that a battle can be recorded and played again with identical results. Recordings come
 * from fixture files, from a bot or from simulated touches of a person; PlayReplay() runs them and
 * leaves its mismatch text empty when the hashes agree. The game's globals and the GameManager
 * outlive a single battle, so the fixture resets them after each test. The last test stays with
 * the loader and checks the reasons it gives for refusing a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/input/Input.h"
#include "game/GameRegistration.h"
#include "game/automation/BattleBot.h"
#include "game/automation/BattleSession.h"
#include "game/common/Global.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class ReplayTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::RegisterGame();
    }
    // The game's own state is reset while the engine fixture is still up, and the engine goes down
    // last.
    void TearDown() override {
        Global::ResetToDefaults();
        GameManager::Reset();
        EngineFixture::TearDown();
    }

    static std::vector<std::filesystem::path> Recorded() {
        std::vector<std::filesystem::path> files;
        for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(LIUYAN_FIXTURE_DIR) / "replays"))
            if (e.path().extension() == ".json") files.push_back(e.path());
        // Directory iteration has no guaranteed order; sorting makes files.front() the same
        // recording on every machine.
        std::sort(files.begin(), files.end());
        return files;
    }
};

// The recorded battles replay to the same board after every round: a change
// of the game's randomness or timing shows here first. To re-record after an
// intended change of play, see the README ("Replays").
TEST_F(ReplayTest, RecordedBattlesReplayToTheirHashes) {
    std::set<std::string> outcomes, stages;
    for (auto& file : Recorded()) {
        SCOPED_TRACE(file.filename().string());
        Replay replay;
        std::string why;
        ASSERT_TRUE(Replay::Load(file, replay, why)) << why;
        // A recording with hardly any hashes would match without proving much, so a minimum is
        // required.
        ASSERT_GT(replay.hashes.size(), 2u);
        std::string mismatch;
        BattleSummary r = BattleSession::PlayReplay(replay, false, mismatch);
        EXPECT_EQ(mismatch, "");
        EXPECT_EQ(r.won, replay.outcome == "win");
        outcomes.insert(replay.outcome);
        stages.insert(replay.stage);
    }
    // The set of recordings must keep covering both outcomes and both of these stages, so deleting
    // the last file of a kind fails here.
    EXPECT_TRUE(outcomes.count("win") && outcomes.count("loss"));
    EXPECT_TRUE(stages.count("1-1") && stages.count("1-20"));
}

TEST_F(ReplayTest, AReplayThatPartsFromItsRecordNamesTheRound) {
    auto files = Recorded();
    ASSERT_FALSE(files.empty());
    Replay replay;
    std::string why;
    ASSERT_TRUE(Replay::Load(files.front(), replay, why)) << why;
    ASSERT_GT(replay.hashes.size(), 3u);
    // The index of a hash is the round number the report uses, so spoiling entry 2 must be
    // reported as round 2 while the earlier rounds still match.
    replay.hashes[2] = "0000000000000000";
    std::string mismatch;
    BattleSession::PlayReplay(replay, false, mismatch);
    EXPECT_NE(mismatch.find("round 2:"), std::string::npos) << mismatch;

    // Without its touches the battle never gets past the first turn.
    ASSERT_TRUE(Replay::Load(files.front(), replay, why)) << why;
    replay.touches.clear();
    BattleSummary r = BattleSession::PlayReplay(replay, false, mismatch);
    EXPECT_TRUE(r.stuck);
    EXPECT_NE(mismatch.find("round 1:"), std::string::npos) << mismatch;
}

// A bot's battle recorded after other battles in the same process replays
// to the same hashes, and the same seed plays the same battle again.
TEST_F(ReplayTest, BattlesInOneProcessPlayAsEachWouldAlone) {
    HeroRecord hero;
    for (const char* name : {"greedy", "random"}) {
        SCOPED_TRACE(name);
        auto bot = BattleBot::Make(name, 5);
        Replay first, again;
        BattleSummary a = BattleSession::PlayBot("1-3", 5, hero, *bot, first);
        ASSERT_EQ(a.error, "");
        ASSERT_GT(first.hashes.size(), 3u);
        // The second run gets a new bot with the same name and seed, so it does not depend on the
        // state the first bot was left in.
        auto bot2 = BattleBot::Make(name, 5);
        BattleSession::PlayBot("1-3", 5, hero, *bot2, again);
        EXPECT_EQ(again.hashes, first.hashes);
        EXPECT_EQ(again.touches.size(), first.touches.size());
        std::string mismatch;
        // The replay has no bot: the touches stored in the first recording have to lead to the
        // same rounds and the same remaining HP.
        BattleSummary b = BattleSession::PlayReplay(first, false, mismatch);
        EXPECT_EQ(mismatch, "");
        EXPECT_EQ(b.rounds, a.rounds);
        EXPECT_EQ(b.hpLeft, a.hpLeft);
    }
}

// A person's touches, as the window's input delivers them a frame after the
// events, are recorded so that the recording replays to the same battle.
TEST_F(ReplayTest, APersonsTouchesAreRecordedAsTheyCame) {
    Replay played;
    std::string why;
    ASSERT_TRUE(Replay::Load(std::filesystem::path(LIUYAN_FIXTURE_DIR) / "replays" / "win-1-8.json", played, why))
        << why;
    // Counts the hook's calls starting from 1. A touch recorded for frame n is handed over during
    // call n and must be recorded again as frame n.
    long long call = 0;
    size_t next = 0;
    // Frame hooks run after the frame's input: events given here are the next frame's.
    int hook = eng::Engine::Instance().AddFrameHook([&] {
        ++call;
        // A loop and not a single test, because several touches can share a frame; next moves past
        // each one, so none is delivered twice.
        while (next < played.touches.size() && played.touches[next].frame <= call) {
            const TouchEvent& t = played.touches[next++];
            if (t.kind == TouchKind::Down) eng::Input::PointerDown(0, t.at);
            if (t.kind == TouchKind::Move) eng::Input::PointerMove(0, t.at);
            if (t.kind == TouchKind::Up) eng::Input::PointerUp(0, t.at);
        }
    });
    Replay recorded;
    BattleSummary r = BattleSession::PlayPerson(played.stage, played.seed, played.hero, recorded);
    // The hook refers to this test's local variables and the engine outlives them, so it has to go
    // before the test ends. Nothing between adding and removing it may return early, which is why
    // no ASSERT stands there.
    eng::Engine::Instance().RemoveFrameHook(hook);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(recorded.hashes, played.hashes);
    // The loop below indexes both lists by the played size, so a difference in length must stop
    // the test here.
    ASSERT_EQ(recorded.touches.size(), played.touches.size());
    for (size_t i = 0; i < played.touches.size(); ++i) {
        EXPECT_EQ(recorded.touches[i].frame, played.touches[i].frame) << i;
        EXPECT_EQ(recorded.touches[i].kind, played.touches[i].kind) << i;
    }
    std::string mismatch;
    // Matching lists are not the whole proof: the new recording must also reproduce the battle by
    // itself.
    BattleSession::PlayReplay(recorded, false, mismatch);
    EXPECT_EQ(mismatch, "");
}

TEST_F(ReplayTest, BadReplayAndHeroFilesAreRefusedWithAReason) {
    // Each case pairs a document with a fragment of the reason expected for it. A touch is written
    // as frame, kind and two coordinates. The number 4294967299 is 2^32 + 3: cut down to 32 bits
    // it would become an ordinary 3, so the loader must refuse it before any narrowing.
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"stage": "1-1"})", "version"},
        {R"({"version": 1, "stage": "1-1", "frameTime": 0})", "frame time"},
        {R"({"version": 1, "stage": "1-1", "touches": [[3, "tap", 1, 2]]})", "unknown touch"},
        {R"({"version": 1, "stage": "1-1", "touches": [[9, "down", 1, 2], [3, "up", 1, 2]]})", "frame order"},
        {R"({"version": 1, "stage": "1-1", "hero": {"Weapon": "../x"}})", "no equipment"},
        {R"({"version": 1, "stage": "1-1", "hero": {"HP": 0}})", "HP must be"},
        // Numbers the battle could not live with: named, never cut down to fit.
        {R"({"version": 1, "stage": "1-1", "hero": {"HPMax": 2147483647, "HP": 2147483647}})", "HPMax must be 1 to 99"},
        {R"({"version": 1, "stage": "1-1", "hero": {"HPMax": 4294967299}})", "HPMax must be a whole number"},
        {R"({"version": 1, "stage": "1-1", "hero": {"HPMax": 3, "Attack": 2147483647}})", "Attack must be 0 to 999"},
        {R"({"version": 1, "stage": "1-1", "hero": {"Attack": -1}})", "Attack must be"},
        {R"({"version": 1, "stage": "1-1", "frameTime": 1e-300})", "frame time from 0.001"},
        {R"({"version": 1, "stage": "1-1", "seed": -1})", "seed must be a whole number"},
        {R"({"version": 1, "stage": "1-1", "frames": 1e30})", "frames must be"},
        {R"({"version": 1, "stage": "1-1", "touches": [[1e30, "down", 1, 2]]})", "a touch is"},
        {R"({"version": 1, "stage": "1-1", "touches": [[999999999999, "down", 1, 2]]})", "beyond frame"},
        {R"({"version": 1, "stage": "1-1", "touches": [[3, "down", 1e300, 2]]})", "beyond frame"},
        {R"({"version": 1, "stage": "1-1", "hero": {"Boots": "x"}})", "unknown hero field"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        Replay r;
        std::string why;
        // The texts are all well-formed JSON, as parse() would throw otherwise; the refusal
        // therefore comes from the replay's own checks.
        EXPECT_FALSE(Replay::FromJson(nlohmann::json::parse(c.json), r, why));
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
}

}  // namespace
