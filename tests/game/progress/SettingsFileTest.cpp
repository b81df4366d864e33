// The settings file and the damaged copies of saves: what a cut-off file
// still holds is kept, a copy is never left empty, and a settings change that
// fails to reach the disk is told like a failed save.
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameRegistration.h"
#include "game/progress/Local.h"
#include "tests/game/progress/SaveFixture.h"
#include "tests/support/FaultyFileSystem.h"

namespace {

namespace fs = std::filesystem;

using SettingsFileTest = SaveFixture;

TEST_F(SettingsFileTest, ACutOffSettingsFileKeepsWhatCanBeReadBack) {
    ASSERT_TRUE(FileHelper::KeyReady());
    const std::string key = KeyInUse();
    const std::string id = "0123456789abcdef0123456789abcdef";
    eng::Settings::Set("localOpenId", id);
    ASSERT_TRUE(eng::Settings::Save());
    std::string text = ReadRaw(eng::Settings::FilePath());
    // Cut off past both (the key comes last): the file no longer parses.
    ASSERT_LT(text.find(id), text.find(key));
    text = text.substr(0, text.find(key) + key.size() + 2);
    fs::remove(eng::Settings::FilePath());
    WriteRaw(eng::Settings::FilePath().string(), text);

    eng::Settings::Reset();
    UserData::Reset();
    EXPECT_EQ(eng::Settings::File(), eng::Settings::FileState::Damaged);
    EXPECT_EQ(eng::Settings::GetString("localOpenId"), id) << "the profile is the same one";
    EXPECT_TRUE(FileHelper::KeyReady()) << "the key comes back from the damaged copy";
    EXPECT_EQ(KeyInUse(), key);
    // The next save stores both again.
    eng::Settings::Reset();
    EXPECT_EQ(eng::Settings::GetString("localOpenId"), id);
    EXPECT_EQ(eng::Settings::GetString(FileHelper::KeySetting), key);
}

// The parser refuses a number too large for a double as out of range, not as
// a parse error: still a damaged file, never the end of the process.
TEST_F(SettingsFileTest, ANumberTooLargeForADoubleIsADamagedFile) {
    ASSERT_TRUE(FileHelper::KeyReady());
    const std::string key = KeyInUse();
    std::string text = ReadRaw(eng::Settings::FilePath());
    ASSERT_NE(text.rfind('}'), std::string::npos);
    text.insert(text.rfind('}'), ",\"volume\": 4" + std::string(40, '4') + "E" + std::string(40, '4'));
    fs::remove(eng::Settings::FilePath());
    WriteRaw(eng::Settings::FilePath().string(), text);

    eng::Settings::Reset();
    UserData::Reset();
    EXPECT_EQ(eng::Settings::File(), eng::Settings::FileState::Damaged);
    int keptAside = 0;
    for (auto& e : fs::directory_iterator(eng::Settings::FilePath().parent_path()))
        if (e.path().filename().string().starts_with(eng::Settings::FilePath().filename().string() + ".damaged-"))
            keptAside += ReadRaw(e.path().string()) == text;
    EXPECT_EQ(keptAside, 1) << "the file is kept aside as it was";
    EXPECT_TRUE(FileHelper::KeyReady()) << "the key comes back from the damaged copy";
    EXPECT_EQ(KeyInUse(), key);
}

TEST_F(SettingsFileTest, AKillWhileKeepingADamagedCopyLeavesNoEmptyCopy) {
    ASSERT_TRUE(FileHelper::KeyReady());
    const std::string damaged = "garbage that does not decrypt";
    WriteRaw(PathOf("/main2.mm"), damaged);
    // Find the write of the copy, then cut the run there.
    int copyWrite = 0;
    {
        auto counter = std::make_shared<FaultyFileSystem>();
        eng::FileSystem::Use(counter);
        UserData::GetPlayerBasic();
        for (size_t i = 0; i < counter->Trace().size(); ++i)
            if (counter->Trace()[i].find("main2.mm.damaged-") != std::string::npos && !copyWrite)
                copyWrite = static_cast<int>(i) + 1;
        eng::FileSystem::Use(nullptr);
    }
    ASSERT_GT(copyWrite, 0);
    for (auto& aside : KeptAside("/main2.mm")) fs::remove(aside);
    WriteRaw(PathOf("/main2.mm"), damaged);
    UserData::Reset();
    eng::FileSystem::Use(std::make_shared<FaultyFileSystem>(FaultyFileSystem::Fault::Crash, copyWrite));
    UserData::GetPlayerBasic();
    eng::FileSystem::Use(nullptr);
    for (auto& aside : KeptAside("/main2.mm")) EXPECT_TRUE(aside.ends_with(".tmp")) << aside << " is not whole";

    // The next start removes the cut-off temporary and keeps the copy whole.
    UserData::Reset();
    NoticeBoard::Reset();
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 3);
    auto aside = KeptAside("/main2.mm");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadRaw(aside[0]), damaged);
}

TEST_F(SettingsFileTest, ASettingsChangeThatFailsToBeWrittenIsTold) {
    game::RegisterGame();
    ASSERT_TRUE(FileHelper::KeyReady());
    const std::string before = ReadRaw(eng::Settings::FilePath());
    eng::FileSystem::Use(std::make_shared<FaultyFileSystem>(FaultyFileSystem::Fault::Full, 1));
    eng::Settings::Set("musicVolume", 0.3);
    EXPECT_FALSE(eng::Settings::Save());
    eng::FileSystem::Use(nullptr);
    ASSERT_TRUE(NoticeBoard::HasPending());
    EXPECT_EQ(NoticeBoard::Take().Title, Local::GetUILocal(UIText::SettingsWriteTitle));
    EXPECT_EQ(ReadRaw(eng::Settings::FilePath()), before);
    // The next change that can be written stores this one too.
    EXPECT_TRUE(eng::Settings::Save());
    eng::Settings::Reset();
    EXPECT_EQ(eng::Settings::GetNumber("musicVolume", 1), 0.3);
}

}  // namespace
