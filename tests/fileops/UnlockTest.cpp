/*
 * Checks unlocking of marked groups. UnlockMarked clears the read-only attribute of each marked
 * recording, zeroes its lockFlags, leaves the group showing only the flags its entries still hold,
 * and refreshes the lists once. OnUnlockFiles adds a message of its own for an empty catalogue or
 * an empty marking, and none after a successful unlock.
 */
#include <gtest/gtest.h>

#include "catalogue/FileAttributes.h"
#include "tests/fileops/CardFixture.h"

using namespace cardtest;

TEST(Unlock, BothFlagsClearedAndTheIconsBlank) {
    Card card({{"", "A.MOV", 0, 60000, kLockGSensor | kLockManual}});
    FaultyFileSystem fs;
    const std::string path = card.PathOf(card.recordings[0]);
    fs.attributes[path] = fileattr::kReadOnly;
    card.host.chosen = {0};
    ASSERT_EQ(card.catalog.Groups().at(0).lockFlags, kLockGSensor | kLockManual);
    ASSERT_TRUE(card.Operations(&fs).UnlockMarked());
    EXPECT_EQ(fs.GetAttributes(path) & fileattr::kReadOnly, 0u);
    EXPECT_EQ(card.catalog.Entries()[0].lockFlags, 0);
    EXPECT_EQ(card.catalog.Groups()[0].lockFlags, 0);
    ASSERT_EQ(card.catalog.Groups().size(), 1u);
    EXPECT_EQ(card.host.listings, 1);
}

// A and B share group 0. Setting A's attributes fails, so A keeps kLockManual and the group keeps
// A's flag, while B's kLockGSensor is cleared.
TEST(Unlock, AFailedUnlockKeepsItsFlagAndTheGroupsIcon) {
    Card card({{"", "A.MOV", 0, 60000, kLockManual}, {"", "B.MOV", 60, 60000, kLockGSensor}});
    FaultyFileSystem fs;
    const std::string stuck = card.PathOf(card.recordings[0]);
    fs.attributes[stuck] = fileattr::kReadOnly;
    fs.failSetAttributes = {stuck};
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations(&fs).UnlockMarked());
    EXPECT_EQ(card.catalog.Entries()[0].lockFlags, kLockManual);
    EXPECT_EQ(card.catalog.Entries()[1].lockFlags, 0);
    EXPECT_EQ(card.catalog.Groups()[0].lockFlags, kLockManual);
    EXPECT_EQ(card.host.listings, 1);
}

// With the real file system the write permission comes back, and a successful unlock shows no
// message.
TEST(Unlock, OnARealFileTheWritePermissionComesBack) {
    Card card({{"", "A.MOV", 0, 60000, kLockManual}});
    const std::string path = card.PathOf(card.recordings[0]);
    ASSERT_TRUE(fileattr::SetReadOnly(path, true));
    card.host.chosen = {0};
    card.Operations().OnUnlockFiles();
    EXPECT_EQ(fileattr::Get(path) & fileattr::kReadOnly, 0u);
    EXPECT_TRUE(card.host.calls.empty());
}

TEST(Unlock, OnlyMarkedGroupsAndTheirMessages) {
    Card card({{"", "A.MOV", 0, 60000, kLockManual}, {"", "B.MOV", kHour, 60000, kLockManual}});
    FaultyFileSystem fs;
    card.host.chosen = {1};
    card.Operations(&fs).OnUnlockFiles();
    EXPECT_EQ(card.catalog.Entries()[0].lockFlags, kLockManual);
    EXPECT_EQ(card.catalog.Entries()[1].lockFlags, 0);

    // An empty marking and an empty catalogue each give one distinct message and nothing else.
    card.host.chosen.clear();
    card.Operations(&fs).OnUnlockFiles();
    EXPECT_EQ(card.host.calls, std::vector<std::string>{"msg 135/144"});

    Card empty({});
    empty.Operations(&fs).OnUnlockFiles();
    EXPECT_EQ(empty.host.calls, std::vector<std::string>{"msg 136/145"});
}
