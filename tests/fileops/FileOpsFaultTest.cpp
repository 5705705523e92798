// Copies under faults of the file system: the disk filling up, a destination that cannot be made, a
// source that vanishes. Each time the user is told which recording failed, the recordings on the card
// stay whole, nothing stands under the recording's name at the destination and no temporary is left.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>

#include "tests/fileops/CardFixture.h"

using namespace cardtest;

namespace {

namespace fs = std::filesystem;

constexpr size_t kBig = 200 * 1024;  // more than the room the faults below leave

std::vector<Recording> ThreeInOneGroup() {
    std::vector<Recording> r;
    for (int i = 0; i < 3; ++i)
        r.push_back({"DCIM/100MEDIA/", "FILE000" + std::to_string(i) + ".MOV", 1000 + i * 60, 60000});
    return r;
}

std::string BigContents() {
    std::string s(kBig, '\0');
    for (size_t i = 0; i < s.size(); ++i) s[i] = char(i * 7 + i / 251);
    return s;
}

// The real calls, with a limit on the size of any file written during a copy: the write that crosses
// it fails as on a full disk.
class LimitedWrites : public fileops::FileSystemCalls {
public:
    bool CopyFile(const std::string& source, const std::string& destination) const override {
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit limited = old;
        limited.rlim_cur = 64 * 1024;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limited);
        const bool ok = FileSystemCalls::CopyFile(source, destination);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        return ok;
    }
};

class NoNewFolders : public fileops::FileSystemCalls {
public:
    bool MakeDirectory(const std::string&) const override { return false; }
};

// Cuts the source to half before its first read, as when a file on a failing card loses its end.
class SourceShrinks : public fileops::FileSystemCalls {
public:
    bool CopyFile(const std::string& source, const std::string& destination) const override {
        m_cut = source == shrinking ? source : std::string();
        return FileSystemCalls::CopyFile(source, destination);
    }
    std::string shrinking;

protected:
    ssize_t ReadSource(int fd, void* buffer, size_t size) const override {
        if (!m_cut.empty()) {
            ::truncate(m_cut.c_str(), off_t(kBig / 2));
            m_cut.clear();
        }
        return FileSystemCalls::ReadSource(fd, buffer, size);
    }

private:
    mutable std::string m_cut;
};

// Removes the source when its copy begins, as when the card is pulled out.
class SourceVanishes : public fileops::FileSystemCalls {
public:
    bool CopyFile(const std::string& source, const std::string& destination) const override {
        if (source == vanishing) ::unlink(source.c_str());
        return FileSystemCalls::CopyFile(source, destination);
    }
    std::string vanishing;
};

struct Fault {
    const char* name;
    // Prepares the fault for the card and destination; returns the calls to copy with (null: real ones).
    std::function<const fileops::FileSystemCalls*(Card&, const std::string& target)> arrange;
    std::vector<size_t> failing;  // recordings whose copy must fail
    bool sourceRemoved = false;   // the failing recordings' sources are gone by design
    bool sourceCut = false;       // the failing recordings' sources lose their end by design
};

LimitedWrites g_limited;
NoNewFolders g_noFolders;
SourceVanishes g_vanishes;
SourceShrinks g_shrinks;

const Fault kFaults[] = {
    {"DiskFullHalfWay",
     [](Card& card, const std::string&) {
         WriteAll(card.PathOf(card.recordings[1]), BigContents());
         return &g_limited;
     },
     {1}},
    {"FolderCannotBeCreated", [](Card&, const std::string&) { return &g_noFolders; }, {0, 1, 2}},
    {"RegularFileWhereTheFolderGoes",
     [](Card&, const std::string& target) {
         WriteAll(target + "/DCIM", "not a folder");
         return nullptr;
     },
     {0, 1, 2}},
    {"FolderUnderTheRecordingsName",
     [](Card&, const std::string& target) {
         fs::create_directories(target + "/DCIM/100MEDIA/FILE0002.MOV");
         return nullptr;
     },
     {2}},
    {"SourceRemovedAfterListing",
     [](Card& card, const std::string&) {
         ::unlink(card.PathOf(card.recordings[0]).c_str());
         return nullptr;
     },
     {0},
     true},
    {"SourceRemovedAsItsCopyBegins",
     [](Card& card, const std::string&) {
         g_vanishes.vanishing = card.PathOf(card.recordings[2]);
         return &g_vanishes;
     },
     {2},
     true},
    {"SourceShrinksWhileCopied",
     [](Card& card, const std::string&) {
         WriteAll(card.PathOf(card.recordings[0]), BigContents());
         g_shrinks.shrinking = card.PathOf(card.recordings[0]);
         return &g_shrinks;
     },
     {0},
     false,
     true},
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class CopyUnderFault : public ::testing::TestWithParam<Fault> {};

TEST_P(CopyUnderFault, TellsTheUserKeepsTheSourceAndLeavesNoPartialCopy) {
    const Fault& fault = GetParam();
    Card card(ThreeInOneGroup());
    ScratchDir elsewhere;
    const fileops::FileSystemCalls* calls = fault.arrange(card, elsewhere.Path());
    std::vector<std::string> before;
    for (const Recording& r : card.recordings) before.push_back(ReadAll(card.PathOf(r)));
    const fs::file_type typeAtTarget =
        fs::symlink_status(elsewhere.Path() + "/DCIM/100MEDIA/FILE0002.MOV").type();

    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations(calls).CopyMarked(elsewhere.Path()));

    // One box for the first failure: a question to go on while recordings are left, else the report.
    std::vector<fileops::UserMessage> failures;
    for (const fileops::UserMessage& m : card.host.messages)
        if (m.textId != fileops::kTextAlreadyExists) failures.push_back(m);
    ASSERT_EQ(failures.size(), 1u);
    const fileops::UserMessage& told = failures[0];
    EXPECT_EQ(told.argument, card.PathOf(card.recordings[fault.failing.front()]));
    EXPECT_EQ(Describe(told), fault.failing.front() + 1 == card.recordings.size() ? "msg 147/131 warning"
                                                                                : "msg 300/131 okcancel warning");
    EXPECT_EQ(card.host.progress.back(), 100);

    for (size_t i = 0; i < card.recordings.size(); ++i) {
        const std::string source = card.PathOf(card.recordings[i]);
        const std::string copy = elsewhere.Path() + "/DCIM/100MEDIA/" + card.recordings[i].fileName;
        const bool fails = std::find(fault.failing.begin(), fault.failing.end(), i) != fault.failing.end();
        if (fails && fault.sourceRemoved) {
            EXPECT_FALSE(FileExists(source)) << i;
        } else if (fails && fault.sourceCut) {
            EXPECT_EQ(ReadAll(source), before[i].substr(0, kBig / 2)) << i;
        } else {
            EXPECT_EQ(ReadAll(source), before[i]) << "source " << i;
        }
        if (!fails) {
            EXPECT_EQ(ReadAll(copy), before[i]) << "copy " << i;
        } else if (i == 2 && typeAtTarget == fs::file_type::directory) {
            EXPECT_TRUE(fs::is_directory(copy));  // left as it was
        } else {
            EXPECT_FALSE(fs::is_regular_file(copy)) << "partial copy under the name of " << i;
        }
    }
    EXPECT_EQ(HiddenNames(elsewhere.Path()), std::vector<std::string>{});
    if (fs::is_regular_file(elsewhere.Path() + "/DCIM")) {
        EXPECT_EQ(ReadAll(elsewhere.Path() + "/DCIM"), "not a folder");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, CopyUnderFault, ::testing::ValuesIn(kFaults),
                         [](const auto& test) { return std::string(test.param.name); });

// A real small file system that fills up: the failed copy's space comes back, so the next one fits.
TEST(CopyOnFullDisk, SmallTmpfsFillsUpOnTheBigRecordingOnly) {
    ScratchDir mountPoint;
    if (::mount("tmpfs", mountPoint.Path().c_str(), "tmpfs", 0, "size=128k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{mountPoint.Path()};

    std::vector<Recording> list = ThreeInOneGroup();
    Card card(list);
    WriteAll(card.PathOf(card.recordings[0]), BigContents());
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations().CopyMarked(mountPoint.Path()));

    ASSERT_EQ(card.host.messages.size(), 1u);
    EXPECT_EQ(Describe(card.host.messages[0]), "msg 300/131 okcancel warning");
    EXPECT_EQ(card.host.messages[0].argument, card.PathOf(card.recordings[0]));
    const std::string folder = mountPoint.Path() + "/DCIM/100MEDIA/";
    EXPECT_FALSE(FileExists(folder + "FILE0000.MOV"));
    EXPECT_EQ(ReadAll(card.PathOf(card.recordings[0])), BigContents());
    EXPECT_EQ(ReadAll(folder + "FILE0001.MOV"), Card::Contents(1));
    EXPECT_EQ(ReadAll(folder + "FILE0002.MOV"), Card::Contents(2));
    EXPECT_TRUE(HiddenNames(mountPoint.Path()).empty());
}

// A disk too small for any of them: one question, whatever the answer; stopping copies nothing more.
TEST(CopyOnFullDisk, EveryRecordingTooBigAsksOnce) {
    for (const fileops::Answer answer : {fileops::Answer::Ok, fileops::Answer::Cancel}) {
        SCOPED_TRACE(answer == fileops::Answer::Ok ? "go on" : "stop");
        ScratchDir mountPoint;
        if (::mount("tmpfs", mountPoint.Path().c_str(), "tmpfs", 0, "size=128k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here";
        struct Unmount {
            std::string path;
            ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
        } unmount{mountPoint.Path()};

        Card card(ThreeInOneGroup());
        for (const Recording& r : card.recordings) WriteAll(card.PathOf(r), BigContents());
        card.host.answers = {answer};
        card.host.chosen = {0};
        ASSERT_TRUE(card.Operations().CopyMarked(mountPoint.Path()));

        ASSERT_EQ(card.host.messages.size(), 1u);
        EXPECT_EQ(Describe(card.host.messages[0]), "msg 300/131 okcancel warning");
        EXPECT_EQ(card.host.progress, answer == fileops::Answer::Ok ? (std::vector<int>{0, 33, 66, 100})
                                                                     : std::vector<int>{0});
        EXPECT_EQ(card.host.calls.back(), "board off");
        for (const Recording& r : card.recordings) {
            EXPECT_FALSE(FileExists(mountPoint.Path() + "/DCIM/100MEDIA/" + r.fileName)) << r.fileName;
            EXPECT_EQ(ReadAll(card.PathOf(r)), BigContents());
        }
        EXPECT_TRUE(HiddenNames(mountPoint.Path()).empty());
    }
}

}  // namespace
