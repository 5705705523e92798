// The main window and its boxes as the X server sees them: the titles it stores for each window, and a
// real mouse press (XTest) hiding a shown tooltip balloon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/CAboutDlg.h"
#include "app/ControlIds.h"
#include "app/Languages.h"
#include "app/TextIds.h"
#include "app/WindowFrame.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CVideoStaticBg.h"
#include "tests/shell/ShellTestSupport.h"

// Last: Xlib's macros (None, KeyPress, ...) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Opens its own Xlib connection, separate from Qt's, to read window properties as stored on the
// server and to inject real input through the XTest extension.
class XServerWindow : public ShellTest {
protected:
    void SetUp() override {
        // On any other platform, offscreen included, the test is skipped before the connection or
        // the temporary folder is used.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
        ShellTest::SetUp();
    }
    void TearDown() override {
        // After a skip m_display stays null, so only a connection that was opened is closed.
        ShellTest::TearDown();
        if (m_display) XCloseDisplay(m_display);
    }
    // _NET_WM_NAME of a top-level window as stored on the server.
    QString ServerTitle(QWidget& window) {
        QTest::qWait(50);  // let Qt's connection flush the property
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        const Atom name = XInternAtom(m_display, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        if (XGetWindowProperty(m_display, ::Window(window.winId()), name, 0, 1024, False, utf8, &type, &format, &items,
                               &after, &data) != Success || !data)
            return QStringLiteral("<none>");
        // For this 8-bit UTF8_STRING property, items is the byte length of the text.
        const QString title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(items));
        XFree(data);
        return title;
    }
    void MoveMouse(QPoint global) {
        // Screen -1 means the current screen; the coordinates are global.
        XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
        XFlush(m_display);
    }
    // Each click is a press and release of button 1. Two clicks sent back to back arrive within
    // the double-click interval.
    void ClickMouse(int clicks) {
        for (int i = 0; i < clicks; ++i) {
            XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
            XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        }
        XFlush(m_display);
    }
    ::Display* m_display = nullptr;
};

TEST_F(XServerWindow, EveryWindowCarriesExactlyItsOwnTitle) {
    // The language goes into the INI before Window(), so the settings read it when they are
    // created.
    WriteIni("[UI]\nLANGID=JPN\n");
    CTarvoDlg& w = Window({900, 600});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(ServerTitle(w), QStringLiteral("Velidor"));

    CAboutDlg about(Settings(), &w);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(ServerTitle(about), QString::fromUtf8("バージョン情報"));
    EXPECT_EQ(ServerTitle(about), Settings().LoadText(TextId::kAboutItem));
    about.close();

    // A message box as the program shows one: its caption alone.
    const QString caption = Settings().LoadText(TextId::kWarning);
    QString seen;
    // ShowMessage runs the box's own modal loop and does not return while it is open, so a timer
    // reads the title from inside that loop. Accepting the box lets ShowMessage return. If no
    // modal box is found, seen stays empty and the check below fails.
    QTimer::singleShot(300, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = ServerTitle(*box);
            box->accept();
        }
    });
    QtShellDialogs().ShowMessage(&w, caption, Settings().LoadText(TextId::kNoFiles));
    EXPECT_EQ(seen, caption);
}

TEST_F(XServerWindow, RealMousePressOrKeyPressHidesTheBalloon) {
    CTarvoDlg& w = Window({900, 600});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    CKeldaToolTipCtrl* tips = w.ToolTips();
    QWidget* play = w.Controls().play;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Without XTest the fake input below would do nothing, so the test stops.
    ASSERT_TRUE(XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) << "no XTest extension";

    // A press on each of three targets. For the window itself the press lands 300, 20 from its
    // corner rather than at its centre.
    for (QWidget* target : std::initializer_list<QWidget*>{w.Controls().videoBackground, w.Controls().groupList, &w}) {
        // The balloon is shown again on each round because the previous press hid it.
        ASSERT_TRUE(tips->ShowTip(play, play->mapToGlobal(play->rect().center())));
        ASSERT_TRUE(WaitUntil([&] { return tips->IsTipVisible(); }, 2000));
        const QPoint at = target == &w ? w.mapToGlobal(QPoint(300, 20)) : target->mapToGlobal(target->rect().center());
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
        EXPECT_TRUE(WaitUntil([&] { return !tips->IsTipVisible(); }, 3000)) << target->metaObject()->className();
    }

    ASSERT_TRUE(tips->ShowTip(play, play->mapToGlobal(play->rect().center())));
    // A key press sent to the window hides the balloon at once, so it is checked without waiting.
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_FALSE(tips->IsTipVisible());
}

// The pointer resting on the speed read-out brings up the read-out's own balloon; a click there still
// switches the unit, and a double click there neither maximises nor switches twice.
TEST_F(XServerWindow, HoverOnTheSpeedReadoutShowsItsTipAndClicksStillSwitchTheUnit) {
    CTarvoDlg& w = Window({900, 600});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) << "no XTest extension";
    CKeldaToolTipCtrl* tips = w.ToolTips();
    CSpeedLabelStatic* speed = w.Controls().speed;
    const QPoint on = speed->mapToGlobal(speed->rect().center());

    // Starting 40 pixels above the read-out makes the pointer enter it from outside rather than
    // appear already resting there.
    MoveMouse(on - QPoint(0, 40));
    QTest::qWait(100);
    MoveMouse(on);
    ASSERT_TRUE(WaitUntil([&] { return tips->IsTipVisible(); }, 5000)) << "no balloon over the speed read-out";
    EXPECT_EQ(tips->CurrentText(), Settings().LoadText(TextId::kTipSpeedUnit));
    EXPECT_EQ(tips->CurrentText(), QStringLiteral("Change Speed Unit KPH/MPH."));
    EXPECT_EQ(tips->m_nCurrentCtrlId, ControlId::kSpeed);

    const SpeedUnit before = speed->Unit();
    ClickMouse(1);
    ASSERT_TRUE(WaitUntil([&] { return speed->Unit() != before; }, 3000)) << "a click no longer switches the unit";
    EXPECT_EQ(Settings().ReadSpeedUnit(), speed->Unit());
    EXPECT_FALSE(tips->IsTipVisible());

    QTest::qWait(QApplication::doubleClickInterval() + 100);  // the next press starts a new click
    const SpeedUnit afterOne = speed->Unit();
    const QRect frame = w.geometry();
    ClickMouse(2);
    // Waits for the first press to switch the unit. The 200 ms pause then gives a second switch
    // time to happen; with two units that would bring the value back to afterOne.
    ASSERT_TRUE(WaitUntil([&] { return speed->Unit() != afterOne; }, 3000));
    QTest::qWait(200);
    EXPECT_NE(speed->Unit(), afterOne);  // the second press of a double click is no second switch
    // Neither the maximised state nor the frame taken before the clicks may change.
    EXPECT_FALSE(w.Frame().IsMaximised());
    EXPECT_EQ(w.geometry(), frame);
}

}  // namespace
