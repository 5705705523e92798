// The folder walk and the scan: name filter, lock flags, links, unreadable and deep folders, cancel,
// progress and paths.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>

#include "catalogue/CRecordingCatalog.h"
#include "catalogue/FileAttributes.h"
#include "catalogue/NameFilter.h"
#include "tests/core/TestFiles.h"

using namespace testfiles;

namespace {

// Recording content that the scan accepts: the default fixture here and the meta-track kind below;
// the lock-flag tests show the two kinds take their flags differently.
std::vector<uint8_t> AtomKind() { return Build(fixture::MovDesc{}); }
std::vector<uint8_t> MetaKind() {
    fixture::MovDesc d;
    d.kind = fixture::Kind::MetaTrack;
    return Build(d);
}

// The filter is checked on the name alone; the rows pin its edges, such as a trailing space, a
// ".bak" after the extension, a bare extension and an empty name.
TEST(NameFilterRules, Table) {
    struct Case {
        const char* name;
        bool passes;
    };
    const Case cases[] = {
        {"FILE0001.MOV", true},
        {"file0001.mov", true},
        {"FILE0002.avi", true},
        {"FILE0002.AVI", true},
        {"AB_-0001.MOV", true},
        {"a1b20001.xyz", true},
        // Any name ending in .mov or .mp4, whatever its case, passes: every camera's video is listed.
        {"ab.MOV", true},
        {"ab.mp4", true},
        {"20240102_153012_NF.MP4", true},
        {".mp4", false},
        {"MOVI0001.MOV.bak", false},
        {"FILE0001.mov2", false},
        {"FILE0001_long.MOV", true},
        {"20240102_153012_NF.mp4", true},
        {"20240102_153012_ER.MP4", true},
        {"20240102_153012_NF.gps", false},
        {"20240102_153012_NF.3gf", false},
        {"FILE0001_long.mov", true},
        {"FILE0001_long.mkv", false},
        {"FILE0001", false},
        {"FILE001.MOV", true},
        {"FIL.0001.MOV", true},
        {"FILE000A.MOV", true},
        {"FI E0001.MOV", true},
        {"FILE001.MO", false},
        {"FIL.0001.MKV", false},
        {"FILE000A.AVI", false},
        {"", false},
        {"FILE0001.M", false},
        {"FILE0001.MOV ", false},
        {"\xc3\xa9"
         "ILE0001.MOV",
         true},
        {"\xc3\xa9"
         "ILE0001.MKV",
         false},
        // Twelve characters in UTF-8 (one two-byte character in the extension): any extension passes.
        {"FILE0001.M\xc3\xa9V", true},
    };
    for (const Case& c : cases) EXPECT_EQ(PassesNameFilter(c.name), c.passes) << c.name;
}

// scanned counts all nine files found, whatever their names or content, but only four become
// entries: the RIFF file, the three-byte file and the names the filter rejects are left out. The
// expected names are in byte order, upper case before lower.
TEST(ScanFolder, NameFilterAndReaderDecideWhatIsListed) {
    ScratchDir dir;
    const auto good = AtomKind();
    dir.Write("FILE0001.MOV", good);
    dir.Write("file0001.mov", good);       // 8.3 name, any case
    dir.Write("FILE0002.avi", good);       // examined by the reader, which accepts this content
    dir.Write("FILE0003.AVI", good);       // never examined
    dir.Write("ab.MOV", good);             // not the camera's pattern, but a MOV name: any video is listed
    dir.Write("ab.mkv", good);             // neither
    dir.Write("MOVI0001.MOV.bak", good);   // wrong ending
    dir.Write("FILE0004.MOV", {1, 2, 3});  // not a recording
    // The start of a RIFF AVI file: "RIFF", size, "AVI ", then a "LIST" chunk.
    std::vector<uint8_t> avi = {'R', 'I', 'F', 'F', 0xF8, 0,   0,    0, 'A', 'V',
                                'I', ' ', 'L', 'I', 'S',  'T', 0xEC, 0, 0,   0};
    // Pads the header with zeros to 256 bytes.
    avi.resize(256, 0);
    dir.Write("FILE0005.avi", avi);
    const ScanOutcome out = ScanFolder(dir.Path());
    EXPECT_TRUE(out.sourceExists);
    EXPECT_FALSE(out.stopped);
    EXPECT_EQ(out.scanned, 9);
    EXPECT_EQ(ScannedNames(out),
              (std::vector<std::string>{"FILE0001.MOV", "FILE0002.avi", "ab.MOV", "file0001.mov"}));
}

TEST(ScanFolder, PathsAreJoinedWithSlashes) {
    ScratchDir dir;
    dir.Write("DCIM/100CAM/FILE0001.MOV", AtomKind());
    dir.Write("FILE0002.MOV", AtomKind());
    // With or without a trailing slash on the opened folder, rootFolder ends in exactly one slash
    // and subFolder is empty or ends in a slash, so Path() is their plain concatenation with the
    // name.
    for (const std::string& root : {dir.Path(), dir.Path() + "/"}) {
        const ScanOutcome out = ScanFolder(root);
        ASSERT_EQ(out.entries.size(), 2u);
        for (const auto& e : out.entries) {
            EXPECT_EQ(e.rootFolder, dir.Path() + "/");
            if (e.fileName == "FILE0001.MOV") {
                EXPECT_EQ(e.subFolder, "DCIM/100CAM/");
                EXPECT_EQ(e.Path(), dir.Path() + "/DCIM/100CAM/FILE0001.MOV");
            } else {
                EXPECT_EQ(e.subFolder, "");
                EXPECT_EQ(e.Path(), dir.Path() + "/FILE0002.MOV");
            }
            EXPECT_TRUE(std::filesystem::exists(e.Path()));
        }
    }
}

TEST(ScanFolder, HiddenEntriesAndLinksToFoldersAreNotVisited) {
    ScratchDir dir;
    dir.Write(".hidden/FILE0001.MOV", AtomKind());
    dir.Write(".FILE0002.MOV", AtomKind());
    dir.Write("real/FILE0003.MOV", AtomKind());
    // Entering "loop" would walk the root again without end, and entering "again" would list
    // FILE0003.MOV twice; FILE0004.MOV is a link to a file and is listed under its own name.
    ASSERT_EQ(symlink(dir.Path().c_str(), dir.File("loop").c_str()), 0);  // a link to the root itself
    ASSERT_EQ(symlink(dir.File("real").c_str(), dir.File("again").c_str()), 0);
    ASSERT_EQ(symlink(dir.File("real/FILE0003.MOV").c_str(), dir.File("FILE0004.MOV").c_str()), 0);
    const ScanOutcome out = ScanFolder(dir.Path());
    // A link to a file is a file like any other.
    EXPECT_EQ(ScannedNames(out), (std::vector<std::string>{"FILE0004.MOV", "real/FILE0003.MOV"}));
}

// A named pipe or a device among the recordings is not opened for a blocking read.
TEST(ScanFolder, PipesAndDevicesDoNotHang) {
    ScratchDir dir;
    dir.Write("FILE0001.MOV", AtomKind());
    // Opening a FIFO for reading waits for a writer, and /dev/zero never reaches its end; both
    // count as scanned (3) but neither is listed.
    ASSERT_EQ(mkfifo(dir.File("FILE0002.MOV").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", dir.File("FILE0003.MOV").c_str()), 0);
    const ScanOutcome out = ScanFolder(dir.Path());
    EXPECT_EQ(out.scanned, 3);
    EXPECT_EQ(ScannedNames(out), (std::vector<std::string>{"FILE0001.MOV"}));
}

// A listing made up in the test: folder path -> items, or missing to fail the listing.
class FakeSource : public FolderSource {
public:
    // Records every folder asked for in listed, so tests can see which folders were entered. In
    // deep mode any path under 100000 characters lists a subfolder "d" and a file "f", an endless
    // tree that only the walk's depth limit stops. Otherwise a folder absent from tree fails to
    // list.
    bool List(const std::string& folder, std::vector<FolderItem>& items) const override {
        listed.push_back(folder);
        if (deep && folder.size() < 100000) {  // every folder holds a file and a subfolder
            items = {{"d", true, false, false}, {"f", false, false, false}};
            return true;
        }
        const auto it = tree.find(folder);
        if (it == tree.end()) return false;
        items = it->second;
        return true;
    }
    std::map<std::string, std::vector<FolderItem>> tree;
    bool deep = false;
    // Mutable because List is const and still has to record.
    mutable std::vector<std::string> listed;
};

struct Visit {
    std::vector<std::string> seen;  // "sub/name" with a trailing "/" for folders
    WalkCallback Callback() {
        // Records each visit as subfolder plus name, with "/" after folders, and returns true so
        // the walk goes on.
        return [this](const std::string&, const std::string& sub, const std::string& name, bool isDir) {
            seen.push_back(sub + name + (isDir ? "/" : ""));
            return true;
        };
    }
};

TEST(WalkFolder, UnlistableFoldersAreSkippedAndTheWalkGoesOn) {
    ScratchDir dir;
    const std::string root = dir.Path() + "/";
    FakeSource source;
    // "bad" has no listing in tree; the expected walk still reports it as a folder and then goes
    // on to "c", reporting a folder before its contents and items in listing order. In "c", the
    // item flagged as a link and the one with the last flag set are not reported, nor are "." and
    // "..".
    source.tree[root] = {{"a", true, false, false},
                         {"bad", true, false, false},
                         {"c", true, false, false},
                         {"z.MOV", false, false, false}};
    source.tree[root + "a/"] = {{"x.MOV", false, false, false}};
    source.tree[root + "c/"] = {{"y.MOV", false, false, false},
                                {"link", true, true, false},
                                {"hid", false, false, true},
                                {".", true, false, false},
                                {"..", true, false, false}};
    Visit v;
    EXPECT_EQ(WalkFolder(dir.Path(), v.Callback(), source), WalkResult::Done);
    EXPECT_EQ(v.seen, (std::vector<std::string>{"a/", "a/x.MOV", "bad/", "c/", "c/y.MOV", "z.MOV"}));
    EXPECT_EQ(std::count(source.listed.begin(), source.listed.end(), root + "c/link/"), 0);
}

// The scan takes its listings from the source it is given; files are still read from their paths.
TEST(ScanFolder, UsesTheGivenFolderSource) {
    // scanned is 2: FILE0001 and FILE0009 from the listing. FILE0003 on disk is not counted,
    // FILE0009 yields no entry because it cannot be read, and "shut" has no listing, so only the
    // root and "shut" are asked for.
    ScratchDir dir;
    dir.Write("FILE0001.MOV", AtomKind());
    dir.Write("shut/FILE0002.MOV", AtomKind());
    dir.Write("FILE0003.MOV", AtomKind());  // present on disk, absent from the listing
    const std::string root = dir.Path() + "/";
    FakeSource source;
    source.tree[root] = {{"FILE0001.MOV", false, false, false},
                         {"shut", true, false, false},
                         {"FILE0009.MOV", false, false, false}};  // listed but gone
    ScanHooks hooks;
    hooks.source = &source;
    const ScanOutcome out = ScanFolder(dir.Path(), hooks);
    EXPECT_TRUE(out.sourceExists);
    EXPECT_EQ(out.scanned, 2);
    EXPECT_EQ(ScannedNames(out), (std::vector<std::string>{"FILE0001.MOV"}));
    EXPECT_EQ(source.listed, (std::vector<std::string>{root, root + "shut/"}));
}

TEST(WalkFolder, RootThatCannotBeListedIsAnEmptyWalk) {
    ScratchDir dir;
    FakeSource source;
    Visit v;
    // The source has no listing for the root, yet the walk is Done with nothing seen; a root
    // missing on disk gives MissingSource, as does an empty path.
    EXPECT_EQ(WalkFolder(dir.Path(), v.Callback(), source), WalkResult::Done);
    EXPECT_TRUE(v.seen.empty());
    EXPECT_EQ(WalkFolder(dir.File("missing"), v.Callback(), source), WalkResult::MissingSource);
    EXPECT_EQ(WalkFolder(dir.File(""), v.Callback(), source), WalkResult::Done);
    EXPECT_EQ(WalkFolder("", v.Callback(), source), WalkResult::MissingSource);
}

// Folders are entered down to kMaxWalkDepth levels below the root; deeper ones are not entered.
TEST(WalkFolder, NestingDeeperThanTheLimit) {
    ScratchDir dir;
    FakeSource source;
    source.deep = true;
    Visit v;
    EXPECT_EQ(WalkFolder(dir.Path(), v.Callback(), source), WalkResult::Done);
    // Each entered level reports "f" and "d/". With kMaxWalkDepth + 1 listings (the root and the
    // levels below it) the deepest file has kMaxWalkDepth slashes, and the total is 2 *
    // kMaxWalkDepth + 1: the "d" past the limit is neither entered nor reported.
    int deepestFile = -1;
    for (const std::string& s : v.seen) {
        if (s.back() == '/') continue;
        deepestFile = std::max(deepestFile, int(std::count(s.begin(), s.end(), '/')));
    }
    EXPECT_EQ(deepestFile, kMaxWalkDepth);
    EXPECT_EQ(source.listed.size(), size_t(kMaxWalkDepth + 1));
    EXPECT_EQ(v.seen.size(), size_t(2 * kMaxWalkDepth + 1));
}

TEST(ScanFolder, RealTreeDeeperThanTheLimit) {
    ScratchDir dir;
    std::string sub;
    // One file per level from 0 to kMaxWalkDepth + 5, each under one more "d/"; only the
    // kMaxWalkDepth + 1 files within the limit are scanned.
    for (int level = 0; level <= kMaxWalkDepth + 5; ++level) {
        dir.Write(sub + "FILE" + std::to_string(1000 + level) + ".MOV", AtomKind());
        sub += "d/";
    }
    const ScanOutcome out = ScanFolder(dir.Path());
    EXPECT_EQ(out.scanned, kMaxWalkDepth + 1);
    EXPECT_EQ(out.entries.size(), size_t(kMaxWalkDepth + 1));
}

TEST(ScanFolder, ProgressCountsEveryFileBeforeIt) {
    ScratchDir dir;
    dir.Write("FILE0001.MOV", AtomKind());
    dir.Write("junk.txt", {1});
    dir.Write("sub/FILE0002.MOV", {1});
    dir.Write("sub/deeper/FILE0003.MOV", MetaKind());
    std::vector<int> progress;
    ScanHooks hooks;
    // Progress reports the count handled before each file: 0, 1, 2, 3 for four files. junk.txt
    // counts, and the one-byte sub/FILE0002.MOV counts too though it yields no entry.
    hooks.progress = [&](int handled) { progress.push_back(handled); };
    const ScanOutcome out = ScanFolder(dir.Path(), hooks);
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(out.scanned, 4);
    EXPECT_EQ(out.entries.size(), 2u);
}

TEST(ScanFolder, CancelStopsTheWalk) {
    ScratchDir dir;
    for (int i = 0; i < 6; ++i) dir.Write("FILE000" + std::to_string(i) + ".MOV", AtomKind());
    std::atomic<bool> cancel{false};
    ScanHooks hooks;
    hooks.cancel = &cancel;
    // The flag is raised before the second file, yet two files are scanned and listed: that file
    // still completes and the walk stops before the third.
    hooks.progress = [&](int handled) {
        if (handled == 1) cancel = true;
    };
    const ScanOutcome out = ScanFolder(dir.Path(), hooks);
    EXPECT_TRUE(out.stopped);
    EXPECT_TRUE(out.sourceExists);
    EXPECT_EQ(out.scanned, 2);
    EXPECT_EQ(out.entries.size(), 2u);
    cancel = true;
    // With the flag already set, the scan stops before its first file.
    EXPECT_EQ(ScanFolder(dir.Path(), hooks).scanned, 0);
}

TEST(CatalogueLoad, ScansSortsAndGroups) {
    // Zone set to UTC so the idit texts read as UTC times.
    const TimeZone zone("UTC0");
    ScratchDir dir;
    // FILE0000 gets the latest time, so the sorted order is FILE0001, FILE0002, FILE0000, and
    // entry 2's path points at FILE0000.
    const char* texts[] = {"2014-07-30 10:02:05", "2014-07-30 10:00:00", "2014-07-30 10:01:00"};
    for (int i = 0; i < 3; ++i) {
        fixture::MovDesc d;
        d.idit = texts[i];
        dir.Write("DCIM/FILE000" + std::to_string(i) + ".MOV", Build(d));
    }
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    EXPECT_EQ(catalog.ScanCounter(), 3);
    ASSERT_EQ(catalog.Entries().size(), 3u);
    EXPECT_EQ(catalog.Entries()[0].fileName, "FILE0001.MOV");
    EXPECT_EQ(catalog.Entries()[0].info.startTime, UtcSeconds(2014, 7, 30, 10, 0, 0));
    EXPECT_EQ(catalog.Groups().size(), 2u);
    EXPECT_EQ(catalog.Rows().size(), 3u);
    EXPECT_EQ(catalog.GetEntryPath(2), dir.Path() + "/DCIM/FILE0000.MOV");
    // An empty folder is not an error.
    ScratchDir empty;
    EXPECT_TRUE(catalog.Load(empty.Path()));
    EXPECT_TRUE(catalog.IsEmpty());
    EXPECT_TRUE(catalog.Rows().empty());
}

// FAT attributes through the seam: the attribute byte per file name.
class FakeFat : public fileattr::FatIoctl {
public:
    bool OnFatVolume(const std::string&) const override { return true; }
    bool Get(int fd, uint32_t& attributes) const override {
        char link[4096];
        const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link - 1);
        if (n <= 0) return false;
        const std::string path(link, size_t(n));
        const std::string name = path.substr(path.rfind('/') + 1);
        const auto it = byName.find(name);
        if (it == byName.end()) return failOthers ? false : (attributes = fileattr::kArchive, true);
        attributes = it->second;
        return true;
    }
    bool Set(int, uint32_t) const override { return false; }
    std::map<std::string, uint32_t> byName;
    bool failOthers = false;
};

struct InstalledFat {
    // Installs the fake for the guard's lifetime and puts the previous one back on destruction,
    // also when an ASSERT leaves the test early, so later tests do not see the fake.
    explicit InstalledFat(const FakeFat& fat) : previous(fileattr::InstallFatIoctl(&fat)) {}
    ~InstalledFat() { fileattr::InstallFatIoctl(previous); }
    const fileattr::FatIoctl* previous;
};

TEST(LockFlags, FromFatAttributesAndNames) {
    using namespace fileattr;
    struct Case {
        const char* name;
        bool meta;
        uint32_t attributes;
        int lockFlags;
    };
    // For the default kind, read-only without archive gives both flags; with archive as well, an
    // EVGS name gives G-sensor and any other name manual; without read-only there are no flags.
    // The meta-track kind ignores the attributes: EVGS gives G-sensor, EVSW manual, other names
    // none.
    const Case cases[] = {
        {"EVGS0012.MOV", false, kReadOnly | kArchive, kLockGSensor},
        {"EVSW0012.MOV", false, kReadOnly | kArchive, kLockManual},
        {"FILE0012.MOV", false, kReadOnly | kArchive, kLockManual},
        {"FILE0013.MOV", false, kReadOnly, kLockGSensor | kLockManual},
        {"EVGS0013.MOV", false, kReadOnly, kLockGSensor | kLockManual},
        {"FILE0014.MOV", false, kArchive, 0},
        {"FILE0015.MOV", false, 0, 0},
        {"evgs0016.mov", false, kReadOnly | kArchive, kLockManual},  // the name test is case-sensitive
        // The meta-track kind takes its flags from the name alone.
        {"EVGS0020.MOV", true, kArchive, kLockGSensor},
        {"EVSW0021.MOV", true, kReadOnly, kLockManual},
        {"FILE0022.MOV", true, kReadOnly, 0},
        {"EVGS0023.MOV", true, kReadOnly | kArchive, kLockGSensor},
    };
    ScratchDir dir;
    FakeFat fat;
    for (const Case& c : cases) {
        dir.Write(c.name, c.meta ? MetaKind() : AtomKind());
        fat.byName[c.name] = c.attributes;
    }
    dir.Write("FILE0030.MOV", AtomKind());
    fat.byName["FILE0030.MOV"] = kHidden | kArchive;  // hidden on the card: not visited
    dir.Write("FILE0031.MOV", AtomKind());
    // With the system attribute this file is neither counted nor listed.
    fat.byName["FILE0031.MOV"] = kSystem | kArchive | kReadOnly;
    const InstalledFat installed(fat);
    const ScanOutcome out = ScanFolder(dir.Path());
    std::map<std::string, int> flags;
    for (const auto& e : out.entries) flags[e.fileName] = e.lockFlags;
    // The entry and scan counts both equal the table's size, so the hidden and system files are
    // absent.
    EXPECT_EQ(flags.size(), std::size(cases));
    for (const Case& c : cases) {
        ASSERT_TRUE(flags.count(c.name)) << c.name;
        EXPECT_EQ(flags[c.name], c.lockFlags) << c.name;
    }
    EXPECT_EQ(out.scanned, int(std::size(cases)));
}

// Off a FAT card: read-only is the owner's missing write permission, archive is always set.
TEST(LockFlags, FromPermissionsOffFat) {
    ScratchDir dir;
    const std::string locked = dir.Write("EVGS0001.MOV", AtomKind());
    const std::string plain = dir.Write("FILE0001.MOV", AtomKind());
    const std::string manual = dir.Write("FILE0002.MOV", AtomKind());
    // 0444 takes the owner's write permission away, so the file reads as read-only; its EVGS name
    // then gives the G-sensor flag.
    ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
    ASSERT_EQ(chmod(manual.c_str(), 0464), 0);  // group may write, the owner may not
    const ScanOutcome out = ScanFolder(dir.Path());
    std::map<std::string, int> flags;
    for (const auto& e : out.entries) flags[e.fileName] = e.lockFlags;
    EXPECT_EQ(flags["EVGS0001.MOV"], kLockGSensor);
    EXPECT_EQ(flags["FILE0001.MOV"], 0);
    EXPECT_EQ(flags["FILE0002.MOV"], kLockManual);
    // Off FAT, Get on a path returns read-only plus archive for a locked file, kInvalid for a
    // missing path and the directory bit for a folder.
    EXPECT_EQ(fileattr::Get(locked), fileattr::kReadOnly | fileattr::kArchive);
    EXPECT_EQ(fileattr::Get(dir.File("missing")), fileattr::kInvalid);
    EXPECT_EQ(fileattr::Get(dir.Path()) & fileattr::kDirectory, fileattr::kDirectory);
}

// Folders that cannot be listed are skipped, shown for real by an unprivileged user: as root,
// permission bits do not stop reading, so the scan runs in a child that drops to "nobody".
TEST(ScanFolder, UnreadableFolderIsSkipped) {
    ScratchDir dir;
    dir.Write("open/FILE0001.MOV", AtomKind());
    dir.Write("shut/FILE0002.MOV", AtomKind());
    dir.Write("zzz/FILE0003.MOV", AtomKind());
    // Mode 0 makes "shut" unlistable; 0755 lets the unprivileged child enter the root.
    ASSERT_EQ(chmod(dir.File("shut").c_str(), 0), 0);
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    // The child's results cannot reach the parent's test, so the child reports through its exit
    // status and leaves with _exit.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped before the user, since after setuid the process may no longer
        // change its group; exit status 3 marks a failed drop.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const ScanOutcome out = ScanFolder(dir.Path());
        const bool ok = out.sourceExists && !out.stopped && out.scanned == 2 && out.entries.size() == 2 &&
                        ScannedNames(out) == std::vector<std::string>{"open/FILE0001.MOV", "zzz/FILE0003.MOV"};
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The parent requires a normal exit with status 0, the child's sign that all its checks held.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
