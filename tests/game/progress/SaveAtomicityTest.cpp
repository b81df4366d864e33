#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/common/NoticeBoard.h"
#include "game/items/RewardItemModel.h"
#include "game/progress/Local.h"
#include "game/progress/RecordJson.h"
#include "game/progress/SaveStore.h"
#include "game/state/GameManager.h"
#include "tests/game/progress/SaveFixture.h"
#include "tests/support/FaultyFileSystem.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFiles = {UserData::stageRecordFile,    UserData::playerBaiscFile,
                                         UserData::playerMaterialFile, UserData::buildingFile,
                                         UserData::redPointFile,       UserData::equipmentFile};

// The six records as a fresh start reads them, as JSON by file.
using Records = std::map<std::string, std::string>;

}  // namespace

// Every operation of one player action's save is cut off in turn: by a crash
// (nothing after it happens) or by a single I/O error. A fresh start must then
// read the files of the action all old or all new, never a mix and never
// defaults; a failure is never reported as success.
class SaveAtomicityTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        NoticeBoard::Reset();
        GameManager::Reset();
        GameManager::Instance().Init();
        // Progress to lose: one battle won, a blueprint and wood held.
        const std::vector<RewardItemModel> first = {Reward("Wood", ItemType::Material, 5),
                                                    Reward("CabinBlueprint", ItemType::BuildingBlueprint, 1)};
        ASSERT_TRUE(gm().SavePlayerAfterBattle(true, Won(2, 1), &first, nullptr, nullptr));
        snapshot_ = tmp_ / "snapshot";
        fs::copy(UserData::DirPath(), snapshot_, fs::copy_options::recursive);
        oldRecords_ = FreshRead();
        GameManager::Instance().Init();
    }
    void TearDown() override {
        eng::FileSystem::Use(nullptr);
        GameManager::Reset();
        NoticeBoard::Reset();
        SaveFixture::TearDown();
    }
    static GameManager& gm() { return GameManager::Instance(); }

    // The save folder as it was before the action, and a fresh process.
    void Restart(bool restoreFolder) {
        // The faulty file system goes first, so that neither the restore nor a later read can hit
        // a planned fault. The manager is left reset; a caller that wants to act must call Init.
        eng::FileSystem::Use(nullptr);
        GameManager::Reset();
        UserData::Reset();
        eng::Settings::Reset();
        NoticeBoard::Reset();
        if (restoreFolder) {
            // Emptying the folder removes a journal or temporary file of the previous run. It is
            // also needed because fs::copy without an overwrite option fails on a file that
            // already exists.
            fs::remove_all(UserData::DirPath());
            fs::copy(snapshot_, UserData::DirPath(), fs::copy_options::recursive);
        }
    }
    // Reads whatever the folder holds now, including what a cut left behind, so this is also the
    // point where an interrupted save gets finished. Comparing the records as JSON keeps the
    // checks independent of the encrypted bytes.
    Records FreshRead() {
        Restart(false);
        Records r;
        r[UserData::stageRecordFile] = FileHelper::SerializeObject(UserData::GetStageRecord());
        r[UserData::playerBaiscFile] = FileHelper::SerializeObject(UserData::GetPlayerBasic());
        // GetPlayerItem hands out items rather than the stored record, so the material list is
        // rebuilt from them. An item that was not found becomes "?" with type None, which shows up
        // as a difference instead of a null access.
        PlayerMaterialListModel items;
        for (auto& i : UserData::GetPlayerItem()) {
            PlayerMaterialModel m;
            m.ItemName = i.Item ? i.Item->ItemKey : "?";
            m.ItemNum = i.Num;
            m.ItemType = i.Item ? i.Item->ItemType : ItemType::None;
            items.MaterialList().push_back(m);
        }
        r[UserData::playerMaterialFile] = FileHelper::SerializeObject(items);
        r[UserData::buildingFile] = FileHelper::SerializeObject(UserData::GetBuildingList());
        r[UserData::redPointFile] = FileHelper::SerializeObject(UserData::GetRedPointList());
        r[UserData::equipmentFile] = FileHelper::SerializeObject(UserData::GetEquipmentList());
        return r;
    }
    // No leftovers of an interrupted save after a start.
    void ExpectTidyFolder() {
        for (auto& e : fs::directory_iterator(UserData::DirPath())) {
            std::string name = e.path().filename().string();
            EXPECT_FALSE(name.ends_with(".tmp")) << name;
            // JournalFile begins with a slash, as PathOf needs it, while a directory entry's name
            // has none; without the added slash this check could never fail.
            EXPECT_NE("/" + name, std::string(SaveStore::JournalFile));
        }
    }

    // Runs `action` once without faults to learn its operations and result,
    // then once per operation with that operation failing or crashing. With
    // `loaded` false the action starts in a fresh process that never showed
    // the start screen, so its own loading of the saves is cut too.
    void CheckEveryCut(const std::function<bool()>& action, const std::vector<std::string>& changed,
                       bool loaded = true) {
        Restart(true);
        if (loaded) GameManager::Instance().Init();
        auto counter = std::make_shared<FaultyFileSystem>();
        eng::FileSystem::Use(counter);
        ASSERT_TRUE(action());
        const int total = counter->Count();
        const auto trace = counter->Trace();
        // Operations up to the journal's rename leave the old files in place.
        int commitPoint = total;
        for (int i = 0; i < total; ++i)
            if (trace[i] == "rename saves.journal") commitPoint = i + 1;
        const Records newRecords = FreshRead();
        for (auto& f : changed) ASSERT_NE(newRecords.at(f), oldRecords_.at(f)) << f << " is not changed by the action";

        for (auto fault : {FaultyFileSystem::Fault::Crash, FaultyFileSystem::Fault::Error}) {
            for (int n = 1; n <= total; ++n) {
                const bool crash = fault == FaultyFileSystem::Fault::Crash;
                SCOPED_TRACE(std::string(crash ? "crash" : "I/O error") + " at operation " + std::to_string(n) + ": " +
                             trace[n - 1]);
                Restart(true);
                if (loaded) GameManager::Instance().Init();
                eng::FileSystem::Use(std::make_shared<FaultyFileSystem>(fault, n));
                const bool reported = action();
                const bool noticed = NoticeBoard::HasPending();
                if (!crash && !reported) {
                    EXPECT_TRUE(noticed) << "a failed save is told";
                }
                Records after = FreshRead();
                ExpectTidyFolder();
                bool allOld = true, allNew = true;
                for (auto& f : changed) {
                    allOld &= after.at(f) == oldRecords_.at(f);
                    allNew &= after.at(f) == newRecords.at(f);
                }
                EXPECT_TRUE(allOld || allNew) << "a mix of old and new files";
                if (reported) {
                    EXPECT_TRUE(allNew) << "success was reported but the files are old";
                }
                if (n <= commitPoint && !reported) {
                    EXPECT_TRUE(allOld) << "failed before the journal was in place";
                }
                for (auto& [file, json] : after) {
                    if (std::find(changed.begin(), changed.end(), file) == changed.end()) {
                        EXPECT_EQ(json, oldRecords_.at(file)) << file << " is not part of the action";
                    }
                }
            }
        }
    }

    fs::path snapshot_;
    Records oldRecords_;
};

TEST_F(SaveAtomicityTest, ABattlesSaveIsAllOldOrAllNewAfterACutAtEveryOperation) {
    CheckEveryCut(
        [] {
            // The rewards are built inside the action, so each run gets its own items after the
            // restart. The second blueprint is there to change the red points as well.
            const std::vector<RewardItemModel> gems = {Reward("Wood", ItemType::Material, 3)};
            const std::vector<RewardItemModel> normal = {Reward("BlacksmithBlueprint", ItemType::BuildingBlueprint, 1)};
            return gm().SavePlayerAfterBattle(true, Won(1, 2), &gems, &normal, nullptr);
        },
        {UserData::stageRecordFile, UserData::playerBaiscFile, UserData::playerMaterialFile, UserData::redPointFile});
}

// A battle opened first (a script's "scene Battle"): the scene loads the saves
// itself, then its end saves; a cut anywhere in both loses nothing.
TEST_F(SaveAtomicityTest, ABattleOpenedWithoutTheStartScreenIsAllOldOrAllNewAfterACutAtEveryOperation) {
    CheckEveryCut(
        [] {
            // What the battle scene does as it opens.
            gm().EnsureLoaded();
            const std::vector<RewardItemModel> gems = {Reward("Wood", ItemType::Material, 3)};
            return gm().SavePlayerAfterBattle(true, Won(1, 2), &gems, nullptr, nullptr);
        },
        {UserData::stageRecordFile, UserData::playerBaiscFile, UserData::playerMaterialFile}, false);
}

TEST_F(SaveAtomicityTest, ABuildingsSaveIsAllOldOrAllNewAfterACutAtEveryOperation) {
    CheckEveryCut(
        [] {
            // One SaveAction spans both calls, so the wood spent and the cabin built stand or fall
            // together. Of the 5 wood from SetUp 1 is left, and the cabin's blueprint is held
            // since then.
            SaveAction action;
            gm().ConsumeMaterial("Wood", 4);
            gm().Build("Cabin");
            return action.Commit();
        },
        {UserData::playerMaterialFile, UserData::buildingFile});
}

TEST_F(SaveAtomicityTest, AFailedSaveKeepsTheGameInMemoryAndTheNextSaveStoresIt) {
    eng::FileSystem::Use(std::make_shared<FaultyFileSystem>(FaultyFileSystem::Fault::Full, 1));
    const std::vector<RewardItemModel> gems = {Reward("Wood", ItemType::Material, 3)};
    EXPECT_FALSE(gm().SavePlayerAfterBattle(true, Won(1, 2), &gems, nullptr, nullptr));
    ASSERT_TRUE(NoticeBoard::HasPending());
    EXPECT_EQ(NoticeBoard::Take().Title, Local::GetUILocal(UIText::SaveWriteTitle));
    EXPECT_TRUE(eng::Log::Contains("save failed"));
    // The win is still there in memory, though not on disk.
    EXPECT_EQ(gm().PlayerItems[0].Num, 8);
    EXPECT_EQ(gm().PlayerBasic.HP, 1);
    eng::FileSystem::Use(nullptr);
    EXPECT_EQ(FreshRead(), oldRecords_);

    Restart(false);
    GameManager::Instance().Init();
    eng::FileSystem::Use(std::make_shared<FaultyFileSystem>(FaultyFileSystem::Fault::Full, 1));
    EXPECT_FALSE(gm().SavePlayerAfterBattle(true, Won(1, 2), &gems, nullptr, nullptr));
    eng::FileSystem::Use(nullptr);
    // A later action stores the earlier one's files with its own.
    ASSERT_TRUE(gm().HealPlayer(0));
    Records after = FreshRead();
    EXPECT_NE(after[UserData::stageRecordFile], oldRecords_[UserData::stageRecordFile]);
    EXPECT_NE(after[UserData::playerMaterialFile], oldRecords_[UserData::playerMaterialFile]);
    EXPECT_EQ(UserData::GetPlayerItem()[0].Num, 8);
}

TEST_F(SaveAtomicityTest, TheJournalIsOursAndTheSixFilesKeepTheirFormat) {
    // An action cut off after its journal: the next start finishes it, and
    // every file is still one line of Base64 that an older build reads.
    int journalRename = 0;
    {
        auto counter = std::make_shared<FaultyFileSystem>();
        eng::FileSystem::Use(counter);
        SaveAction action;
        gm().ConsumeMaterial("Wood", 1);
        gm().Build("Cabin");
        ASSERT_TRUE(action.Commit());
        for (size_t i = 0; i < counter->Trace().size(); ++i)
            if (counter->Trace()[i] == "rename saves.journal") journalRename = static_cast<int>(i) + 1;
    }
    ASSERT_GT(journalRename, 0);
    Restart(true);
    GameManager::Instance().Init();
    eng::FileSystem::Use(std::make_shared<FaultyFileSystem>(FaultyFileSystem::Fault::Crash, journalRename + 5));
    {
        SaveAction action;
        gm().ConsumeMaterial("Wood", 1);
        gm().Build("Cabin");
        action.Commit();
    }
    eng::FileSystem::Use(nullptr);
    ASSERT_TRUE(fs::exists(PathOf(SaveStore::JournalFile)));
    ASSERT_TRUE(fs::exists(PathOf(UserData::buildingFile + ".tmp"))) << "cut off between the two renames";
    // What an older build sees: the six files, each decrypting on its own.
    for (auto& f : kFiles) {
        SCOPED_TRACE(f);
        std::string raw = ReadRaw(PathOf(f));
        EXPECT_EQ(raw.find('\n'), std::string::npos);
        EXPECT_NO_THROW(RecordJson::Json::parse(Plain(PathOf(f))));
    }
    Records after = FreshRead();
    EXPECT_TRUE(eng::Log::Contains("an interrupted save was finished"));
    EXPECT_EQ(UserData::GetBuildingList().List().size(), 1u);
    EXPECT_NE(after[UserData::playerMaterialFile], oldRecords_[UserData::playerMaterialFile]);
    ExpectTidyFolder();
}

// A journal naming anything but the six save files is damage: kept aside,
// the player told, the files left as they are, and saving goes on.
TEST_F(SaveAtomicityTest, AJournalNamingAnythingButTheSaveFilesIsKeptAsideAndSavingGoesOn) {
    const std::string sum = SaveStore::Checksum("");
    auto entry = [&](const std::string& name) {
        return nlohmann::json{{"files", {{{"name", name}, {"size", 0}, {"sum", sum}}}}}.dump();
    };
    const std::vector<std::pair<const char*, std::string>> journals = {
        {"the folder itself", entry("/")},
        {"the folder by a dot", entry("/.")},
        {"a seventh file", entry("/main7.mm")},
        {"the lock", entry("/liuyan.lock")},
        {"the journal", entry(SaveStore::JournalFile)},
        {"outside the folder", entry("/../main1.mm")},
        {"not JSON", "{\"files\": [{\"name\": "},
    };
    for (auto& [what, text] : journals) {
        SCOPED_TRACE(what);
        Restart(true);
        WriteRaw(PathOf(SaveStore::JournalFile), text);
        GameManager::Instance().Init();
        ASSERT_TRUE(NoticeBoard::HasPending());
        EXPECT_EQ(NoticeBoard::Take().Title, Local::GetUILocal(UIText::SaveJournalTitle));
        EXPECT_FALSE(fs::exists(PathOf(SaveStore::JournalFile)));
        std::vector<std::string> aside;
        for (auto& e : fs::directory_iterator(UserData::DirPath()))
            if (e.path().filename().string().starts_with("saves.journal.damaged-")) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadRaw(aside[0]), text);
        EXPECT_EQ(FreshRead(), oldRecords_);
        // Saving goes on.
        Restart(false);
        GameManager::Instance().Init();
        EXPECT_TRUE(gm().SavePlayerAfterBattle(true, Won(1, 2), nullptr, nullptr, nullptr));
        EXPECT_NE(FreshRead()[UserData::stageRecordFile], oldRecords_[UserData::stageRecordFile]);
    }
}
