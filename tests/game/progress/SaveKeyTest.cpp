/*
 * Follows the save key through its life: made at first start, read back after a restart, overruled
 * by the environment, refused when malformed or lost, and recovered from a damaged settings file.
 * A restart is played by dropping what eng::Settings and UserData hold in memory, so that the next
 * call has to go back to disk. Results are mostly read straight from the files, through
 * SettingsFile and ReadRaw, because a cached value would hide a failed write.
 */
#include <sys/stat.h>

#include <optional>
#include <regex>

#include "game/progress/Local.h"
#include "tests/game/progress/SaveFixture.h"

using SaveKeyTest = SaveFixture;

namespace {

// Parses the file on disk anew at each call, so it shows what was stored and not what
// eng::Settings holds in memory. A missing or broken file makes parse throw, which fails the test.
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
    // regex_match has to cover the whole text, so a key of 31 or 33 characters fails too.
    EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-z]{32}")));
    struct stat st {};
    ASSERT_EQ(::stat(eng::Settings::FilePath().c_str(), &st), 0);
    // The mask strips the file type bits. 0600 lets the owner read and write and gives group and
    // others nothing, since the key stands in this file as plain text.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(LogContains(eng::Settings::FilePath().string()));
    EXPECT_FALSE(LogContains(key));

    // The next start finds the same key and reads what this one wrote.
    ASSERT_TRUE(UserData::SavePlayerBasic([] {
        PlayerBasicModel m;
        m.HP = 2;
        return m;
    }()));
    // With both reset, the key has to come from the settings file and HP from the save. A key made
    // anew could not decrypt that save, and HP would not come back as 2.
    eng::Settings::Reset();
    UserData::Reset();
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 2);
    EXPECT_EQ(SettingsFile()[FileHelper::KeySetting], key);
    EXPECT_FALSE(LogContains(key));
}

TEST_F(SaveKeyTest, TwoInstallationsGetDifferentKeys) {
    ASSERT_TRUE(FileHelper::KeyReady());
    std::string first = SettingsFile()[FileHelper::KeySetting];
    // Removing the file turns this into another installation. No progress has been saved yet, so
    // the missing key counts as a first start and not as a lost one.
    std::filesystem::remove(eng::Settings::FilePath());
    eng::Settings::Reset();
    UserData::Reset();
    ASSERT_TRUE(FileHelper::KeyReady());
    EXPECT_NE(SettingsFile()[FileHelper::KeySetting], first);
}

TEST_F(SaveKeyTest, EnvironmentKeyWinsAndIsNotStored) {
    const std::string key = "k3y0000000000000000000000000000z";
    // A well-formed key is stored first, so that the two sources disagree and the result shows
    // which one was used.
    eng::Settings::Set(FileHelper::KeySetting, "0123456789abcdefghijklmnopqrstuv");
    ASSERT_TRUE(eng::Settings::Save());
    ::setenv(FileHelper::KeyEnvironment, key.c_str(), 1);
    // Called for its side effect: with no save there, the read writes the defaults, and the file
    // is then decrypted with the environment's key.
    UserData::GetPlayerBasic();
    EXPECT_EQ(FileHelper::RijndaelDecrypt(ReadRaw(PathOf("/main2.mm")), key),
              R"({"HPMax":3,"HP":3,"ShieldMax":0,"Shield":0,"Attack":0,"AttackRange":1})");
    EXPECT_EQ(SettingsFile()[FileHelper::KeySetting], "0123456789abcdefghijklmnopqrstuv");
}

// A key that is there but wrong, or gone while saves exist, must not lead to
// saves being judged damaged nor to a new key: the player is told at start.
TEST_F(SaveKeyTest, MalformedKeyLeavesTheSavesUntouched) {
    // One way for the key to be unusable. A row fills in just one of setting, raw and env.
    struct Case {
        const char* name;
        // The optional keeps two cases apart: nullopt writes no setting at all, while a JSON null
        // is stored as the key's value.
        std::optional<nlohmann::json> setting;
        const char* raw;  // the settings file's whole text instead
        const char* env;
        FileHelper::KeyIssue issue;
    };
    using K = FileHelper::KeyIssue;
    // The well-formed key is 0-9 and a-v, 10 + 22 = 32 characters, so adding w gives 33. The upper
    // case and punctuation rows keep the length of 32 and are wrong in their characters alone.
    const Case cases[] = {
        {"too short", "abc", nullptr, nullptr, K::WrongForm},
        {"too long", "0123456789abcdefghijklmnopqrstuvw", nullptr, nullptr, K::WrongForm},
        {"upper case", "0123456789ABCDEFGHIJKLMNOPQRSTUV", nullptr, nullptr, K::WrongForm},
        {"punctuation", "0123456789abcdefghijklmnopqrst-v", nullptr, nullptr, K::WrongForm},
        {"not a text", 12345, nullptr, nullptr, K::WrongForm},
        {"null", nlohmann::json(nullptr), nullptr, nullptr, K::WrongForm},
        {"an object", nlohmann::json{{"a", 1}}, nullptr, nullptr, K::WrongForm},
        {"bad environment", std::nullopt, nullptr, "short", K::WrongForm},
        {"settings valid JSON but a list", std::nullopt, "[1,2,3]", nullptr, K::Lost},
        {"settings valid JSON but a text", std::nullopt, "\"saveKey\"", nullptr, K::Lost},
        {"no key while saves exist", std::nullopt, "{\"fullscreen\":true}", nullptr, K::Lost},
    };
    const std::string good = "0123456789abcdefghijklmnopqrstuv";
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Files, cached state, notices and the environment variable of the last row all go first;
        // a variable left behind would overrule the setting of the next row.
        std::filesystem::remove_all(tmp_ / "data");
        std::filesystem::remove_all(tmp_ / "config");
        eng::Settings::Reset();
        UserData::Reset();
        NoticeBoard::Reset();
        ::unsetenv(FileHelper::KeyEnvironment);
        // A sound save under a good key, with HPMax 7 where the default is 3. Reading 3 later
        // shows that the save was not opened, although nothing is wrong with it.
        const std::string saved = FileHelper::RijndaelEncrypt(R"({"HPMax":7,"HP":7})", good);
        WriteRaw(PathOf("/main2.mm"), saved);
        if (c.setting) {
            eng::Settings::Set(FileHelper::KeySetting, *c.setting);
            ASSERT_TRUE(eng::Settings::Save());
            eng::Settings::Reset();
        }
        if (c.raw) WriteRaw(eng::Settings::FilePath().string(), c.raw);
        if (c.env) ::setenv(FileHelper::KeyEnvironment, c.env, 1);
        // Cleared after the preparations, so that the message found below comes from the key
        // check.
        eng::Log::Clear();

        EXPECT_FALSE(FileHelper::KeyReady());
        EXPECT_EQ(FileHelper::KeyProblemKind(), c.issue);
        EXPECT_FALSE(FileHelper::KeyProblem().empty());
        EXPECT_TRUE(LogContains(FileHelper::KeyProblem()));
        EXPECT_EQ(UserData::GetPlayerBasic().HPMax, 3);
        ASSERT_TRUE(NoticeBoard::HasPending()) << "told at start";
        EXPECT_EQ(NoticeBoard::Take().Title,
                  Local::GetUILocal(c.issue == K::Lost ? UIText::SaveKeyLostTitle : UIText::SaveKeyFormTitle));
        // Saving is refused without a usable key. The unchanged bytes and the empty KeptAside show
        // that the old save was neither overwritten nor moved away as damaged.
        EXPECT_FALSE(UserData::SavePlayerBasic(PlayerBasicModel{}));
        EXPECT_EQ(ReadRaw(PathOf("/main2.mm")), saved);
        EXPECT_TRUE(KeptAside("/main2.mm").empty());
        if (c.setting) {
            EXPECT_EQ(SettingsFile()[FileHelper::KeySetting], *c.setting);
        }
        ::unsetenv(FileHelper::KeyEnvironment);
    }
}

// Whatever is left of a damaged settings file is read as far as it goes.
TEST_F(SaveKeyTest, TheKeyIsFoundInWhatIsLeftOfADamagedSettingsFile) {
    const std::string key = "0123456789abcdefghijklmnopqrstuv";
    // The same characters in reverse, so it is well-formed too, and finding it means that the
    // wrong place in the text was picked.
    const std::string other = "vutsrqponmlkjihgfedcba9876543210";
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"cut off after the key", "{\"musicVolume\":1,\"saveKey\":\"" + key + "\",\"full", key},
        {"spaced and on its own line", "{\n  \"saveKey\"  :\n\t\"" + key + "\"\n", key},
        {"escaped name", "{\"save\\u004bey\":\"" + key + "\", x", key},
        {"inside a list", "[{\"saveKey\":\"" + key + "\"}", key},
        {"a value that only looks like the name", "{\"a\":\"saveKey\",\"b\":\"" + other + "\"", std::nullopt},
        {"the last one wins", "{\"saveKey\":\"" + other + "\",\"saveKey\":\"" + key + "\"", key},
        {"wrong form skipped", "{\"saveKey\":\"short\",\"saveKey\":\"" + key + "\"", key},
        {"no key", "{\"fullscreen\":true", std::nullopt},
        {"key cut off", "{\"saveKey\":\"" + key.substr(0, 20), std::nullopt},
        {"empty", "", std::nullopt},
        {"whole and valid", "{\"saveKey\":\"" + key + "\"}", key},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileHelper::FindKeyInDamagedText(c.text), c.found);
    }
}

// Checks the output against fixed values, because encrypting and decrypting could agree with each
// other and still no longer open saves written earlier.
TEST_F(SaveKeyTest, CipherIsAes256EcbWithPkcs7InBase64) {
    // FIPS-197 C.3 block, then one block of padding.
    std::string key;
    // Key bytes 0x00 to 0x1f, and below them the plain bytes 0x00, 0x11 and so on up to 15 * 0x11
    // = 0xff.
    for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
    std::string plain;
    for (int i = 0; i < 16; ++i) plain += static_cast<char>(i * 0x11);
    // The first block has 128 bits and a base64 character carries 6, so 21 characters cover 126 of
    // them. The 22nd already mixes in bits of the padding block.
    EXPECT_EQ(FileHelper::RijndaelEncrypt(plain, key).substr(0, 21), "jqK3ylFnRb/q/EmQS0lgi");
    // A full 16-byte block gets another 16 bytes of padding: 32 bytes make 11 base64 groups of 4
    // characters, 44 in all.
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
        // The key is whole but the text after it is not JSON, so an ordinary parse fails and the
        // key has to be searched for.
        out << "{\"fullscreen\": true, \"saveKey\": \"" << key << "\", oops";
    }
    eng::Settings::Reset();
    UserData::Reset();
    FileHelper::Reset();
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 2);
    // SettingsFile would throw on the damaged text, so this also shows that a valid file with the
    // same key has been written again.
    EXPECT_EQ(SettingsFile()[FileHelper::KeySetting], key);
    EXPECT_TRUE(LogContains("recovered the save key"));
    EXPECT_FALSE(LogContains(key));
}
