// The real lists showing the catalogue of a small card: rows, the highlight of the current recording
// and the groups chosen for the file commands.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "catalogue/CRecordingCatalog.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "controls/lists/CatalogueLists.h"
#include "tests/lists/ListTestSupport.h"
#include "tools/fixture/MovFixture.h"

namespace {

void WriteRecording(const std::string& path, const char* idit, uint16_t height) {
    fixture::MovDesc d;
    d.idit = idit;
    d.height = height;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    fixture::WriteMov(path, d);
}

TEST(ListsFromCatalogue, LoadFillsBothLists) {
    QTemporaryDir card;
    ASSERT_TRUE(card.isValid());
    const std::string root = card.path().toStdString();
    // Two recordings one after the other, then one an hour later in another folder.
    WriteRecording(root + "/DCIM/100MEDIA/FILE0001.MOV", "2014-07-30 18:05:09", 1080);
    WriteRecording(root + "/DCIM/100MEDIA/FILE0002.MOV", "2014-07-30 18:06:09", 1080);
    WriteRecording(root + "/DCIM/101MEDIA/FILE0003.MOV", "2014-07-30 19:30:00", 1088);

    MessageRecorder parent;
    auto* groups = new CTarvoGroupListCtrl(&parent);
    auto* files = new CTarvoFileListCtrl(&parent);
    const CatalogueLists lists{groups, files};
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(root));
    EXPECT_EQ(files->RowCount(), 0);  // the catalogue fills no list itself
    lists.ShowListing(catalog);

    ASSERT_EQ(groups->RowCount(), 2);
    ASSERT_EQ(files->RowCount(), 3);
    EXPECT_EQ(Cell(*groups, 0, 0), "G0");
    EXPECT_EQ(Cell(*groups, 0, 1), "1080P HD");
    EXPECT_EQ(Cell(*groups, 0, 2), "2014-07-30 18:05:09");
    EXPECT_EQ(Cell(*groups, 0, 3), " 120 s ");
    EXPECT_EQ(Cell(*groups, 1, 1), "1920x1088");

    struct Row {
        const char* id;
        const char* name;
        const char* start;
        const char* end;
        const char* folderTail;
    };
    const Row rows[] = {
        {"G0-0", "FILE0001.MOV", "18:05:09", "18:06:09", "/DCIM/100MEDIA/"},
        {"G0-1", "FILE0002.MOV", "18:06:09", "18:07:09", "/DCIM/100MEDIA/"},
        {"G1-0", "FILE0003.MOV", "19:30:00", "19:31:00", "/DCIM/101MEDIA/"},
    };
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(rows[r].id);
        EXPECT_EQ(Cell(*files, r, 0), rows[r].id);
        EXPECT_EQ(Cell(*files, r, 1), rows[r].name);
        EXPECT_EQ(Cell(*files, r, 2), rows[r].start);
        EXPECT_EQ(Cell(*files, r, 3), rows[r].end);
        EXPECT_TRUE(Cell(*files, r, 5).endsWith(rows[r].folderTail)) << Cell(*files, r, 5).toStdString();
    }

    // The current recording's highlight moves in both lists; nothing else marks a row.
    ASSERT_TRUE(catalog.SelectEntry(2));
    lists.ShowCurrent(catalog, true);
    EXPECT_TRUE(files->IsRowHighlighted(2));
    EXPECT_TRUE(groups->IsRowHighlighted(1));
    ASSERT_TRUE(catalog.SelectEntry(0));
    lists.ShowCurrent(catalog, true);
    EXPECT_FALSE(files->IsRowHighlighted(2));
    EXPECT_FALSE(groups->IsRowHighlighted(1));
    EXPECT_TRUE(files->IsRowHighlighted(0));
    EXPECT_TRUE(groups->IsRowHighlighted(0));
    for (int r : {1, 2}) EXPECT_FALSE(files->IsRowHighlighted(r)) << r;

    // A checked group and a selected one are the groups chosen; the catalogue marks them.
    EXPECT_TRUE(lists.ChosenGroups().empty());
    ASSERT_TRUE(groups->Model()->setData(groups->Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(lists.ChosenGroups(), std::vector<int>{1});
    EXPECT_TRUE(catalog.MarkGroups(lists.ChosenGroups()));
    EXPECT_EQ(catalog.Groups()[0].marked, 0);
    EXPECT_EQ(catalog.Groups()[1].marked, 1);
    groups->selectRow(0);
    EXPECT_EQ(lists.ChosenGroups(), (std::vector<int>{0, 1}));

    // Refilled after the catalogue emptied: no rows, and no highlight carried over to new rows.
    catalog.ClearCatalog();
    lists.ShowListing(catalog);
    EXPECT_EQ(groups->RowCount(), 0);
    EXPECT_EQ(files->RowCount(), 0);
    ASSERT_TRUE(catalog.Load(root));
    lists.ShowListing(catalog);
    ASSERT_EQ(files->RowCount(), 3);
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(files->IsRowHighlighted(r)) << r;
}

// The rows take their texts from the model: a group shows its first recording's picture size and start,
// the totals of all its recordings and the padlocks of any of them.
TEST(ListsFromCatalogue, RowsTakeTheGroupsAndRecordingsOfTheModel) {
    const auto entry = [](const char* name, const char* subFolder, int64_t start, uint32_t durationMs,
                          uint64_t size, int lockFlags, uint16_t width, uint16_t height) {
        RecordingEntry e;
        e.fileName = name;
        e.rootFolder = "/card/";
        e.subFolder = subFolder;
        e.lockFlags = lockFlags;
        e.info.startTime = start;
        e.info.durationMs = durationMs;
        e.info.fileSize = size;
        e.info.width = width;
        e.info.height = height;
        return e;
    };
    constexpr uint64_t kMiB = 1048576;
    ScanOutcome scan;
    scan.sourceExists = true;
    // Listed in the other order; the catalogue sorts them.
    scan.entries = {
        entry("FILE0002.MOV", "", July30(10, 1, 0), 30000, 20 * kMiB, 0, 1920, 1080),
        entry("FILE0001.MOV", "DCIM/", July30(10, 0, 0), 60000, 10 * kMiB, kLockManual, 1280, 720)};
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.AdoptScan(std::move(scan)));

    MessageRecorder parent;
    auto* groups = new CTarvoGroupListCtrl(&parent);
    auto* files = new CTarvoFileListCtrl(&parent);
    CatalogueLists{groups, files}.ShowListing(catalog);

    ASSERT_EQ(groups->RowCount(), 1);
    EXPECT_EQ(Cell(*groups, 0, 0), "G0");
    EXPECT_EQ(Cell(*groups, 0, 1), "720P");
    EXPECT_EQ(Cell(*groups, 0, 2), "2014-07-30 10:00:00");
    EXPECT_EQ(Cell(*groups, 0, 3), " 90 s ");
    EXPECT_EQ(Cell(*groups, 0, 4), " 30 MB");
    EXPECT_EQ(groups->RowLockFlags(0), kLockManual);

    ASSERT_EQ(files->RowCount(), 2);
    EXPECT_EQ(Cell(*files, 0, 1), "FILE0001.MOV");
    EXPECT_EQ(Cell(*files, 0, 5), "/card/DCIM/");
    EXPECT_EQ(files->RowLockFlags(0), kLockManual);
    EXPECT_EQ(Cell(*files, 1, 0), "G0-1");
    EXPECT_EQ(Cell(*files, 1, 2), "10:01:00");
    EXPECT_EQ(Cell(*files, 1, 3), "10:01:30");
    EXPECT_EQ(Cell(*files, 1, 4), " 20 MB");
    EXPECT_EQ(Cell(*files, 1, 5), "/card/");
    EXPECT_EQ(files->RowLockFlags(1), 0);
}

}  // namespace
