/*
 * Checks that a folder's lock goes to one holder at a time, with separate lock objects in one
 * process playing the rival copies of the program. The fixture's temporary folder keeps the lock
 * files apart from real data.
 */
#include "engine/platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/EngineFixture.h"

using namespace eng;

class InstanceLockTest : public EngineFixture {};

TEST_F(InstanceLockTest, OneHolderPerFolderAndAStaleFileNeverBlocks) {
    auto folder = tmp_ / "data";
    // A lock file left by a copy that crashed: nobody holds it.
    std::filesystem::create_directories(folder);
    std::ofstream(InstanceLock::FileIn(folder)) << "12345\n";

    InstanceLock first, second, elsewhere;
    EXPECT_EQ(first.Acquire(folder), InstanceLock::Result::Taken);
    // The refused lock object stays usable: the same one acquires the folder after the release
    // below.
    EXPECT_EQ(second.Acquire(folder), InstanceLock::Result::HeldElsewhere);
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(elsewhere.Acquire(tmp_ / "other"), InstanceLock::Result::Taken) << "another folder is another lock";

    first.Release();
    EXPECT_EQ(second.Acquire(folder), InstanceLock::Result::Taken) << "free again once the holder lets go";
}

TEST_F(InstanceLockTest, AFolderThatCannotHoldTheFileFails) {
    // The path exists as a regular file, so no lock file can be created beneath it.
    std::ofstream(tmp_ / "plain") << "a file, not a folder";
    InstanceLock lock;
    EXPECT_EQ(lock.Acquire(tmp_ / "plain"), InstanceLock::Result::Failed);
    EXPECT_NE(lock.Error().find("cannot open"), std::string::npos) << lock.Error();
}
