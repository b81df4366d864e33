#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"

// Fails the running test for every error logged that it did not expect.
// Scene fixtures hold one from SetUp to TearDown; a test that provokes an
// error on purpose names it with Expect, and then it must be logged.
class LoggedErrors {
public:
    LoggedErrors()
        : sink_(eng::Log::AddLevelSink([this](eng::LogLevel level, const std::string& line) {
              if (level == eng::LogLevel::Error) errors_.push_back(line);
          })) {}
    ~LoggedErrors() { eng::Log::RemoveSink(sink_); }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    // Errors containing `fragment` belong to the test; at least one must come.
    void Expect(const std::string& fragment) { expected_.push_back({fragment, false}); }

    // Adds a failure for each unexpected error and each expected one that never came.
    void Check() {
        for (auto& line : errors_) {
            bool known = false;
            for (auto& e : expected_)
                if (line.find(e.fragment) != std::string::npos) known = e.seen = true;
            if (!known) ADD_FAILURE() << "unexpected error logged: " << line;
        }
        for (auto& e : expected_)
            if (!e.seen) ADD_FAILURE() << "expected an error with \"" << e.fragment << "\"; none was logged";
        errors_.clear();
        expected_.clear();
    }

private:
    struct Expected {
        std::string fragment;
        bool seen;
    };
    int sink_;
    std::vector<std::string> errors_;
    std::vector<Expected> expected_;
};
