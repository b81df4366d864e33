// The browser's platform glue where there is no browser (node): the store did
// not open, so the saves are unavailable, never empty, and no guard is taken.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/InstanceLock.h"

TEST(WebPlatformNodeTest, WithoutIndexedDbTheSavesAreUnavailableRatherThanMissing) {
    std::string text;
    auto fs = eng::FileSystem::Real();
    EXPECT_EQ(fs->Read("/home/web_user/.local/share/liuyan/Processes/main1.mm", text).error, EIO);
    EXPECT_EQ(fs->Write("/x", "y", true).error, EIO);
    EXPECT_EQ(fs->CreateFolder("/home").error, EIO);
}

TEST(WebPlatformNodeTest, WithoutWebLocksTheGuardFailsAndSaysWhy) {
    eng::InstanceLock lock;
    EXPECT_EQ(lock.Acquire("/data"), eng::InstanceLock::Result::Failed);
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(lock.Error(), "this browser has no Web Locks");
}
