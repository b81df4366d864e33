#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "game/common/NoticeBoard.h"
#include "game/items/RewardItemModel.h"
#include "game/progress/FileHelper.h"
#include "game/progress/UserData.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"

// `num` of the item template `key` of `type`, always dropped.
inline RewardItemModel Reward(const std::string& key, ItemType type, int num) {
    RewardItemModel r;
    r.Item = UserData::LoadSingleItemData(key, type);
    r.Num = num;
    r.Rate = 100;
    return r;
}

// Stage 1-`stage` won with `hp` hit points left.
inline BattleOutcome Won(int hp, int stage) {
    BattleOutcome o;
    o.HP = hp;
    o.StageAreaNum = 1;
    o.StageNum = stage;
    return o;
}

// Fresh data, config and asset folders per test, and no save key carried over.
class SaveFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ::unsetenv(FileHelper::KeyEnvironment);
        UserData::Reset();
        NoticeBoard::Reset();
    }
    void TearDown() override {
        ::unsetenv(FileHelper::KeyEnvironment);
        eng::FileSystem::Use(nullptr);
        UserData::Reset();
        NoticeBoard::Reset();
        EngineFixture::TearDown();
    }

    static std::string PathOf(const std::string& file) { return UserData::DirPath() + file; }

    static std::string ReadRaw(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void WriteRaw(const std::string& path, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    // The decrypted text of a save file.
    static std::string Plain(const std::string& path) { return FileHelper::GetDataStr(ReadRaw(path)); }
    // Encrypted with the game's own key, as a save file holds it.
    static std::string Sealed(const std::string& json) {
        EXPECT_TRUE(FileHelper::KeyReady());
        return FileHelper::RijndaelEncrypt(json, KeyInUse());
    }
    static std::string KeyInUse() {
        if (const char* env = std::getenv(FileHelper::KeyEnvironment)) return env;
        return eng::Settings::GetString(FileHelper::KeySetting).value_or("");
    }

    // Names of the files kept aside for `file` in the save folder.
    static std::vector<std::string> KeptAside(const std::string& file) {
        std::vector<std::string> out;
        std::error_code ec;
        std::string prefix = std::filesystem::path(file).filename().string() + ".damaged-";
        for (auto& e : std::filesystem::directory_iterator(UserData::DirPath(), ec))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
        return out;
    }
};
