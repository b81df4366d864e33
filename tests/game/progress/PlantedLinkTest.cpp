// Nothing the game writes goes through a link or into a file someone else
// put there, and what it makes is the user's own: a link planted where a
// save, a temporary, the journal, the lock or the settings should be is
// refused or replaced, never followed.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/InstanceLock.h"
#include "game/items/RewardItemModel.h"
#include "game/progress/Local.h"
#include "game/progress/SaveStore.h"
#include "game/state/GameManager.h"
#include "tests/game/progress/SaveFixture.h"

namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

bool IsLink(const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }

class PlantedLinkTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        GameManager::Reset();
        outside_ = tmp_ / "outside.txt";
        WriteRaw(outside_.string(), "not the game's");
    }
    void TearDown() override {
        GameManager::Reset();
        SaveFixture::TearDown();
    }
    void Plant(const fs::path& at) {
        fs::create_directories(at.parent_path());
        fs::remove(at);
        fs::create_symlink(outside_, at);
    }
    void ExpectOutsideUntouched() {
        EXPECT_EQ(ReadRaw(outside_.string()), "not the game's");
        EXPECT_EQ(ModeOf(outside_), 0644u) << "its mode is not changed either";
    }
    static void NewProcess() {
        GameManager::Reset();
        UserData::Reset();
        eng::Settings::Reset();
        NoticeBoard::Reset();
    }
    fs::path outside_;
};

// Temporaries are made anew: a link (or a stale file) in their place is
// removed and never written through, and the real file is written whole.
TEST_F(PlantedLinkTest, ALinkWhereATemporaryShouldBeIsNeverWrittenThrough) {
    struct Case {
        const char* name;
        std::function<fs::path()> where;
        bool beforeFirstStart;
    };
    const Case cases[] = {
        {"the settings' temporary at first start", [] { return fs::path(eng::Settings::FilePath().string() + ".tmp"); },
         true},
        {"the settings' temporary later", [] { return fs::path(eng::Settings::FilePath().string() + ".tmp"); }, false},
        {"a save's temporary while playing", [] { return fs::path(PathOf("/main2.mm.tmp")); }, false},
        {"the journal's temporary while playing",
         [] { return fs::path(PathOf(std::string(SaveStore::JournalFile) + ".tmp")); }, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(tmp_ / "data");
        fs::remove_all(tmp_ / "config");
        NewProcess();
        if (c.beforeFirstStart) Plant(c.where());
        auto& gm = GameManager::Instance();
        gm.Init();
        if (!c.beforeFirstStart) Plant(c.where());
        eng::Settings::Set("musicVolume", 0.25);
        EXPECT_TRUE(eng::Settings::Save());
        // A battle's end writes several files together, through the journal.
        ASSERT_TRUE(gm.SavePlayerAfterBattle(true, {2, 0, 1, 1, ""}, nullptr, nullptr, nullptr));

        ExpectOutsideUntouched();
        for (const fs::path& p : {eng::Settings::FilePath(), fs::path(PathOf("/main2.mm"))}) {
            EXPECT_FALSE(IsLink(p)) << p;
            EXPECT_EQ(ModeOf(p), 0600u) << p;
        }
        NewProcess();
        EXPECT_EQ(eng::Settings::GetNumber("musicVolume", 0), 0.25);
        EXPECT_EQ(UserData::GetPlayerBasic().HP, 2);
        EXPECT_FALSE(NoticeBoard::HasPending());
    }
}

// A link where a save or the settings should be is refused and reported: it
// is not read, not replaced, not moved, and saving stays off for it.
TEST_F(PlantedLinkTest, ALinkWhereASaveOrTheSettingsShouldBeIsRefusedAndReported) {
    GameManager::Instance().Init();
    struct Case {
        const char* name;
        std::function<fs::path()> where;
        UIText notice;
    };
    const Case cases[] = {
        {"a save file", [] { return fs::path(PathOf("/main2.mm")); }, UIText::SaveReadTitle},
        {"the settings", [] { return eng::Settings::FilePath(); }, UIText::SettingsReadTitle},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string real = ReadRaw(c.where().string());
        Plant(c.where());
        NewProcess();
        GameManager::Instance().Init();
        ASSERT_TRUE(NoticeBoard::HasPending());
        EXPECT_EQ(NoticeBoard::Take().Title, Local::GetUILocal(c.notice));
        eng::Settings::Set("musicVolume", 0.5);
        EXPECT_FALSE(GameManager::Instance().HealPlayer(1) && eng::Settings::Save());
        ExpectOutsideUntouched();
        EXPECT_TRUE(IsLink(c.where())) << "left as it is";
        // Put back, the game goes on as before.
        fs::remove(c.where());
        WriteRaw(c.where().string(), real);
        fs::permissions(c.where(), fs::perms::owner_read | fs::perms::owner_write);
        NewProcess();
        GameManager::Instance().Init();
        EXPECT_FALSE(NoticeBoard::HasPending());
    }
}

TEST_F(PlantedLinkTest, ALinkWhereTheLockShouldBeIsNotFollowed) {
    const fs::path folder = tmp_ / "data";
    Plant(eng::InstanceLock::FileIn(folder));
    eng::InstanceLock lock;
    EXPECT_EQ(lock.Acquire(folder), eng::InstanceLock::Result::Failed);
    EXPECT_NE(lock.Error().find("link"), std::string::npos) << lock.Error();
    ExpectOutsideUntouched();
}

TEST_F(PlantedLinkTest, StaleTemporariesInTheSettingsFolderGoAtStart) {
    ASSERT_TRUE(FileHelper::KeyReady());
    const std::string stale[] = {eng::Settings::FilePath().string() + ".tmp",
                                 eng::Settings::FilePath().string() + ".damaged-1.tmp"};
    for (auto& s : stale) WriteRaw(s, "{\"saveKey\": \"half");
    NewProcess();
    EXPECT_TRUE(FileHelper::KeyReady());
    for (auto& s : stale) EXPECT_FALSE(fs::exists(s)) << s;
}

// Under a umask that lets anyone in, the folders the game makes are the
// user's only, and so is every file holding the key, damaged copies too.
TEST_F(PlantedLinkTest, FoldersAreTheUsersOnlyAndEveryCopyOfTheKeyToo) {
    const mode_t before = ::umask(0);
    GameManager::Instance().Init();
    ::umask(before);
    for (const fs::path& p : {tmp_ / "data", fs::path(UserData::DirPath()), tmp_ / "config"})
        EXPECT_EQ(ModeOf(p), 0700u) << p;
    EXPECT_EQ(ModeOf(eng::Settings::FilePath()), 0600u);
    EXPECT_EQ(ModeOf(PathOf("/main1.mm")), 0600u);

    // A damaged settings file that someone made readable to all.
    const std::string key = KeyInUse();
    fs::remove(eng::Settings::FilePath());
    WriteRaw(eng::Settings::FilePath().string(), "{\"saveKey\": \"" + key + "\", oops");
    fs::permissions(eng::Settings::FilePath(), fs::perms(0644));
    WriteRaw(PathOf("/main2.mm"), "damaged");
    fs::permissions(PathOf("/main2.mm"), fs::perms(0644));
    NewProcess();
    GameManager::Instance().Init();
    std::vector<fs::path> copies;
    for (const fs::path& folder : {eng::Settings::FilePath().parent_path(), fs::path(UserData::DirPath())})
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) copies.push_back(e.path());
    ASSERT_EQ(copies.size(), 2u);
    for (auto& c : copies) EXPECT_EQ(ModeOf(c), 0600u) << c;
    EXPECT_EQ(KeyInUse(), key);
}

}  // namespace
