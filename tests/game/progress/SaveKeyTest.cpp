#include <sys/stat.h>

#include <regex>

#include "tests/game/progress/SaveFixture.h"

using SaveKeyTest = SaveFixture;

namespace {

nlohmann::json SettingsFile() {
    std::ifstream in(eng::Settings::FilePath());
    return nlohmann::json::parse(in);
}

bool LogContains(const std::string& s) { return eng::Log::Contains(s); }

}  // namespace

TEST_F(SaveKeyTest, FirstStartMakesAKeyAndKeepsItInTheSettings) {
    ASSERT_TRUE(FileHelper::KeyReady());
    auto stored = SettingsFile();
    ASSERT_TRUE(stored.contains(FileHelper::KeySetting));
    std::string key = stored[FileHelper::KeySetting];
    EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-z]{32}")));
    struct stat st {};
    ASSERT_EQ(::stat(eng::Settings::FilePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(LogContains(eng::Settings::FilePath().string()));
    EXPECT_FALSE(LogContains(key));

    // The next start finds the same key and reads what this one wrote.
    ASSERT_TRUE(UserData::SavePlayerBasic([] {
        PlayerBasicModel m;
        m.HP = 2;
        return m;
    }()));
    eng::Settings::Reset();
    UserData::Reset();
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 2);
    EXPECT_EQ(SettingsFile()[FileHelper::KeySetting], key);
    EXPECT_FALSE(LogContains(key));
}

TEST_F(SaveKeyTest, TwoInstallationsGetDifferentKeys) {
    ASSERT_TRUE(FileHelper::KeyReady());
    std::string first = SettingsFile()[FileHelper::KeySetting];
    std::filesystem::remove(eng::Settings::FilePath());
    eng::Settings::Reset();
    UserData::Reset();
    ASSERT_TRUE(FileHelper::KeyReady());
    EXPECT_NE(SettingsFile()[FileHelper::KeySetting], first);
}

TEST_F(SaveKeyTest, EnvironmentKeyWinsAndIsNotStored) {
    const std::string key = "k3y0000000000000000000000000000z";
    eng::Settings::Set(FileHelper::KeySetting, "0123456789abcdefghijklmnopqrstuv");
    ASSERT_TRUE(eng::Settings::Save());
    ::setenv(FileHelper::KeyEnvironment, key.c_str(), 1);
    UserData::GetPlayerBasic();
    EXPECT_EQ(FileHelper::RijndaelDecrypt(ReadRaw(PathOf("/main2.mm")), key),
              R"({"HPMax":3,"HP":3,"ShieldMax":0,"Shield":0,"Attack":0,"AttackRange":1})");
    EXPECT_EQ(SettingsFile()[FileHelper::KeySetting], "0123456789abcdefghijklmnopqrstuv");
}

// A key that is there but wrong must not lead to saves being judged damaged.
TEST_F(SaveKeyTest, MalformedKeyLeavesTheSavesUntouched) {
    struct Case {
        const char* name;
        nlohmann::json setting;
        const char* env;
    };
    const Case cases[] = {
        {"too short", "abc", nullptr},
        {"too long", "0123456789abcdefghijklmnopqrstuvw", nullptr},
        {"upper case", "0123456789ABCDEFGHIJKLMNOPQRSTUV", nullptr},
        {"punctuation", "0123456789abcdefghijklmnopqrst-v", nullptr},
        {"not a text", 12345, nullptr},
        {"bad environment", nullptr, "short"},
    };
    const std::string good = "0123456789abcdefghijklmnopqrstuv";
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(tmp_ / "data");
        std::filesystem::remove_all(tmp_ / "config");
        eng::Settings::Reset();
        UserData::Reset();
        ::unsetenv(FileHelper::KeyEnvironment);
        const std::string saved = FileHelper::RijndaelEncrypt(R"({"HPMax":7,"HP":7})", good);
        WriteRaw(PathOf("/main2.mm"), saved);
        if (!c.setting.is_null()) {
            eng::Settings::Set(FileHelper::KeySetting, c.setting);
            ASSERT_TRUE(eng::Settings::Save());
            eng::Settings::Reset();
        }
        if (c.env) ::setenv(FileHelper::KeyEnvironment, c.env, 1);
        eng::Log::Clear();

        EXPECT_FALSE(FileHelper::KeyReady());
        EXPECT_FALSE(FileHelper::KeyProblem().empty());
        EXPECT_TRUE(LogContains(FileHelper::KeyProblem()));
        EXPECT_EQ(UserData::GetPlayerBasic().HPMax, 3);
        EXPECT_FALSE(UserData::SavePlayerBasic(PlayerBasicModel{}));
        EXPECT_EQ(ReadRaw(PathOf("/main2.mm")), saved);
        EXPECT_TRUE(KeptAside("/main2.mm").empty());
        if (!c.setting.is_null()) {
            EXPECT_EQ(SettingsFile()[FileHelper::KeySetting], c.setting);
        }
        ::unsetenv(FileHelper::KeyEnvironment);
    }
}

TEST_F(SaveKeyTest, CipherIsAes256EcbWithPkcs7InBase64) {
    // FIPS-197 C.3 block, then one block of padding.
    std::string key;
    for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
    std::string plain;
    for (int i = 0; i < 16; ++i) plain += static_cast<char>(i * 0x11);
    EXPECT_EQ(FileHelper::RijndaelEncrypt(plain, key).substr(0, 21), "jqK3ylFnRb/q/EmQS0lgi");
    EXPECT_EQ(FileHelper::RijndaelEncrypt(plain, key).size(), 44u);
    EXPECT_EQ(FileHelper::RijndaelDecrypt(FileHelper::RijndaelEncrypt("琉岩", key), key), "琉岩");
    EXPECT_THROW(FileHelper::RijndaelEncrypt("x", "short"), std::exception);
}

// A settings file damaged by hand or by a crash is kept aside; the key in it
// still opens the saves, so the progress comes back.
TEST_F(SaveKeyTest, KeyComesBackFromADamagedSettingsFile) {
    ASSERT_TRUE(FileHelper::KeyReady());
    std::string key = SettingsFile()[FileHelper::KeySetting];
    PlayerBasicModel hurt;
    hurt.HP = 2;
    ASSERT_TRUE(UserData::SavePlayerBasic(hurt));

    {
        std::ofstream out(eng::Settings::FilePath(), std::ios::trunc);
        out << "{\"fullscreen\": true, \"saveKey\": \"" << key << "\", oops";
    }
    eng::Settings::Reset();
    UserData::Reset();
    FileHelper::Reset();
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 2);
    EXPECT_EQ(SettingsFile()[FileHelper::KeySetting], key);
    EXPECT_TRUE(LogContains("recovered the save key"));
    EXPECT_FALSE(LogContains(key));
}
