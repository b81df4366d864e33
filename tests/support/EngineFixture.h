#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"

// A clean engine with no backend, a private asset root for files the test
// writes, and per-test data and config folders.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::Instance().SetBackend(nullptr);
        eng::Engine::Instance().Reset();
        eng::Log::Clear();
        eng::Random::Seed(12345);
        savedRoots_ = eng::Resources::Roots();
        tmp_ = std::filesystem::temp_directory_path() /
               ("liuyan-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(tmp_);
        std::filesystem::create_directories(tmp_ / "assets");
        auto roots = savedRoots_;
        roots.insert(roots.begin(), tmp_ / "assets");
        eng::Resources::SetRoots(roots);
        eng::DataFolder::SetDataOverride(tmp_ / "data");
        eng::DataFolder::SetConfigOverride(tmp_ / "config");
        eng::Settings::Reset();
    }
    void TearDown() override {
        eng::Engine::Instance().Reset();
        // A script's `data` may have moved the process's lock into this test's folders.
        eng::InstanceLock::Process().Release();
        eng::Resources::SetRoots(savedRoots_);
        eng::DataFolder::ClearOverrides();
        eng::Settings::Reset();
        std::error_code ec;
        std::filesystem::remove_all(tmp_, ec);
    }
    // Writes an asset file (path relative to the private asset root).
    void WriteAsset(const std::string& rel, const std::string& content) {
        auto p = tmp_ / "assets" / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << content;
        eng::Resources::ClearCache();
    }
    // Runs frames of `dt` until the clock reaches `t` (within half a frame).
    void RunUntil(double t, double dt = 0.02) {
        while (eng::Time::time() + dt * 0.5 < t) eng::Engine::Instance().Frame(dt);
    }
    std::filesystem::path tmp_;

private:
    std::vector<std::filesystem::path> savedRoots_;
    static inline int counter_ = 0;
};
