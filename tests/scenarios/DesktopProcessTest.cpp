// The real executable, headless: what one run stores, the next one reads;
// and a second copy on a data folder in use leaves it alone.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/InstanceLock.h"
#include "tests/support/GamePaths.h"

namespace fs = std::filesystem;

namespace {
// Each test has a folder of its own and starts the game as separate processes in it. Runs within a
// test share only what is on disk there, so whatever a later run knows was really stored by an
// earlier one.
class DesktopProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep test programs that run side by side out of
        // each other's folders.
        dir_ = fs::temp_directory_path() / ("liuyan-desktop-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process numbers come round again, so a folder left by an earlier run is removed first.
        // Its old saves would otherwise count as this test's.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(fs::exists(GameBinary()));
    }
    void TearDown() override {
        // With an error code the removal does not throw, so a failed clean-up does not turn a
        // passed test into a failed one.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Runs a script on the data folder; the exit code, stderr and stdout in `log`.
    int Play(const std::string& script, std::string& log) {
        // The temporary stream closes at the end of this statement, so the script is completely on
        // disk before the game is started.
        std::ofstream(dir_ / "run.txt") << script;
        // Without the two display variables the run cannot reach a desktop. The shell changes to
        // the test's folder first, so relative names in a script, such as a dump file, end up
        // there.
        std::string cmd = "cd '" + dir_.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + GameBinary().string() +
                          "' --headless --data '" + (dir_ / "data").string() + "' --script run.txt > run.log 2>&1";
        int status = std::system(cmd.c_str());
        std::stringstream ss;
        ss << std::ifstream(dir_ / "run.log").rdbuf();
        log = ss.str();
        // A crash does not pass for an expected code: the shell reports a game ended by a signal
        // as 128 plus its number, such as 139 for signal 11, and a shell that did not exit
        // normally gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Runs the executable with these arguments from the test's folder.
    int Tool(const std::string& args, std::string& log) {
        // The arguments go to the shell as they are, so the caller quotes paths itself. Nothing is
        // added to them either: a call meant for the data folder has to pass --data.
        std::string cmd = "cd '" + dir_.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + GameBinary().string() +
                          "' " + args + " > tool.log 2>&1";
        int status = std::system(cmd.c_str());
        std::stringstream ss;
        ss << std::ifstream(dir_ / "tool.log").rdbuf();
        log = ss.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A missing or broken file makes the parser throw, which fails the test.
    nlohmann::json ReadJson(const fs::path& p) { return nlohmann::json::parse(std::ifstream(p)); }
    // Maps each file's relative path to its bytes, so comparing two maps finds added, removed and
    // changed files alike. The lock file is left out because taking the lock may touch it without
    // changing any progress. Log files do count.
    std::map<std::string, std::string> Files(const fs::path& root) {
        std::map<std::string, std::string> out;
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().filename() != "liuyan.lock") {
                std::stringstream ss;
                ss << std::ifstream(e.path(), std::ios::binary).rdbuf();
                out[fs::relative(e.path(), root).string()] = ss.str();
            }
        return out;
    }
    fs::path dir_;
};

TEST_F(DesktopProcessTest, SettingsChangedInTheDialogAreThereForTheNextRun) {
    std::string log;
    ASSERT_EQ(Play("scene Logo\nwait 1\nclick LogoManager/btnSettings\nwait 0.5\n"
                   "slider LogoManager/SettingsDialog/panel/music 40\n"
                   "key Right\n"  // the dragged slider has the focus: one step up
                   "slider LogoManager/SettingsDialog/panel/effect 70\n"
                   "click LogoManager/SettingsDialog/panel/shake\n"
                   "click LogoManager/SettingsDialog/panel/frameRate\n",
                   log),
              0)
        << log;
    // This run changes no setting, so the values in its dump can only come from the data folder.
    ASSERT_EQ(Play("scene Logo\nwait 0.5\ndump second.json\n", log), 0) << log;
    auto settings = ReadJson(dir_ / "second.json")["settings"];
    // The music was dragged to 40 and the key added one step of 5, which makes 45.
    EXPECT_EQ(settings, (nlohmann::json{{"musicVolume", 45},
                                        {"effectVolume", 70},
                                        {"fullscreen", false},
                                        {"frameRate", 30},
                                        {"screenShake", false}}));
}

TEST_F(DesktopProcessTest, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNothing) {
    std::string log;
    ASSERT_EQ(Play("scene Logo\nwait 1\nclick LogoManager/btnStart\nwait 1\n", log), 0) << log;
    auto before = Files(dir_ / "data");
    ASSERT_TRUE(before.count("Processes/main1.mm")) << "the first run saved";

    // The test process holds the lock itself, so the started game meets a lock owned by another
    // process, as it would with two real copies.
    eng::InstanceLock running;  // the first copy, still playing
    ASSERT_EQ(running.Acquire(dir_ / "data"), eng::InstanceLock::Result::Taken);
    EXPECT_EQ(Play("scene Logo\nwait 1\nclick LogoManager/btnStart\nwait 1\n", log), 3);
    EXPECT_NE(log.find("another copy of the game is already running"), std::string::npos) << log;
    EXPECT_NE(log.find("琉岩秘窟已在运行"), std::string::npos) << log;
    // The snapshot covers the log files too, so the refused copy must not have started a new log
    // either.
    EXPECT_EQ(Files(dir_ / "data"), before) << "saves and settings as they were";

    running.Release();  // it ended, or crashed: the lock goes with it
    EXPECT_EQ(Play("scene Logo\nwait 0.5\n", log), 0) << log;
}

// --help prints the usage as its output; a wrong option prints it as an error.
TEST_F(DesktopProcessTest, HelpIsOutputAndAWrongOptionAnError) {
    // The exit code, and what went to stdout alone.
    auto output = [&](const std::string& args, std::string& out) {
        // Unlike in Play, the two streams go to separate files, so text sent to the wrong one is
        // noticed.
        std::string cmd = "'" + GameBinary().string() + "' " + args + " > '" + (dir_ / "out.txt").string() + "' 2> '" +
                          (dir_ / "err.txt").string() + "'";
        int status = std::system(cmd.c_str());
        std::stringstream ss;
        ss << std::ifstream(dir_ / "out.txt").rdbuf();
        out = ss.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string out;
    EXPECT_EQ(output("--help", out), 0);
    EXPECT_NE(out.find("usage: liuyan"), std::string::npos) << out;
    EXPECT_NE(out.find("--campaign"), std::string::npos) << out;
    EXPECT_EQ(output("--no-such-option", out), 2);
    EXPECT_EQ(out, "") << "a mistake goes to stderr";
    std::stringstream err;
    // Each call overwrites err.txt, so this is what the call with the wrong option printed.
    err << std::ifstream(dir_ / "err.txt").rdbuf();
    EXPECT_NE(err.str().find("liuyan: unknown option --no-such-option"), std::string::npos) << err.str();
}

// The game's information lines go to its log file in the data folder; the
// terminal stays quiet while nothing is wrong.
TEST_F(DesktopProcessTest, AQuietRunWritesItsLinesToTheLogFileAndNothingToTheTerminal) {
    std::string log;
    const std::string battle = "stage 1-2\nscene Battle\nwait 1.5\ncells 3,0 4,1\nconfirm\nwait 3\n";
    ASSERT_EQ(Play(battle, log), 0) << log;
    // Play collects stdout and stderr together, so an empty log means that both stayed silent.
    EXPECT_EQ(log, "");
    std::stringstream first;
    // Read before the next run, which moves this log to liuyan.1.log and starts a new one.
    first << std::ifstream(dir_ / "data/logs/liuyan.log").rdbuf();
    // Shows that the battle really ran and was logged, so the comparison below is not between two
    // empty texts.
    EXPECT_NE(first.str().find("anim 1\n"), std::string::npos) << first.str();
    ASSERT_EQ(Play("scene Logo\nwait 0.5\n", log), 0) << log;
    std::stringstream kept;
    kept << std::ifstream(dir_ / "data/logs/liuyan.1.log").rdbuf();
    EXPECT_EQ(kept.str(), first.str()) << "the run before is kept beside the new one";
}

// A script that stops says why on the terminal once, and the run fails.
TEST_F(DesktopProcessTest, AStoppedScriptSaysWhyOnce) {
    // Counts how often the text occurs. The search goes on one character after each hit, so it
    // ends when nothing more is found.
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    std::string log;
    EXPECT_EQ(Play("scene Logo\nwait 0.2\nclick NoSuchButton\n", log), 1);
    // The log holds both streams, so a message printed once on each would count as two.
    EXPECT_EQ(count(log, "no object 'NoSuchButton'"), 1u) << log;
    // No test step writes missing.txt, and the name is looked up in the test's own folder.
    EXPECT_EQ(Tool("--headless --data data --script missing.txt", log), 1);
    EXPECT_EQ(count(log, "missing.txt: cannot read the script"), 1u) << log;
}

TEST_F(DesktopProcessTest, RecordAndReplayOnAPlayersDataFolderLeaveItsProgressAlone) {
    std::string log;
    // Starting a game and winning two stages gives the folder progress that a replayed or recorded
    // battle could overwrite.
    ASSERT_EQ(Play("scene Logo\nwait 1\nclick LogoManager/btnStart\nwait 1\nwon 1-1 1-2\n", log), 0) << log;
    auto before = Files(dir_ / "data");
    ASSERT_TRUE(before.count("Processes/main1.mm"));
    // Tool changes to the test's folder before it starts the game, so the path to the replay has
    // to be absolute.
    const std::string replay = std::string(LIUYAN_FIXTURE_DIR) + "/replays/win-1-8.json";
    EXPECT_EQ(Tool("--replay '" + replay + "' --headless --data data", log), 0) << log;
    EXPECT_EQ(Tool("--record rec.json --stage 1-3 --seed 3 --data data", log), 0) << log;
    // The recording is written beside the data folder, not in it, so it does not show up in this
    // comparison.
    EXPECT_EQ(Files(dir_ / "data"), before) << "a measured battle saves nothing";
}

TEST_F(DesktopProcessTest, RecordAndReplayLeaveADataFolderInUseAlone) {
    std::string log;
    ASSERT_EQ(Play("scene Logo\nwait 1\nclick LogoManager/btnStart\nwait 1\n", log), 0) << log;
    auto before = Files(dir_ / "data");
    eng::InstanceLock running;  // a window copy plays on the folder
    ASSERT_EQ(running.Acquire(dir_ / "data"), eng::InstanceLock::Result::Taken);
    const std::string replay = std::string(LIUYAN_FIXTURE_DIR) + "/replays/win-1-8.json";
    // The second entry is turned into a std::string by hand because a braced list in a loop needs
    // entries of one type.
    for (const std::string& args : {"--replay '" + replay + "' --headless --data data",
                                    std::string("--record rec.json --stage 1-3 --seed 3 --data data")}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Tool(args, log), 3) << log;
        EXPECT_NE(log.find("another copy of the game is already running"), std::string::npos) << log;
    }
    // The refusal has to come before the recording starts, so not even an empty file may be left.
    EXPECT_FALSE(fs::exists(dir_ / "rec.json"));
    EXPECT_EQ(Files(dir_ / "data"), before);
}
}  // namespace
