// The saves on a store that commits in batches after the call returns, as
// the browser's IndexedDB does: a tab closed while any batch of an action is
// still in flight leaves the action's files all old or all new.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/StoreFileSystem.h"
#include "game/common/NoticeBoard.h"
#include "game/items/RewardItemModel.h"
#include "game/progress/SaveStore.h"
#include "game/state/GameManager.h"
#include "tests/game/progress/SaveFixture.h"
#include "tests/support/BatchStoreStub.h"

namespace {

using Entries = std::map<std::string, eng::StoreFileSystem::Entry>;
using Records = std::map<std::string, std::string>;

// The action both tests save. It changes the stage record and the items in one go, so a save that
// lands only in part shows up as records that disagree.
bool WinStageTwo() {
    const std::vector<RewardItemModel> gems = {Reward("Wood", ItemType::Material, 3)};
    const std::vector<RewardItemModel> normal = {Reward("BlacksmithBlueprint", ItemType::BuildingBlueprint, 1)};
    return GameManager::Instance().SavePlayerAfterBattle(true, Won(1, 2), &gems, &normal, nullptr);
}

}  // namespace

class StoreSaveTest : public SaveFixture {
protected:
    // Builds the baseline: a first win goes through a store that starts empty and does not hold
    // its batches, and what that store then has becomes old_. FreshRead comes last because it
    // replaces the file system and the game state, so every test has to call Start before it acts.
    void SetUp() override {
        SaveFixture::SetUp();
        auto store = std::make_shared<BatchStoreStub>();
        Start(Entries{}, store);
        const std::vector<RewardItemModel> first = {Reward("Wood", ItemType::Material, 5)};
        ASSERT_TRUE(GameManager::Instance().SavePlayerAfterBattle(true, Won(2, 1), &first, nullptr, nullptr));
        old_ = store->Applied();
        ASSERT_TRUE(old_.count(UserData::DirPath() + UserData::stageRecordFile));
        oldRecords_ = FreshRead(old_);
    }
    void TearDown() override {
        eng::FileSystem::Use(nullptr);
        GameManager::Reset();
        SaveFixture::TearDown();
    }

    // A fresh page on what the store holds.
    std::shared_ptr<eng::StoreFileSystem> Start(const Entries& entries, std::shared_ptr<BatchStoreStub> store) {
        // The game state, save folder, settings and notices are static, so all are cleared before
        // the new file system goes in. Init runs last because it loads the progress through that
        // file system.
        GameManager::Reset();
        UserData::Reset();
        SaveStore::Reset();
        eng::Settings::Reset();
        NoticeBoard::Reset();
        // The store is moved in, so a caller that wants to finish or drop batches keeps its own
        // pointer.
        auto fs = std::make_shared<eng::StoreFileSystem>(entries, std::move(store));
        eng::FileSystem::Use(fs);
        GameManager::Instance().Init();
        return fs;
    }
    // Loads the entries as a new page and returns what the game made of them as text. This
    // replaces the running page: a file system from an earlier Start is no longer the one in use.
    Records FreshRead(const Entries& entries) {
        Start(entries, std::make_shared<BatchStoreStub>(entries));
        auto& gm = GameManager::Instance();
        Records r;
        r["stages"] = FileHelper::SerializeObject(gm.StagesRecord);
        r["player"] = FileHelper::SerializeObject(gm.PlayerBasic);
        // Items shrink to the entry count and the first entry's number: two entries led by 8 give
        // "2:8", no entries give "0:".
        r["items"] = std::to_string(gm.PlayerItems.size()) + ":" +
                     (gm.PlayerItems.empty() ? "" : std::to_string(gm.PlayerItems[0].Num));
        r["points"] = FileHelper::SerializeObject(gm.RedPoints);
        return r;
    }

    Entries old_;
    Records oldRecords_;
};

TEST_F(StoreSaveTest, ATabClosedWhileAnyBatchOfABattlesSaveIsInFlightKeepsItsFilesAllOldOrAllNew) {
    // How many batches the action sends when nothing goes wrong.
    auto all = std::make_shared<BatchStoreStub>(old_);
    Start(old_, all);
    // Starting the page may send batches of its own; subtracting them leaves only those of the
    // win.
    const std::size_t before = all->batches.size();
    ASSERT_TRUE(WinStageTwo());
    const std::size_t total = all->batches.size() - before;
    // With a single batch there would be no point between old and new at which to close the tab.
    ASSERT_GE(total, 2u) << "the journal and the renames are flushed apart";
    const Records newRecords = FreshRead(all->Applied());
    ASSERT_NE(newRecords.at("stages"), oldRecords_.at("stages"));

    // Both ends count: with two batches the rounds store none, one and both.
    for (std::size_t landed = 0; landed <= total; ++landed) {
        SCOPED_TRACE("batches stored before the tab closed: " + std::to_string(landed));
        auto store = std::make_shared<BatchStoreStub>(old_);
        store->holdBatches = true;
        auto fs = Start(old_, store);
        while (store->Waiting() > 0) store->Finish(true);
        // Batches held since the start have been let through above, so those waiting from here on
        // belong to the win alone.
        ASSERT_TRUE(WinStageTwo()) << "the flushes return before the store has the batches";
        for (std::size_t i = 0; i < landed; ++i) store->Finish(true);
        EXPECT_EQ(fs->Settled(), landed == total) << "settled only once every batch is stored";
        // This is the tab closing: what still waits never reaches the store.
        store->DropWaiting();
        const Records after = FreshRead(store->Applied());
        const bool allOld = after == oldRecords_, allNew = after == newRecords;
        EXPECT_TRUE(allOld || allNew) << "a mix of old and new files";
        // All old would satisfy the check above as well, so the full round asks for the new files
        // by name.
        if (landed == total) {
            EXPECT_TRUE(allNew);
        }
    }
}

TEST_F(StoreSaveTest, ABatchTheStoreRefusesIsToldAndTheNextSaveStoresIt) {
    auto store = std::make_shared<BatchStoreStub>(old_);
    store->holdBatches = true;
    auto fs = Start(old_, store);
    while (store->Waiting() > 0) store->Finish(true);
    ASSERT_TRUE(WinStageTwo());
    store->Finish(false, "QuotaExceededError");
    ASSERT_TRUE(NoticeBoard::HasPending()) << "the player learns the save did not land";
    EXPECT_EQ(NoticeBoard::Take().Title, Local::GetUILocal(UIText::SaveWriteTitle));
    EXPECT_TRUE(eng::Log::Contains("QuotaExceededError"));
    EXPECT_FALSE(fs->Settled());
    const std::string stageFile = UserData::DirPath() + UserData::stageRecordFile;
    // Read from the store itself, since the page may already hold the new data in memory.
    EXPECT_EQ(store->Applied().at(stageFile).data, old_.at(stageFile).data);

    // The same page saves again: the refused batch goes with it.
    ASSERT_TRUE(GameManager::Instance().HealPlayer(0));
    while (store->Waiting() > 0) store->Finish(true);
    // Healing by zero serves only to trigger another save, so the new stage and item records below
    // must come from the refused win.
    EXPECT_TRUE(fs->Settled());
    const Records after = FreshRead(store->Applied());
    EXPECT_NE(after.at("stages"), oldRecords_.at("stages"));
    EXPECT_NE(after.at("items"), oldRecords_.at("items"));
}
