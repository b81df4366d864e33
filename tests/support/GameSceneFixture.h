#pragma once
#include "engine/core/World.h"
#include "game/GameRegistration.h"
#include "game/common/Global.h"
#include "game/progress/UserData.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"

// A clean engine with the game's components and scenes registered and its
// state reset, for tests that build the game's real scenes and prefabs.
class GameSceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Global::ResetToDefaults();
        GameManager::Reset();
        // The save folder is looked up once; each test has its own.
        UserData::Reset();
        game::RegisterGame();
        eng::World::Reset();
    }
    void TearDown() override {
        Global::ResetToDefaults();
        GameManager::Reset();
        UserData::Reset();
        EngineFixture::TearDown();
    }
};
