// The grip, the splitters, their cursors, moving the window and the background double click; DEL
// from a ticked drive, answered in its real message box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/ControlIds.h"
#include "app/FolderOpener.h"
#include "app/PanelLayout.h"
#include "app/WindowFrame.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CVideoStaticBg.h"
#include "tests/shell/ShellTestSupport.h"
#include "tools/fixture/MovFixture.h"

using namespace ControlId;

namespace {

class MainWindowMouse : public ShellTest {
protected:
    void Send(CTarvoDlg& w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), QPointF(w.mapToGlobal(pos)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    }
    void Drag(CTarvoDlg& w, QPoint from, QPoint to) {
        Send(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
        Send(w, QEvent::MouseMove, to, Qt::LeftButton);
        Send(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
        Settle();
    }
};

TEST_F(MainWindowMouse, GripCannotMakeTheWindowSmallerThan800By560) {
    CTarvoDlg& w = Window({1000, 700});
    const QPoint corner = w.geometry().topLeft();
    Drag(w, {990, 690}, {100, 100});
    EXPECT_EQ(w.geometry(), QRect(corner, QSize(800, 560)));
    Drag(w, {790, 550}, {1100, 750});
    EXPECT_EQ(w.geometry(), QRect(corner, QSize(1100, 750)));
}

TEST_F(MainWindowMouse, GripDoesNothingWhileMaximised) {
    CTarvoDlg& w = Window();
    w.Frame().OnMaximiseRestore();
    Settle();
    const QSize size = w.Frame().ClientSize();
    Drag(w, {size.width() - 5, size.height() - 5}, {900, 700});
    EXPECT_EQ(w.geometry(), kFakeMonitor);
}

TEST_F(MainWindowMouse, ListSplitterDraggedToTheBottomStopsAtTwentyPixels) {
    CTarvoDlg& w = Window();
    // The list's rectangle is the requested height plus the 5 pixels below the splitter.
    Drag(w, w.Layout().SplitVideoList().center(), {200, 559});
    EXPECT_EQ(w.Controls().groupList->height(), 20 + 5);
    EXPECT_EQ(w.Controls().videoBackground->height(), 560 - 99 - 20 - 71 - 48);
    Drag(w, w.Layout().SplitVideoList().center(), {200, 300});
    EXPECT_EQ(w.Layout().ListHeight(), 560 - 300 - 74);
    EXPECT_EQ(w.Controls().groupList->height(), 186 + 5);
}

TEST_F(MainWindowMouse, ColumnSplitterSetsTheRightColumnWidth) {
    CTarvoDlg& w = Window();
    Drag(w, w.Layout().SplitColumns().center(), {400, 200});
    EXPECT_EQ(w.Layout().RightColumnWidth(), 800 - 400 - 10);
    EXPECT_EQ(w.Controls().fileList->geometry().left(), 800 - 5 - 390);
}

TEST_F(MainWindowMouse, MapSplitterInTheGapSetsTheMapHeight) {
    CTarvoDlg& w = Window();
    const QPoint gap(600, 290);  // between the map (to 288) and the file list (from 293)
    ASSERT_TRUE(w.Layout().SplitMapFile().contains(gap));
    ASSERT_FALSE(w.Controls().mapArea->geometry().contains(gap));
    Drag(w, gap, {600, 148});
    EXPECT_EQ(w.Layout().MapHeight(), 100);
    EXPECT_EQ(w.Controls().mapArea->geometry(), QRect(555, 48, 240, 100));
}

TEST_F(MainWindowMouse, CursorShowsWhatADragWouldDo) {
    CTarvoDlg& w = Window();
    const std::pair<QPoint, Qt::CursorShape> probes[] = {
        {{795, 555}, Qt::SizeFDiagCursor},
        {w.Layout().SplitVideoList().center(), Qt::SizeVerCursor},
        {w.Layout().SplitColumns().center(), Qt::SizeHorCursor},
        {{400, 30}, Qt::ArrowCursor},
    };
    for (const auto& [pos, shape] : probes) {
        Send(w, QEvent::MouseMove, pos, Qt::NoButton);
        EXPECT_EQ(w.cursor().shape(), shape) << pos.x() << ", " << pos.y();
    }
}

TEST_F(MainWindowMouse, BackgroundIsDraggedWithoutAWindowManager) {
    CTarvoDlg& w = Window();
    const QRect before = w.geometry();
    Drag(w, {300, 30}, {350, 70});
    // Either the window system moved it or the window followed the mouse by itself.
    EXPECT_EQ(w.geometry(), before.translated(50, 40));
}

TEST_F(MainWindowMouse, AClickWithoutMovingLeavesTheWindowWhereItIs) {
    CTarvoDlg& w = Window();
    const QRect before = w.geometry();
    Drag(w, {300, 30}, {301, 30});
    EXPECT_EQ(w.geometry(), before);
    Send(w, QEvent::MouseMove, {360, 90}, Qt::NoButton);
    EXPECT_EQ(w.geometry(), before);
}

TEST_F(MainWindowMouse, DoubleClickOnTheBackgroundMaximisesOutsideTheSpeedReadout) {
    CTarvoDlg& w = Window();
    Send(w, QEvent::MouseButtonDblClick, w.Controls().speed->geometry().center(), Qt::LeftButton);
    EXPECT_FALSE(w.Frame().IsMaximised());
    Send(w, QEvent::MouseButtonDblClick, {300, 30}, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(w.Frame().IsMaximised());
    EXPECT_EQ(w.geometry(), kFakeMonitor);
    Send(w, QEvent::MouseButtonDblClick, {300, 30}, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(w.Frame().IsMaximised());
}

// The pointer on the speed read-out is over the read-out itself (so that its own balloon can come up, see
// the X server tests), and a click there, as the window system hands it over, still reaches the window,
// which switches the unit.
TEST_F(MainWindowMouse, PointerOnTheSpeedReadoutIsTheReadouts) {
    CTarvoDlg& w = Window({900, 600});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    CSpeedLabelStatic* speed = w.Controls().speed;
    const QPoint on = speed->geometry().center();
    EXPECT_EQ(QApplication::widgetAt(w.mapToGlobal(on)), speed);
    EXPECT_EQ(w.childAt(on), speed);
    const SpeedUnit before = speed->Unit();
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, on);
    EXPECT_NE(speed->Unit(), before);
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, on);
    EXPECT_FALSE(w.Frame().IsMaximised());
}

// What a message box showed before the test clicked one of its buttons.
struct SeenBox {
    QString text;
    QStringList buttons;
};

// Clicks the button `which` of the next message box with the mouse, once it is up.
void ClickInNextBox(QMessageBox::StandardButton which, SeenBox& seen) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, which, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->button(which)) return;
        poll->stop();
        poll->deleteLater();
        seen.text = box->text();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    });
    poll->start(10);
}

class DeleteByMouse : public MainWindowMouse {
protected:
    // Two drives of the meta-track kind an hour apart; the first holds a manual event recording,
    // which takes its padlock from its name.
    std::string WriteCard() {
        namespace fs = std::filesystem;
        const fs::path card = MakeFolder("card").toStdString();
        const std::pair<const char*, int64_t> recordings[] = {{"DCIM/FILE0001.MOV", 0},
                                                              {"DCIM/EVSW0002.MOV", 60},
                                                              {"DCIM/FILE0003.MOV", 3600},
                                                              {"DCIM/FILE0004.MOV", 3660}};
        fs::create_directories(card / "DCIM");
        for (const auto& [name, offset] : recordings) {
            fixture::MovDesc d;
            d.kind = fixture::Kind::MetaTrack;
            d.creationTime1904 = fixture::To1904(1406743509 + offset);
            fixture::WriteMov((card / name).string(), d);
        }
        return card.string();
    }
    // A click on the row's check box; ticked tells what it must show afterwards.
    void Tick(CTarvoDlg& w, int row, bool ticked = true) {
        auto* groups = w.Controls().groupList;
        const QRect cell = groups->visualRect(groups->Model()->index(row, 0));
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(cell.left() + 10, cell.center().y()));
        ASSERT_EQ(groups->IsRowChecked(row), ticked);
    }
};

TEST_F(DeleteByMouse, ATickedDriveWithAnEventRecordingIsRefusedAndAPlainOneDeleted) {
    namespace fs = std::filesystem;
    const std::string card = WriteCard();
    CTarvoDlg& w = Window();
    w.OpenFolder(QString::fromStdString(card));
    ASSERT_TRUE(WaitUntil([&] { return !w.Opener().IsScanning(); }));
    ASSERT_EQ(w.Catalog().Groups().size(), 2u);
    ASSERT_EQ(w.Catalog().Groups()[0].lockFlags, kLockManual);
    m_dialogs.realBoxes = true;

    Tick(w, 0);
    SeenBox refusal;
    ClickInNextBox(QMessageBox::Ok, refusal);
    QTest::mouseClick(w.Controls().del, Qt::LeftButton);
    EXPECT_EQ(refusal.text, Settings().LoadText(146));
    EXPECT_EQ(refusal.buttons.size(), 1);
    for (const char* name : {"DCIM/FILE0001.MOV", "DCIM/EVSW0002.MOV", "DCIM/FILE0003.MOV", "DCIM/FILE0004.MOV"})
        EXPECT_TRUE(fs::exists(fs::path(card) / name)) << name;
    EXPECT_EQ(w.Catalog().Entries().size(), 4u);

    // The drive without a padlock alone: the question, OK, and it is gone.
    Tick(w, 0, false);
    Tick(w, 1);
    SeenBox question;
    ClickInNextBox(QMessageBox::Ok, question);
    QTest::mouseClick(w.Controls().del, Qt::LeftButton);
    EXPECT_EQ(question.text, Settings().LoadText(129));
    EXPECT_EQ(question.buttons.size(), 2);
    EXPECT_TRUE(fs::exists(fs::path(card) / "DCIM/EVSW0002.MOV"));
    EXPECT_FALSE(fs::exists(fs::path(card) / "DCIM/FILE0003.MOV"));
    EXPECT_FALSE(fs::exists(fs::path(card) / "DCIM/FILE0004.MOV"));
    EXPECT_EQ(w.Catalog().Groups().size(), 1u);
}

}  // namespace
