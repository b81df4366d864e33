/*
 * Runs StoreFileSystem on top of a stub batch store. Changes show at once through the file system,
 * gather until SyncFolder and then leave as one batch. Tests that set holdBatches play the store's
 * side themselves: a batch stays in flight until Finish settles it as stored or failed. A second
 * file system built from what the stub has applied shows what was really stored, as after a
 * restart.
 */
#include "engine/platform/StoreFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/BatchStoreStub.h"

namespace {

using eng::StoreFileSystem;

// Starts from the applied contents alone, so the new file system knows nothing of changes that
// another one still holds or has in flight.
std::shared_ptr<StoreFileSystem> Fresh(const std::shared_ptr<BatchStoreStub>& store) {
    return std::make_shared<StoreFileSystem>(store->Applied(), store);
}

}  // namespace

TEST(StoreFileSystemTest, FilesAndFoldersBehaveAsOnTheDisk) {
    auto store = std::make_shared<BatchStoreStub>();
    auto fs = Fresh(store);
    std::string text;
    EXPECT_EQ(fs->Write("/a/b/f", "x", true).error, ENOENT) << "no folder, no file";
    ASSERT_TRUE(fs->CreateFolder("/a/b").Ok());
    ASSERT_TRUE(fs->CreateFolder("/a/b").Ok()) << "an existing folder is fine";
    ASSERT_TRUE(fs->Write("/a/b/f", "one", true).Ok());
    ASSERT_TRUE(fs->Write("/a/b/g", "two", true).Ok());
    EXPECT_TRUE(fs->Read("/a/b/nothing", text).Missing());
    EXPECT_EQ(fs->Read("/a/b", text).error, EISDIR);
    // Link refuses a taken name, while Rename further down replaces it.
    EXPECT_EQ(fs->Link("/a/b/f", "/a/b/g").error, EEXIST);
    // The link has to come before the rename: made afterwards, f.bak would name the content "two"
    // and the old text would be lost.
    ASSERT_TRUE(fs->Link("/a/b/f", "/a/b/f.bak").Ok());
    ASSERT_TRUE(fs->Rename("/a/b/g", "/a/b/f").Ok()) << "replaces the target";
    ASSERT_TRUE(fs->Read("/a/b/f", text).Ok());
    EXPECT_EQ(text, "two");
    ASSERT_TRUE(fs->Read("/a/b/f.bak", text).Ok());
    EXPECT_EQ(text, "one") << "a second name keeps the old content";
    EXPECT_TRUE(fs->Status("/a/b/g").Missing());
    EXPECT_TRUE(fs->Remove("/a/b/g").Missing());
    EXPECT_EQ(fs->Remove("/a/b").error, EISDIR);
    // A path cannot go through a file: f exists, so the error is ENOTDIR and not ENOENT.
    EXPECT_EQ(fs->CreateFolder("/a/b/f/c").error, ENOTDIR);
    ASSERT_TRUE(fs->CreateFolder("/a/b/sub").Ok());
    // This file lies one level below the listed folder; a listing that only matched the path's
    // beginning would show it too.
    ASSERT_TRUE(fs->Write("/a/b/sub/deep", "d", true).Ok());
    std::vector<std::string> names;
    ASSERT_TRUE(fs->List("/a/b", names).Ok());
    EXPECT_EQ(names, (std::vector<std::string>{"f", "f.bak", "sub"})) << "only the folder's own entries";
    EXPECT_TRUE(fs->List("/none", names).Missing());
}

TEST(StoreFileSystemTest, AFlushSendsOneBatchAndTheNextWaitsForItToBeStored) {
    auto store = std::make_shared<BatchStoreStub>();
    store->holdBatches = true;
    auto fs = Fresh(store);
    ASSERT_TRUE(fs->CreateFolder("/d").Ok());
    ASSERT_TRUE(fs->Write("/d/f.tmp", "new", true).Ok());
    ASSERT_TRUE(fs->Rename("/d/f.tmp", "/d/f").Ok());
    EXPECT_TRUE(store->batches.empty()) << "nothing leaves before a flush";
    EXPECT_FALSE(fs->Settled());
    ASSERT_TRUE(fs->SyncFolder("/d").Ok());
    ASSERT_EQ(store->batches.size(), 1u);
    // Only the last state of each path: the temporary file is gone.
    EXPECT_EQ(store->batches[0].size(), 3u);
    ASSERT_TRUE(fs->Write("/d/g", "later", true).Ok());
    // Ok here means the flush was accepted, not that it was stored: the first batch is still held,
    // so the change to /d/g has to wait.
    ASSERT_TRUE(fs->SyncFolder("/d").Ok());
    EXPECT_EQ(store->batches.size(), 1u) << "one batch in flight at a time";
    EXPECT_FALSE(fs->Settled());
    // Settling the first batch also sends the waiting one, with no further SyncFolder call, which
    // is why the count is 2 just below.
    store->Finish(true);
    EXPECT_EQ(store->Applied().at("/d/f").data, "new");
    ASSERT_EQ(store->batches.size(), 2u) << "the waiting flush goes once the first is stored";
    store->Finish(true);
    EXPECT_TRUE(fs->Settled());
    std::string text;
    ASSERT_TRUE(Fresh(store)->Read("/d/g", text).Ok());
    EXPECT_EQ(text, "later");
}

TEST(StoreFileSystemTest, AFailedBatchIsToldAndGoesAgainUnderTheNewerChanges) {
    auto store = std::make_shared<BatchStoreStub>();
    store->holdBatches = true;
    auto fs = Fresh(store);
    std::vector<std::string> told;
    // The handler is static and captures a local by reference, so it must be cleared before this
    // test returns.
    eng::FileSystem::SetLateFailureHandler([&](const std::string& what) { told.push_back(what); });
    ASSERT_TRUE(fs->CreateFolder("/d").Ok());
    ASSERT_TRUE(fs->Write("/d/a", "a1", true).Ok());
    ASSERT_TRUE(fs->Write("/d/b", "b1", true).Ok());
    ASSERT_TRUE(fs->SyncFolder("/d").Ok());
    // As on the disk, a taken name is never written through: it goes first.
    EXPECT_EQ(fs->Write("/d/b", "b2", true).error, EEXIST);
    // The batch in flight still carries "b1", so from here on /d/b has an older and a newer
    // version, and a failure must not bring the older one back.
    ASSERT_TRUE(eng::WriteFresh(*fs, "/d/b", "b2", true).Ok());
    store->Finish(false, "QuotaExceededError");
    EXPECT_EQ(told, std::vector<std::string>{"QuotaExceededError"});
    EXPECT_EQ(fs->LastError(), "QuotaExceededError");
    EXPECT_TRUE(store->Applied().empty());
    EXPECT_FALSE(fs->Settled());
    // Nothing has touched /d/a since the failed batch, yet this flush has to carry it again along
    // with the newer /d/b.
    ASSERT_TRUE(fs->SyncFolder("/d").Ok());
    store->Finish(true);
    auto applied = store->Applied();
    EXPECT_EQ(applied.at("/d/a").data, "a1");
    EXPECT_EQ(applied.at("/d/b").data, "b2") << "the newer content wins";
    EXPECT_TRUE(fs->Settled());
    EXPECT_TRUE(fs->LastError().empty());
    eng::FileSystem::SetLateFailureHandler(nullptr);
}

TEST(StoreFileSystemTest, AStoreThatCouldNotOpenFailsEveryOperationRatherThanLookEmpty) {
    // EIO keeps Missing() from being true, so a caller that takes a missing file for a first start
    // is not misled. Even SyncFolder fails, though there is nothing to send.
    auto fs = StoreFileSystem::Unavailable("no IndexedDB");
    std::string text;
    std::vector<std::string> names;
    EXPECT_EQ(fs->Read("/d/f", text).error, EIO);
    EXPECT_EQ(fs->Status("/d").error, EIO);
    EXPECT_EQ(fs->List("/d", names).error, EIO);
    EXPECT_EQ(fs->Write("/d/f", "x", true).error, EIO);
    EXPECT_EQ(fs->CreateFolder("/d").error, EIO);
    EXPECT_EQ(fs->SyncFolder("/d").error, EIO);
    EXPECT_EQ(fs->LastError(), "no IndexedDB");
}
