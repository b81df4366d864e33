#pragma once
#include <string>

#include "game/common/Global.h"
#include "game/stages/MultPowerStage.h"
#include "game/stages/SinglePowerStage.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"

// Stages written into the test's own asset folder, with the board constants
// and the game state back at their start values.
class StageFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Reset();
        Global::ResetToDefaults();
        WriteAsset("Prefabs/Test/Gem.json", R"({"name": "Gem", "components": [{"type": "BlueGemManager"}]})");
    }
    void TearDown() override {
        GameManager::Reset();
        Global::ResetToDefaults();
        EngineFixture::TearDown();
    }
    // A stage template at Data/Stage/area<area>/<name>; `fields` are extra
    // members of the stage component.
    void WriteStage(const std::string& area, const std::string& name, const std::string& type,
                    const std::string& fields) {
        WriteAsset("Data/Stage/" + area + "/" + name + ".json",
                   R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"(", )" + fields + "}]}");
    }
    template <class T>
    T* Create(const std::string& key, const std::string& tag = "") {
        return dynamic_cast<T*>(StageHelper::CreateStage(key, nullptr, tag));
    }
    static std::string Gems() { return R"("baseGem": ["Prefabs/Test/Gem"])"; }
};
