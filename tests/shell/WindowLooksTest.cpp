// What the main window paints itself: the resize grip only outside full screen, and the lists'
// headers in the lists' colours over their whole width.
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableView>

#include "app/ControlIds.h"
#include "app/PanelLayout.h"
#include "app/WindowFrame.h"
#include "catalogue/CRecordingCatalog.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "common/WindowMessages.h"
#include "controls/CGdipButton.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "tests/shell/ShellTestSupport.h"

using namespace ControlId;

namespace {

class WindowLooks : public ShellTest {};

// The window's own painting, without its children.
QImage OwnPaint(QWidget& window) {
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

int GripPixels(const QImage& image) {
    int n = 0;
    for (int y = image.height() - 26; y < image.height(); ++y)
        for (int x = image.width() - 26; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == QColor(150, 150, 150);
    return n;
}

TEST_F(WindowLooks, GripIsDrawnExceptInFullScreen) {
    CTarvoDlg& w = Window({900, 600});
    ListOneRecording(w);
    EXPECT_GT(GripPixels(OwnPaint(w)), 20);
    CWindowMessageEvent toggle(WindowMessage::kToggleFullScreen);
    QCoreApplication::sendEvent(&w, &toggle);
    ASSERT_TRUE(w.Frame().IsFullScreen());
    EXPECT_EQ(GripPixels(OwnPaint(w)), 0);
    CWindowMessageEvent back(WindowMessage::kToggleFullScreen);
    QCoreApplication::sendEvent(&w, &back);
    EXPECT_GT(GripPixels(OwnPaint(w)), 20);
}

TEST_F(WindowLooks, HeaderRightOfTheLastColumnHasTheHeadersColour) {
    CTarvoDlg& w = Window({1600, 1000});
    for (QTableView* table : std::initializer_list<QTableView*>{w.Controls().groupList, w.Controls().fileList}) {
        const int id = ControlIdOf(table);
        QHeaderView* header = table->horizontalHeader();
        for (int c = 0; c < header->count() && header->length() + 10 >= header->width(); ++c) header->resizeSection(c, 20);
        ASSERT_LT(header->length() + 10, header->width()) << id << ": the list is not wider than its columns";
        const QImage image = header->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int x : {header->length() + 4, header->width() - 3})
            EXPECT_EQ(QColor(image.pixel(x, header->height() / 2)), QColor(32, 32, 32)) << id << " x " << x;
    }
}

// Whether the text of a cell is drawn whole where the list shows it: the cell's pixels equal those of
// the same cell in a column far too wide for any text, and that wide cell has nothing lit beyond the
// shown cell's width. An elided text ("NORM0...") or one cut at the edge fails one of the two.
::testing::AssertionResult DrawnWhole(CTarvoListCtrlBase& list, int row, int column) {
    const QModelIndex index = list.Model()->index(row, column);
    list.scrollTo(index);
    QApplication::processEvents();
    const QRect cell = list.visualRect(index);
    if (!list.viewport()->rect().contains(cell))
        return ::testing::AssertionFailure() << "the cell " << cell.x() << "," << cell.width() << " lies outside the list";
    const QImage shown = list.viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
    const int width = list.columnWidth(column);
    constexpr int kBeyond = 40;
    list.setColumnWidth(column, 4000);
    const QImage wide = list.viewport()->grab(QRect(cell.topLeft(), cell.size() + QSize(kBeyond, 0)))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    list.setColumnWidth(column, width);
    int textPixels = 0;
    for (int y = 0; y < cell.height() - 1; ++y) {
        for (int x = 0; x < cell.width() - 1; ++x) {  // the grid line at the right and bottom aside
            if (shown.pixel(x, y) != wide.pixel(x, y))
                return ::testing::AssertionFailure() << "drawn otherwise than in full at x " << x << " (elided)";
            textPixels += qGray(shown.pixel(x, y)) > 128;
        }
        for (int x = cell.width(); x < cell.width() + kBeyond; ++x)
            if (qGray(wide.pixel(x, y)) > 128)
                return ::testing::AssertionFailure() << "the text goes on beyond the cell at x " << x;
    }
    if (textPixels == 0) return ::testing::AssertionFailure() << "no text drawn";
    return ::testing::AssertionSuccess();
}

// At the smallest size the file list shows whole names (the list scrolls sideways for the rest); a
// larger window widens the right column, the map and the file list, and they narrow again with it.
TEST_F(WindowLooks, ListsAndMapGrowWithTheWindowAndShowWholeNames) {
    CTarvoDlg& w = Window({800, 560});
    ScanOutcome scan;
    scan.sourceExists = true;
    for (const char* name : {"NORM0001.MOV", "NORM0002.MOV", "EVGS0003.MOV"}) {
        RecordingEntry entry;
        entry.fileName = name;
        entry.rootFolder = "/media/card/DCIM/";
        entry.info.width = 1920;
        entry.info.height = 1080;
        entry.info.durationMs = 60000;
        entry.info.startTime = 1700000000 + 60 * int64_t(scan.entries.size());
        scan.entries.push_back(entry);
    }
    ASSERT_TRUE(w.Catalog().AdoptScan(std::move(scan)));
    const MainWindowControls& c = w.Controls();
    c.groupList->ShowGroups(w.Catalog());
    c.fileList->ShowRecordings(w.Catalog());
    Settle();
    const int nameColumn = 1;
    ASSERT_EQ(c.fileList->Model()->data(c.fileList->Model()->index(0, nameColumn), Qt::DisplayRole).toString(),
              QStringLiteral("NORM0001.MOV"));

    const auto check = [&](const char* size, int rightColumn) {
        SCOPED_TRACE(size);
        EXPECT_EQ(c.fileList->width(), rightColumn);
        EXPECT_EQ(c.mapArea->width(), rightColumn);
        for (int row = 0; row < 3; ++row) EXPECT_TRUE(DrawnWhole(*c.fileList, row, nameColumn)) << row;
        EXPECT_TRUE(DrawnWhole(*c.groupList, 0, 2));  // the drive's start, date and time
    };
    check("smallest", 240);
    c.maximise->click();
    Settle();
    ASSERT_EQ(w.geometry(), kFakeMonitor);
    check("maximised", 480);
    EXPECT_GT(c.mapArea->height(), 240);
    EXPECT_GE(c.fileList->columnWidth(nameColumn), 480 * 3 / 10);
    c.maximise->click();
    Settle();
    check("restored", 240);
}

}  // namespace
