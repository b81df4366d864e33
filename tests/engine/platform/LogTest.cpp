/*
 * Checks that log lines keep their levels, both on the way to the sinks and in the stored history.
 * Sinks get lines as they are logged until removed by the number they were registered under; the
 * history is read back whole or by level.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"

using namespace eng;

namespace {

class LogTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so it is emptied on both sides of a test.
    void SetUp() override { Log::Clear(); }
    void TearDown() override { Log::Clear(); }
};

TEST_F(LogTest, LevelsTravelWithTheLinesButNotInTheirText) {
    std::vector<std::pair<LogLevel, std::string>> seen;
    std::vector<std::string> plain;
    int a = Log::AddLevelSink([&](LogLevel l, const std::string& s) { seen.push_back({l, s}); });
    int b = Log::AddSink([&](const std::string& s) { plain.push_back(s); });
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    Log::RemoveSink(a);
    Log::RemoveSink(b);
    // Logged after both sinks are gone, so it may appear in the history only.
    Log::Error("after");
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"one", "two", "three", "after"}));
    EXPECT_EQ(plain, (std::vector<std::string>{"one", "two", "three"}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, LogLevel::Info);
    EXPECT_EQ(seen[1].first, LogLevel::Warning);
    EXPECT_EQ(seen[2].first, LogLevel::Error);
    EXPECT_EQ(Log::LinesAt(LogLevel::Error), (std::vector<std::string>{"three", "after"}));
    EXPECT_EQ(Log::LinesAt(LogLevel::Warning), (std::vector<std::string>{"two"}));
}

TEST_F(LogTest, TrimmingKeepsEachLineWithItsLevel) {
    for (int i = 0; i < 20000; ++i) Log::Info("i");
    Log::Error("kept");
    // Of the 20001 lines logged, the oldest 10000 are gone. Levels must be trimmed in step with
    // the lines, or the last line would pair with a wrong level.
    EXPECT_EQ(Log::Lines().size(), 10001u);
    EXPECT_EQ(Log::LinesAt(LogLevel::Error), (std::vector<std::string>{"kept"}));
}

}  // namespace
