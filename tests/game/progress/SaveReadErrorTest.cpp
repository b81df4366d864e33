/*
 * Puts read and listing errors between the save layer and the disk, then checks that the files
 * keep their bytes. SetUp saves twice without faults, so the file holds HP 1 and its copy HP 2,
 * and then clears what is in memory. Each test switches a FaultyFileSystem on at the moment it
 * needs it. ReadRaw uses a standard stream and bypasses that layer, so it shows the real content
 * even while faults are on.
 */
#include <filesystem>
#include <memory>
#include <string>

#include "game/progress/Local.h"
#include "tests/game/progress/SaveFixture.h"
#include "tests/support/FaultyFileSystem.h"

namespace {

// Only HP is set. Values below 3 mark a stored record, while Hurt(3) equals the defaults, the very
// content that must not replace a save.
PlayerBasicModel Hurt(int hp) {
    PlayerBasicModel m;
    m.HP = hp;
    return m;
}

// An empty title when nothing is waiting makes the comparison fail instead of taking a notice that
// is not there.
std::string NextNoticeTitle() { return NoticeBoard::HasPending() ? NoticeBoard::Take().Title : ""; }

}  // namespace

// A file that cannot be read is not damaged: it is never moved, reset or
// written over, saving stays off for it, and the player is told.
class SaveReadErrorTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        ASSERT_TRUE(UserData::SavePlayerBasic(Hurt(2)));
        ASSERT_TRUE(UserData::SavePlayerBasic(Hurt(1)));
        faulty_ = std::make_shared<FaultyFileSystem>();
        UserData::Reset();
        // The settings hold the key, so they are dropped from memory too and have to be read again
        // with the faults in place.
        eng::Settings::Reset();
        NoticeBoard::Reset();
    }
    std::shared_ptr<FaultyFileSystem> faulty_;
};

TEST_F(SaveReadErrorTest, AFileThatCannotBeReadIsLeftAloneAndNotWritten) {
    struct Case {
        const char* name;
        const char* failing;
        // The copy is consulted only once the main file has proved unusable, so reaching its read
        // error takes a damaged main file.
        bool damageMain;
    };
    const Case cases[] = {
        {"the file", "main2.mm", false},
        {"the copy of a damaged file", "main2.mm.bak", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::Reset();
        NoticeBoard::Reset();
        const std::string main = PathOf("/main2.mm");
        if (c.damageMain) WriteRaw(main, "garbage");
        const std::string mainBefore = ReadRaw(main), bakBefore = ReadRaw(main + ".bak");
        faulty_->FailReadsOf(c.failing, -1, EACCES);
        eng::FileSystem::Use(faulty_);
        eng::Log::Clear();

        EXPECT_EQ(UserData::GetPlayerBasic().HP, 3) << "defaults in memory";
        EXPECT_EQ(NextNoticeTitle(), Local::GetUILocal(UIText::SaveReadTitle));
        EXPECT_TRUE(eng::Log::Contains("cannot be read"));
        // The refusal has to last beyond the failed read, since this record would otherwise
        // overwrite a save that may still be whole.
        EXPECT_FALSE(UserData::SavePlayerBasic(Hurt(3)));
        EXPECT_EQ(NextNoticeTitle(), Local::GetUILocal(UIText::SaveWriteTitle));

        eng::FileSystem::Use(nullptr);
        EXPECT_EQ(ReadRaw(main), mainBefore);
        EXPECT_EQ(ReadRaw(main + ".bak"), bakBefore);
        EXPECT_TRUE(KeptAside("/main2.mm").empty());
        EXPECT_TRUE(KeptAside("/main2.mm.bak").empty());
        // Ends the failures for this name, so the next case meets only its own.
        faulty_->FailReadsOf(c.failing, 0);
    }
}

TEST_F(SaveReadErrorTest, AReadThatFailsForAMomentIsTriedAgain) {
    faulty_->FailReadsOf("main2.mm", 2, EMFILE);
    eng::FileSystem::Use(faulty_);
    // Two reads fail and a later try succeeds. HP 1 is the file's own value; 2 would mean the copy
    // was used, and 3 the defaults.
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 1);
    EXPECT_FALSE(NoticeBoard::HasPending());
    EXPECT_TRUE(UserData::SavePlayerBasic(Hurt(2)));
}

TEST_F(SaveReadErrorTest, SettingsThatCannotBeReadAreNeverReplaced) {
    const std::string before = ReadRaw(eng::Settings::FilePath());
    faulty_->FailReadsOf("settings.json", -1, EIO);
    eng::FileSystem::Use(faulty_);
    const std::string saveBefore = ReadRaw(PathOf("/main2.mm"));

    // The key is in the settings, so failing to read them must not lead to a new key, which could
    // not open the existing saves.
    EXPECT_FALSE(FileHelper::KeyReady());
    EXPECT_EQ(FileHelper::KeyProblemKind(), FileHelper::KeyIssue::Unreadable);
    EXPECT_EQ(UserData::GetPlayerBasic().HP, 3);
    EXPECT_EQ(NextNoticeTitle(), Local::GetUILocal(UIText::SettingsReadTitle));
    EXPECT_FALSE(UserData::SavePlayerBasic(Hurt(3)));
    // Another setting changed this run (a volume) is not stored either.
    eng::Settings::Set("musicVolume", 0.5);
    // Storing now would write a file with the volume but without the settings that could not be
    // read.
    EXPECT_FALSE(eng::Settings::Save());

    eng::FileSystem::Use(nullptr);
    EXPECT_EQ(ReadRaw(eng::Settings::FilePath()), before);
    EXPECT_EQ(ReadRaw(PathOf("/main2.mm")), saveBefore);
}

// Not seeing whether saves are there is no first start: with the settings
// gone, a folder that cannot be listed makes no new key and moves nothing.
TEST_F(SaveReadErrorTest, AFolderThatCannotBeListedIsNoFirstStart) {
    for (const char* folder : {"Processes", "config"}) {
        SCOPED_TRACE(folder);
        // Without settings there is no key, and only a look into the folders can tell a first
        // start from a lost key.
        std::filesystem::remove(eng::Settings::FilePath());
        eng::Settings::Reset();
        UserData::Reset();
        NoticeBoard::Reset();
        const std::string saveBefore = ReadRaw(PathOf("/main2.mm"));
        // A new instance for each round, so the folder that failed before can be listed again.
        auto faulty = std::make_shared<FaultyFileSystem>();
        faulty->FailListsOf(folder, EACCES);
        eng::FileSystem::Use(faulty);

        EXPECT_FALSE(FileHelper::KeyReady());
        EXPECT_EQ(FileHelper::KeyProblemKind(), FileHelper::KeyIssue::CannotLook);
        EXPECT_TRUE(eng::Log::Contains("cannot be listed"));
        EXPECT_EQ(UserData::GetPlayerBasic().HP, 3) << "defaults in memory only";
        EXPECT_EQ(NextNoticeTitle(), Local::GetUILocal(UIText::SaveReadTitle));
        EXPECT_FALSE(UserData::SavePlayerBasic(Hurt(3)));

        eng::FileSystem::Use(nullptr);
        EXPECT_FALSE(std::filesystem::exists(eng::Settings::FilePath())) << "no new key stored";
        EXPECT_EQ(ReadRaw(PathOf("/main2.mm")), saveBefore);
        EXPECT_TRUE(KeptAside("/main2.mm").empty());
    }
}
