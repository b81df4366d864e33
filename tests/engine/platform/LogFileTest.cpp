#include "engine/platform/LogFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("liuyan-logfile-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        eng::Log::Clear();
    }
    void TearDown() override {
        fs::remove_all(dir_);
        eng::Log::Clear();
    }
    fs::path dir_;
};

// Each run starts its own file; the two before it are kept, older ones go.
TEST_F(LogFileTest, EachRunHasItsFileAndTheTwoBeforeItAreKept) {
    for (int run = 1; run <= 4; ++run) {
        eng::LogFile log;
        std::string error;
        ASSERT_TRUE(log.Open(dir_, &error)) << error;
        EXPECT_EQ(log.Path(), dir_ / "liuyan.log");
        eng::Log::Info("run " + std::to_string(run));
    }
    EXPECT_NE(Read(dir_ / "liuyan.log").find("run 4\n"), std::string::npos);
    EXPECT_NE(Read(dir_ / "liuyan.1.log").find("run 3\n"), std::string::npos);
    EXPECT_NE(Read(dir_ / "liuyan.2.log").find("run 2\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "liuyan.3.log"));
    int files = 0;
    for ([[maybe_unused]] auto& f : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 3);
}

// Information lines stop at the limit, with a note; warnings and errors go on
// being kept; lines after the file is closed are not written.
TEST_F(LogFileTest, PastItsLimitAFileKeepsOnlyWarningsAndErrors) {
    {
        eng::LogFile log;
        ASSERT_TRUE(log.Open(dir_, nullptr, 3, 200));
        for (int i = 0; i < 20; ++i) eng::Log::Info("information line " + std::to_string(i));
        eng::Log::Warning("a warning");
        eng::Log::Error("an error");
        log.Close();
        eng::Log::Error("after closing");
    }
    std::string text = Read(dir_ / "liuyan.log");
    EXPECT_NE(text.find("information line 0\n"), std::string::npos);
    EXPECT_EQ(text.find("information line 19"), std::string::npos);
    EXPECT_NE(text.find("the log of this run is full"), std::string::npos);
    EXPECT_NE(text.find("a warning\n"), std::string::npos);
    EXPECT_NE(text.find("an error\n"), std::string::npos);
    EXPECT_EQ(text.find("after closing"), std::string::npos);
    EXPECT_LE(text.size(), 2 * 200u + 100u);
}

// A log that cannot be made (its folder is a file) says so and records nothing.
TEST_F(LogFileTest, AFolderThatCannotHoldItIsAnError) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "logs") << "not a folder";
    eng::LogFile log;
    std::string error;
    EXPECT_FALSE(log.Open(dir_ / "logs", &error));
    EXPECT_FALSE(log.IsOpen());
    EXPECT_NE(error.find("cannot write the log file"), std::string::npos);
}

}  // namespace
