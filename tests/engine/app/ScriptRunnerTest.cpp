/*
 * Tests the script language that drives the engine: how lines are checked, run, stepped, reported
 * and extended with commands of the game's own. A script passes two stages, a check of the whole
 * text and then the run, and many tests tell them apart by the clock, which stays at 0 when the
 * check refuses. Effects are read back through the engine's shared state, such as Time, Input, Log
 * and DataFolder. Because that state is shared, tests running several scripts reset the engine
 * where a fresh clock matters, and registered commands and hooks are removed after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/InstanceLock.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// Binary mode keeps line endings untranslated, so comparisons see the exact bytes written.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Remembers the phases of the first touch it saw, one entry a frame.
struct TouchLog : Component {
    std::vector<TouchPhase> phases;
    void Update() override {
        // A frame without finger 0 adds no entry, so the log shows the order of phases but not the
        // pauses between touches.
        for (auto& t : Input::Touches())
            if (t.fingerId == 0) phases.push_back(t.phase);
    }
};
}  // namespace

class ScriptRunnerTest : public EngineFixture {
protected:
    // Commands and hooks are registered statically and would outlive the test that added them. The
    // names are removed after every test here, including those that never registered them.
    void TearDown() override {
        ScriptRunner::UnregisterCommand("count");
        ScriptRunner::UnregisterDumpHook("extra");
        ScriptRunner::UnregisterObjectDumpHook("mark");
        EngineFixture::TearDown();
    }
    ScriptRunner runner;
};

TEST_F(ScriptRunnerTest, GoodLinesRunAndBadLinesStopNamingTheLine) {
    // Registered once although the engine is reset for each case, so the `scene Tiny` case relies
    // on scene registrations surviving Reset().
    World::RegisterScene("Tiny", [](Scene&) { GameObject::Create("only"); });
    struct Case {
        const char* line;
        const char* error;  // "" when the line is fine
        const char* before = "wait 0";
    } cases[] = {
        {"", ""},
        {"   # a comment", ""},
        {"seed 7", ""},
        {"wait 0.1", ""},
        {"wait 0", ""},
        {"scene Tiny", ""},
        {"down 0 0", ""},
        {"move 1.5 -2", "", "down 0 0"},
        {"up", "", "down 0 0"},
        {"drag 0 0 1 1 2 2", ""},
        {"jump 1 2", "unknown command 'jump'"},
        {"Wait 1", "unknown command 'Wait'"},
        {"wait", "wait SECONDS"},
        {"wait soon", "wait SECONDS"},
        {"wait -1", "wait SECONDS"},
        {"wait 1 2", "wait SECONDS"},
        // A script always comes to an end: no wait without end, no point at infinity.
        {"wait 1e9", "wait SECONDS (0 to 600)"},
        {"wait 1e300", "wait SECONDS (0 to 600)"},
        {"wait 600.5", "wait SECONDS (0 to 600)"},
        {"down 1e300 0", "bad coordinates"},
        {"drag 0 0 0 -1e9", "bad coordinates"},
        {"seed x", "seed N"},
        {"seed -3", "seed N"},
        {"down 1", "down X Y"},
        {"down 1 y", "bad coordinates"},
        {"move 1 2", "move without down"},
        {"up", "up without down"},
        {"drag 1 2 3", "drag X1 Y1"},
        {"drag 1 2", "drag X1 Y1"},
        {"scene NoSuchScene", "NoSuchScene not loaded"},
        {"click", "click PATH"},
        {"click no/such/button", "no/such/button"},
        {"dump", "dump FILE.json"},
    };
    for (auto& c : cases) {
        // Without the reset, a finger left down by one case would let a later `up` or `move`
        // succeed where an error is expected.
        Engine::Instance().Reset();
        ScriptRunner r;
        std::string text = std::string(c.before) + "\n\n" + c.line + "\nwait 0\n";
        bool ok = r.RunText(text, "case.txt");
        if (*c.error == '\0') {
            EXPECT_TRUE(ok) << c.line << ": " << r.Error();
            continue;
        }
        EXPECT_FALSE(ok) << c.line;
        // A message must hold three things: the file and line, the reason, and the offending line
        // in quotes.
        EXPECT_NE(r.Error().find("case.txt:3:"), std::string::npos) << r.Error();
        EXPECT_NE(r.Error().find(c.error), std::string::npos) << r.Error();
        EXPECT_NE(r.Error().find(std::string("\"") + c.line + "\""), std::string::npos) << r.Error();
        EXPECT_TRUE(Log::Contains("case.txt:3:")) << "the reason is logged too";
    }
}

TEST_F(ScriptRunnerTest, ABadLineAnywhereStopsTheScriptBeforeAnythingRuns) {
    EXPECT_FALSE(runner.RunText("wait 0.1\nbogus\nwait 5\nwait soon\n"));
    EXPECT_EQ(Time::time(), 0.0) << "not even the lines before the bad one ran";
    EXPECT_NE(runner.Error().find(":2: unknown command 'bogus'"), std::string::npos) << runner.Error();
    // The exact list of built-in commands in alphabetical order. A new built-in has to be added
    // here, and a leftover `count` from another test would show up between `click` and `data`.
    EXPECT_NE(runner.Error().find(
                  "known: click, data, down, drag, dump, expect, key, log, move, scene, seed, shot, slider, up, wait"),
              std::string::npos)
        << runner.Error();
    EXPECT_NE(runner.Error().find(":4: expected: wait SECONDS"), std::string::npos) << "every bad line is named";
}

// A long script of garbage gives a short message: a few lines named, the
// known commands listed once, the rest counted.
TEST_F(ScriptRunnerTest, ManyBadLinesAreNamedAFewAndCounted) {
    std::string text;
    // Each line is 207 bytes, so the script is about 4 MB while its message must stay under 2000
    // bytes.
    for (int i = 0; i < 20000; ++i) text += "bogus " + std::string(200, 'x') + "\n";
    EXPECT_FALSE(runner.CheckText(text, "garbage.txt"));
    const std::string& e = runner.Error();
    EXPECT_LT(e.size(), 2000u) << e;
    EXPECT_NE(e.find("garbage.txt:1: unknown command 'bogus'; known: click"), std::string::npos) << e;
    // The second search starts just past the first hit; finding nothing proves there is a single
    // list.
    EXPECT_EQ(e.find("known:", e.find("known:") + 1), std::string::npos) << "the commands are listed once";
    EXPECT_NE(e.find("garbage.txt:5:"), std::string::npos) << e;
    EXPECT_EQ(e.find("garbage.txt:6:"), std::string::npos) << e;
    // Five lines are named, so 20000 - 5 = 19995 are counted.
    EXPECT_NE(e.find("19995 more bad line(s) not listed"), std::string::npos) << e;
}

TEST_F(ScriptRunnerTest, AByteOrderMarkAtTheStartIsTheEditorsNotTheScripts) {
    // The last hex escape ends at the `w`. A command beginning with a letter from a to f, such as
    // `down`, would be read as part of the escape and need a split literal.
    EXPECT_TRUE(runner.RunText("\xEF\xBB\xBFwait 0.25\n", "bom.txt")) << runner.Error();
    // The clock shows that the first command ran, and was not dropped together with the mark.
    EXPECT_NEAR(Time::time(), 0.25, 1e-9);
    EXPECT_FALSE(runner.CheckText("wait 0\n\xEF\xBB\xBFwait 0\n")) << "only at the start";
}

TEST_F(ScriptRunnerTest, CheckingAScriptReadsEveryLineAndRunsNone) {
    // `up` without a finger down passes here: the check looks at the form of a line, and whether a
    // touch is in progress is known only while running.
    EXPECT_TRUE(runner.CheckText("wait 0.5\nup\n# note\n"));
    EXPECT_EQ(Time::time(), 0.0) << "nothing ran";
    EXPECT_FALSE(runner.CheckText("wait 0.1\nwait soon\n"));
    EXPECT_NE(runner.Error().find(":2: expected: wait SECONDS"), std::string::npos) << runner.Error();
    // The same runner is used again, so a failed check must not block the next run.
    ASSERT_TRUE(runner.RunText("wait 0.25")) << "a later run runs";
    EXPECT_NEAR(Time::time(), 0.25, 1e-9);
}

TEST_F(ScriptRunnerTest, ALineThatFailsWhileRunningStopsTheRest) {
    EXPECT_FALSE(runner.RunText("wait 0.1\nup\nwait 5\n"));
    EXPECT_NEAR(Time::time(), 0.1, 1e-9) << "nothing after the failing line ran";
    EXPECT_NE(runner.Error().find(":2: up without down"), std::string::npos) << runner.Error();
}

TEST_F(ScriptRunnerTest, WaitAdvancesTheClockExactly) {
    struct Case {
        const char* script;
        // Seconds summed over the script. 0.123 is no whole number of 1/60 s frames: seven make
        // about 0.1167, so the last frame has to be shorter for the total to come out right.
        double total;
    } cases[] = {{"wait 0.5\nwait 0.5", 1.0}, {"wait 0.123", 0.123}, {"wait 1\nwait 0.25\nwait 0.01", 1.26}};
    for (auto& c : cases) {
        // The clock adds up across runs, so each script needs to start from 0.
        Engine::Instance().Reset();
        ASSERT_TRUE(runner.RunText(c.script)) << runner.Error();
        EXPECT_NEAR(Time::time(), c.total, 1e-9) << c.script;
    }
}

// Step by step (a browser's frames): the same clock and frames as a whole
// run, one frame of a wait a step, and a failing line stops it with its message.
TEST_F(ScriptRunnerTest, AScriptRunStepByStepPlaysAsAWholeRun) {
    // Mixes waits with touch lines, because both kinds have to take the same frames in either way
    // of running.
    const char* script = "seed 3\nwait 0.5\ndown 0 0\nmove 1 1\nup\nwait 0.123";
    ASSERT_TRUE(runner.RunText(script)) << runner.Error();
    double whole = Time::time();
    long long wholeFrames = Time::frameCount();
    // Sets the clock and frame count back to 0, so the stepped run can be compared directly with
    // the figures kept above.
    Engine::Instance().Reset();
    ASSERT_TRUE(runner.Start(script));
    int steps = 0;
    while (runner.Step()) ++steps;
    // Step() returns false at the end of a script and on a failure alike; the empty error tells
    // which it was.
    EXPECT_TRUE(runner.Error().empty()) << runner.Error();
    EXPECT_FALSE(runner.Running());
    EXPECT_NEAR(Time::time(), whole, 1e-9);
    EXPECT_EQ(Time::frameCount(), wholeFrames);
    // Every frame of the waits (30 + 8) is a step of its own, and no step runs no frame.
    EXPECT_GE(steps, 38);
    // The lower bound comes from 0.5 x 60 = 30 frames and 0.123 x 60 = 7.38, rounded up to 8. The
    // touch lines take frames of their own, and how these are split into steps is left open
    // between the two bounds.
    EXPECT_LE(steps, wholeFrames);

    Engine::Instance().Reset();
    ASSERT_TRUE(runner.Start("wait 0.1\nup\nwait 5\n"));
    // The loop ends at the failing second line, so the 5 second wait is never reached.
    while (runner.Step()) {}
    EXPECT_NEAR(Time::time(), 0.1, 1e-9) << "nothing after the failing line ran";
    EXPECT_NE(runner.Error().find(":2: up without down"), std::string::npos) << runner.Error();
    // Start() makes the same whole-text check as RunText() and leaves the runner idle when it
    // fails.
    EXPECT_FALSE(runner.Start("wait\n")) << "a bad line is found before anything runs";
    EXPECT_FALSE(runner.Running());
}

TEST_F(ScriptRunnerTest, TouchCommandsGoThroughInputAsTheFirstTouch) {
    // The watcher has to exist before the script runs, since it can only log frames it lives
    // through.
    auto* log = GameObject::Create("watcher")->AddComponent<TouchLog>();
    ASSERT_TRUE(runner.RunText("down 0 0\nmove 1 0\nup\ndrag 0 0 1 1")) << runner.Error();
    // `down`, `move` and `up` take one frame each, hence one phase each.
    std::vector<TouchPhase> expected = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    // The drag: down and rest, move and rest, then up.
    expected.push_back(TouchPhase::Began);
    // Counts from 1 because the Began frame is already the first of the kDragFrames. If the
    // constant were 3, there would be Began and two Stationary entries, then Moved and two more,
    // then Ended: 2 x 3 + 1 = 7.
    for (int i = 1; i < ScriptRunner::kDragFrames; ++i) expected.push_back(TouchPhase::Stationary);
    expected.push_back(TouchPhase::Moved);
    for (int i = 1; i < ScriptRunner::kDragFrames; ++i) expected.push_back(TouchPhase::Stationary);
    expected.push_back(TouchPhase::Ended);
    // Compares the whole sequence, so an extra frame with the finger down fails as surely as a
    // missing one.
    EXPECT_EQ(log->phases, expected);
}

TEST_F(ScriptRunnerTest, SeedAndDataApply) {
    ASSERT_TRUE(runner.RunText("seed 42\ndata " + (tmp_ / "run").string())) << runner.Error();
    // Drawn before the generator is seeded again. Anything that took a random number between the
    // script's `seed` line and this draw would break the comparison below.
    float drawn = Random::Range(0.f, 1.f);
    Random::Seed(42);
    EXPECT_EQ(drawn, Random::Range(0.f, 1.f));
    EXPECT_EQ(DataFolder::Data(), tmp_ / "run");
    // The settings path has to follow the data folder, or a run would read and write the settings
    // of the old one.
    EXPECT_EQ(Settings::FilePath().parent_path(), tmp_ / "run" / "config");
}

// `data DIR` takes DIR's one-copy lock before it switches, and lets go of the
// old folder's only then; a folder another copy holds stops the script and
// leaves the saves where they were.
TEST_F(ScriptRunnerTest, DataMovesTheOneCopyLock) {
    const auto start = tmp_ / "start", free = tmp_ / "free", held = tmp_ / "held";
    // The process-wide lock begins on `start`, as in a game already running there. `other` is a
    // second lock in the same process and plays the other copy.
    ASSERT_EQ(InstanceLock::Process().Acquire(start), InstanceLock::Result::Taken);
    InstanceLock other;
    ASSERT_EQ(other.Acquire(held), InstanceLock::Result::Taken);
    auto locked = [](const std::filesystem::path& dir) {
        // A probe that does get the lock gives it back when it goes out of scope. The last case
        // depends on this, as `start` was probed after the first one and must be free again.
        InstanceLock probe;
        return probe.Acquire(dir) == InstanceLock::Result::HeldElsewhere;
    };
    // The cases form a chain: each begins in the folder the one before ended in, with no reset
    // between them. Reordering them changes what `freedAfter` and the "still using" text should
    // be.
    struct Case {
        std::filesystem::path dir;
        std::string error;                 // part of the message, "" when it switches
        std::filesystem::path usedAfter;   // the data folder afterwards
        std::filesystem::path freedAfter;  // a folder nobody holds afterwards ("" for none)
    } cases[] = {
        {free, "", free, start},
        {held,
         "another copy of the game is running on the data folder " + held.string() + "; still using " + free.string(),
         free, ""},
        {free, "", free, ""},                                // the folder already held: kept, not locked out by itself
        {tmp_ / "free" / ".", "", tmp_ / "free" / ".", ""},  // the same folder spelt another way
        {start, "", start, free},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("data " + c.dir.string());
        ScriptRunner r;
        bool ok = r.RunText("data " + c.dir.string());
        EXPECT_EQ(ok, c.error.empty());
        if (!c.error.empty()) {
            EXPECT_NE(r.Error().find(c.error), std::string::npos) << r.Error();
        }
        // Paths are compared part by part, so after the fourth case the folder must be kept as it
        // was spelt, `free/.`, although it is the same place as `free`.
        EXPECT_EQ(DataFolder::Data(), c.usedAfter);
        EXPECT_EQ(Settings::FilePath().parent_path(), c.usedAfter / "config");
        EXPECT_TRUE(locked(c.usedAfter)) << "the folder in use stays locked";
        EXPECT_TRUE(locked(held)) << "the other holder keeps its folder";
        // Only a real change of folder lets one go, so the cases that stay put or are refused have
        // nothing to probe.
        if (!c.freedAfter.empty()) {
            InstanceLock probe;
            EXPECT_EQ(probe.Acquire(c.freedAfter), InstanceLock::Result::Taken) << "the old folder is let go";
        }
    }
    // The process lock outlives the fixture, so it is released here and not left to the next test.
    InstanceLock::Process().Release();
}

TEST_F(ScriptRunnerTest, GameCommandsExtendTheLanguage) {
    std::vector<std::string> got;
    // A command gets its words without its own name and returns an error text, empty for success.
    // This one also asks for two frames, so the frame count shows that it ran.
    auto run = [&](ScriptRunner& r, const ScriptRunner::Args& a) {
        got.insert(got.end(), a.begin(), a.end());
        r.Frames(2);
        return std::string();
    };
    ASSERT_TRUE(ScriptRunner::RegisterCommand({"count", "count N...", ScriptRunner::Count(1, 9), run}));
    // These three are refused for different reasons: the name is registered already, it belongs to
    // a built-in, or there is no function to call.
    EXPECT_FALSE(ScriptRunner::RegisterCommand({"count", "count", nullptr, run})) << "taken";
    EXPECT_FALSE(ScriptRunner::RegisterCommand({"wait", "wait", nullptr, run})) << "built in";
    EXPECT_FALSE(ScriptRunner::RegisterCommand({"nothing", "nothing", nullptr, nullptr})) << "nothing to run";
    ScriptRunner::UnregisterCommand("wait");
    EXPECT_TRUE(ScriptRunner::HasCommand("wait")) << "built-in commands stay";
    EXPECT_TRUE(ScriptRunner::HasCommand("count"));
    EXPECT_TRUE(runner.RunText("count 1 two\ncount 3"));
    // `count 1 two` gives two words and `count 3` one, in script order.
    EXPECT_EQ(got, (std::vector<std::string>{"1", "two", "3"}));
    // Two `count` lines at two frames each; the runner adds none of its own.
    EXPECT_EQ(Time::frameCount(), 4);
    got.clear();
    EXPECT_FALSE(runner.RunText("count 1\n# first\ncount"));
    EXPECT_NE(runner.Error().find(":3: expected: count N... (takes 1 to 9 words)"), std::string::npos)
        << runner.Error();
    EXPECT_TRUE(got.empty()) << "the good first line did not run either";
}

TEST_F(ScriptRunnerTest, DumpHasTheTreeAndTheHooksSections) {
    GameObject* root = GameObject::Create("Board");
    root->transform().SetLocalPosition({1, 2, 0});
    GameObject* cell = GameObject::Create("cell", root);
    // Relative to the parent, while the dump gives world positions: 1 + 0.5 = 1.5 and 2 + 0 = 2.
    cell->transform().SetLocalPosition({0.5f, 0, 0});
    cell->SetActive(false);
    GameObject* keep = GameObject::Create("Background");
    // Takes the object out of the scene's own list, so the dump shows it under `persistent` and
    // `objects` holds a single root.
    GameObject::DontDestroyOnLoad(keep);
    ScriptRunner::RegisterDumpHook("extra", [] { return nlohmann::json{{"round", 3}}; });
    // An object hook is handed each object with its dump entry and may add fields. Marking one
    // name shows that an addition stays with its own object.
    ScriptRunner::RegisterObjectDumpHook("mark", [](const GameObject& g, nlohmann::json& e) {
        if (g.name == "cell") e["marked"] = true;
    });
    auto file = tmp_ / "out" / "dump.json";
    ASSERT_TRUE(runner.RunText("dump " + file.string())) << runner.Error();
    auto j = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(j["scene"], World::ActiveScene()->name());
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(j["objects"].size(), 1u);
    auto& board = j["objects"][0];
    EXPECT_EQ(board["name"], "Board");
    EXPECT_EQ(board["active"], true);
    EXPECT_EQ(board["position"], nlohmann::json({1.0, 2.0, 0.0}));
    auto& c = board["children"][0];
    EXPECT_EQ(c["name"], "cell");
    EXPECT_EQ(c["path"], "Board/cell");
    EXPECT_EQ(c["active"], false);
    EXPECT_EQ(c["activeInHierarchy"], false);
    EXPECT_EQ(c["position"], nlohmann::json({1.5, 2.0, 0.0}));
    EXPECT_EQ(c["marked"], true);
    EXPECT_FALSE(board.contains("marked"));
    EXPECT_EQ(j["persistent"][0]["name"], "Background");
    // A dump hook's result becomes a top-level section under the name it was registered with.
    EXPECT_EQ(j["extra"]["round"], 3);
}

TEST_F(ScriptRunnerTest, DumpDescribesSpritesTextsAndButtons) {
    GameObject* gem = GameObject::Create("Gem");
    auto* sr = gem->AddComponent<SpriteRenderer>();
    sr->SetSprite("Sprites/Gems/BlueGem");
    sr->color = Color(1, 1, 1, 0.25f);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* label = GameObject::Create("Label", canvas);
    label->AddComponent<UIRect>();
    auto* text = label->AddComponent<Text>();
    text->text = "回合 3";
    text->color = Color(1, 0, 0, 0.5f);
    label->AddComponent<Button>()->SetInteractable(false);

    // Builds the same tree as the `dump` command but returns it directly, with no file involved.
    auto j = ScriptRunner::Dump();
    // Gives back a null value when the object has no component of that type, so the field checks
    // that follow would fail on it.
    auto component = [](const nlohmann::json& obj, const char* type) {
        for (auto& c : obj["components"])
            if (c["type"] == type) return c;
        return nlohmann::json();
    };
    // Roots are listed in the order they were created: the gem at 0, the canvas at 1.
    auto s = component(j["objects"][0], "SpriteRenderer");
    EXPECT_EQ(s["sprite"], "Sprites/Gems/BlueGem");
    EXPECT_FLOAT_EQ(s["alpha"].get<float>(), 0.25f);
    auto& l = j["objects"][1]["children"][0];
    EXPECT_EQ(l["path"], "Canvas/Label");
    auto t = component(l, "Text");
    EXPECT_EQ(t["text"], "回合 3");
    // Exact comparison works because 0, 0.5 and 1 have exact float values. A colour part such as
    // 0.1 would differ once widened to double, which is why alpha is compared as a float.
    EXPECT_EQ(t["color"], nlohmann::json({1.0, 0.0, 0.0, 0.5}));
    EXPECT_FLOAT_EQ(t["alpha"].get<float>(), 0.5f);
    EXPECT_EQ(component(l, "Button")["interactable"], false);
}

// A script's own checks: a field of an object's dump entry or of a dump
// section; a mismatch stops the script naming the path and both values.
TEST_F(ScriptRunnerTest, ExpectChecksAFieldAndFailsWithThePathAndBothValues) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* label = GameObject::Create("Label", canvas);
    label->AddComponent<UIRect>();
    label->AddComponent<Text>()->text = "回合 3";
    label->AddComponent<Button>()->SetInteractable(false);
    // 1.5 is exact in binary, so the position in the script can match without rounding.
    GameObject::Create("Board")->transform().SetLocalPosition({1.5f, 2, 0});
    ScriptRunner::RegisterDumpHook("extra", [] { return nlohmann::json{{"round", 3}, {"paused", false}}; });
    // The expected value is the rest of the line, so a text may contain spaces. Numbers compare by
    // value, as 3.0 matches the hook's whole 3, and arrays are written as in the dump.
    ASSERT_TRUE(
        runner.RunText("expect Canvas/Label text 回合 3\n"
                       "expect Canvas/Label interactable false\n"
                       "expect Canvas/Label active true\n"
                       "expect Board position [1.5,2.0,0.0]\n"
                       "expect extra round 3.0\n"
                       "expect extra paused false"))
        << runner.Error();
    // Three cases have a wrong value, one a field the object lacks and one a path that is neither
    // an object nor a section; the last two have their own messages.
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"expect Canvas/Label text 回合 4", "Canvas/Label text is 回合 3, expected 回合 4"},
        {"expect Canvas/Label interactable true", "Canvas/Label interactable is false, expected true"},
        {"expect extra round 4", "extra round is 3, expected 4"},
        {"expect Canvas/Label sprite x", "Canvas/Label has no field 'sprite'"},
        {"expect Canvas/Nothing text x", "no object or dump section 'Canvas/Nothing'"},
    };
    for (auto& c : cases) {
        // One runner and one scene serve all the cases, since `expect` only reads and changes
        // nothing for the next line.
        EXPECT_FALSE(runner.RunText(c.line)) << c.line;
        EXPECT_NE(runner.Error().find(c.error), std::string::npos) << runner.Error();
    }
    EXPECT_FALSE(runner.RunText("expect Canvas/Label text")) << "a value is needed";
}

TEST_F(ScriptRunnerTest, ClickPressesAButtonThroughTheInputPath) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // Puts a 300 by 120 button on the canvas. With the pivot in a corner, a click aimed at the
    // object's position would land on the button's edge, so the command has to work out the
    // centre.
    auto make = [&](const char* name, Vec3 at) {
        GameObject* g = GameObject::Create(name, canvas);
        g->transform().SetLocalPosition(at);
        auto* rect = g->AddComponent<UIRect>();
        rect->size = {300, 120};
        rect->pivot = {0, 0};  // the centre is not where the pivot is
        g->AddComponent<Image>();
        return g->AddComponent<Button>();
    };
    Button* ok = make("Ok", {100, -600, 0});
    Button* covered = make("Covered", {-400, 0, 0});
    Button* off = make("Off", {-400, 400, 0});
    off->SetInteractable(false);
    GameObject* cover = GameObject::Create("Cover", canvas);  // drawn later, on top of "Covered"
    // The middle of "Covered": -400 + 300 / 2 = -250 and 0 + 120 / 2 = 60. At 400 by 200 the cover
    // hides the whole button, so a touch there meets the cover first.
    cover->transform().SetLocalPosition({-250, 60, 0});
    cover->AddComponent<UIRect>()->size = {400, 200};
    cover->AddComponent<Image>();
    int okClicks = 0, coveredClicks = 0, offClicks = 0;
    ok->AddListener([&] { ++okClicks; });
    covered->AddListener([&] { ++coveredClicks; });
    off->AddListener([&] { ++offClicks; });
    Engine::Instance().Frame(1.0 / 60);
    // Three outcomes in one script: a touch that reaches its button, one that is blocked, and one
    // on a button switched off. None of them stops the script.
    ASSERT_TRUE(runner.RunText("click Canvas/Ok\nclick Canvas/Covered\nclick Canvas/Off")) << runner.Error();
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(Log::Contains("click Canvas/Ok: not hit")) << "the touch itself clicked it";
    // Still one click: when the touch does not reach the button, the command presses it directly
    // and logs that it was not hit.
    EXPECT_EQ(coveredClicks, 1);
    EXPECT_TRUE(Log::Contains("click Canvas/Covered: not hit"));
    EXPECT_EQ(offClicks, 0) << "a non-interactable button is not clicked";
    // The object exists but carries no Button, so this is an error, unlike a button that is merely
    // covered or switched off.
    EXPECT_FALSE(runner.RunText("click Canvas/Cover"));
    EXPECT_NE(runner.Error().find("no button"), std::string::npos);
}

TEST_F(ScriptRunnerTest, LogWritesTheLinesSoFar) {
    Log::Info("first line");
    Log::Info("第二行");
    auto file = tmp_ / "log.txt";
    ASSERT_TRUE(runner.RunText("log " + file.string())) << runner.Error();
    // An exact match: one line per entry in the order logged, with no time or level in front, and
    // the non-ASCII text unchanged as UTF-8.
    EXPECT_EQ(ReadFile(file), "first line\n第二行\n");
}

TEST_F(ScriptRunnerTest, MissingScriptFileIsAnError) {
    // The file is never created, so this fails on opening it; the message has to name the file, as
    // there is no script line to point to.
    EXPECT_FALSE(runner.RunFile(tmp_ / "none.txt"));
    EXPECT_NE(runner.Error().find("none.txt"), std::string::npos);
}
