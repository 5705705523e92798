// SAVE, DEL, LOCK and KML from the main window's buttons: the boxes in the current language, the copy
// running beside a window that keeps handling events with its progress board, and the KML file.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "app/CTarvoFileOpsHost.h"
#include "app/ControlIds.h"
#include "app/Languages.h"
#include "catalogue/FileAttributes.h"
#include "controls/CGdipButton.h"
#include "controls/CStatusBoardStatic.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "playback/PlaybackShared.h"
#include "tests/shell/ShellTestSupport.h"
#include "tools/fixture/MovFixture.h"

namespace {

using namespace ControlId;
namespace fs = std::filesystem;

// Reads the whole file as raw bytes, so a copy can be compared with its source byte for byte; a
// missing file reads as an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Real copies that wait, on the copying thread, until the test lets them go.
class HeldCopies : public fileops::FileSystemCalls {
public:
    // Runs on the copying thread. It counts itself as waiting, wakes anyone on the condition
    // variable, then blocks until a release token exists and consumes one, so each ReleaseOne lets
    // exactly one copy through.
    bool CopyFile(const std::string& source, const std::string& destination) const override {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released > 0; });
        --m_released;
        --m_waiting;
        // The lock is dropped before the real copy, so the test thread can query and release while
        // the file is written.
        lock.unlock();
        return FileSystemCalls::CopyFile(source, destination);
    }
    int Waiting() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_waiting;
    }
    // A copy waits and none has been released that it has not taken yet.
    bool WaitingForRelease() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_waiting > 0 && m_released == 0;
    }
    void ReleaseOne() {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_released;
        m_changed.notify_all();
    }

private:
    // All mutable because CopyFile and the queries are const.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    // m_waiting counts copies blocked inside CopyFile; m_released counts tokens handed out but not
    // yet taken.
    mutable int m_waiting = 0;
    mutable int m_released = 0;
};

class FileCommands : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Reset here and in TearDown so a pending open left by one test does not carry into the
        // next.
        g_openPending = 0;
        m_card = fs::path(MakeFolder("card").toStdString());
        // Two drives: two recordings, then one an hour later that is write-protected.
        Write("DCIM/100MEDIA/FILE0001.MOV", "2014-07-30 18:05:09", 1000);
        // OpenCard expects these three to form two groups: row 0 holds FILE0001 and FILE0002, and
        // row 1 holds FILE0003 alone.
        Write("DCIM/100MEDIA/FILE0002.MOV", "2014-07-30 18:06:09", 2000);
        Write("DCIM/101MEDIA/FILE0003.MOV", "2014-07-30 19:30:00", 3000);
        // The read-only flag is what gives group 1 the nonzero lock flags that the LOCK test
        // starts from.
        ASSERT_TRUE(fileattr::SetReadOnly((m_card / "DCIM/101MEDIA/FILE0003.MOV").string(), true));
        m_home = MakeFolder("home");
        m_oldHome = qgetenv("HOME");
        // HOME points at a fresh folder, so the KML test writes under m_home; TearDown puts the
        // old value back.
        qputenv("HOME", m_home.toUtf8());
    }
    void TearDown() override {
        qputenv("HOME", m_oldHome);
        ShellTest::TearDown();
        g_openPending = 0;
    }
    // Creates the folders on the card first, then writes a MOV fixture with the given IDIT
    // timestamp and mdat payload size.
    void Write(const std::string& relative, const char* idit, uint64_t payload) {
        fixture::MovDesc d;
        d.idit = idit;
        d.mdatPayload = payload;
        fs::create_directories((m_card / relative).parent_path());
        fixture::WriteMov((m_card / relative).string(), d);
    }
    CTarvoDlg& OpenCard() {
        CTarvoDlg& w = Window();
        m_dialogs.messages.clear();  // the missing engine's warning
        w.OpenFolder(QString::fromStdString(m_card.string()));
        // The scan runs in the background, so the group count is checked only once it has ended;
        // EXPECT because this function returns a reference.
        EXPECT_TRUE(WaitUntil([&] { return !w.IsScanning(); }));
        EXPECT_EQ(w.Catalog().Groups().size(), 2u);
        return w;
    }
    CTarvoGroupListCtrl& Groups(CTarvoDlg& w) { return *static_cast<CTarvoGroupListCtrl*>(w.Control(kGroupList)); }
    void Check(CTarvoDlg& w, int row) {
        QAbstractItemModel* model = Groups(w).model();
        // Ticks the row through the model's check-state role, then confirms that the list reports
        // it as ticked.
        ASSERT_TRUE(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
        ASSERT_TRUE(Groups(w).IsRowChecked(row));
    }
    // Texts are loaded by id from the current settings, so the expectations follow the language in
    // use.
    QString Text(int id) { return Settings().LoadText(id); }

    fs::path m_card;
    QString m_home;
    QByteArray m_oldHome;
};

TEST_F(FileCommands, SaveCopiesBesideAWorkingWindowWithTheBoardShowingProgress) {
    HeldCopies held;
    // Set before OpenCard's first call to Window(), so the window's copies go through held.
    m_fileSystem = &held;
    CTarvoDlg& w = OpenCard();
    Check(w, 0);
    const fs::path target = fs::path(MakeFolder("backup").toStdString());
    // The folder that the fake folder browser returns to the next SAVE.
    m_dialogs.nextPick = QString::fromStdString(target.string());
    auto* board = static_cast<CStatusBoardStatic*>(w.Control(kStatusBoard));

    // The test's checks run from the window's event loop while the copies wait on their thread.
    QStringList seen;
    int step = 0;
    QTimer watch;
    // The timer fires inside the event loop that runs while the click is handled. On each tick
    // with a held copy it records step, board visibility and board text, checks that the window is
    // busy, tries DEL and OPEN, and releases that one copy.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!held.WaitingForRelease()) return;  // a released copy may not have woken yet
        seen << QStringLiteral("%1:%2:%3").arg(step++).arg(board->isVisible()).arg(board->Text());
        EXPECT_TRUE(w.IsBusy());
        w.Button(kDelete)->click();  // held: no question is asked
        w.Button(kOpen)->click();    // held: no folder dialog
        held.ReleaseOne();
    });
    watch.start(20);
    // Returns only after the whole save, while the timer keeps firing inside it.
    w.Button(kSave)->click();
    watch.stop();

    // Row 0 holds two files: before the first copy the board shows 0 %, and with one of the two
    // done it shows 50 %.
    EXPECT_EQ(seen, (QStringList{"0:1:0 %", "1:1:50 %"}));
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(w.IsBusy());
    // No question was asked, so DEL while busy did nothing.
    EXPECT_TRUE(m_dialogs.asked.empty());
    // A single browser, SAVE's own, so OPEN while busy opened none.
    EXPECT_EQ(m_dialogs.pickTitles, QStringList{Text(130)});
    for (const char* name : {"DCIM/100MEDIA/FILE0001.MOV", "DCIM/100MEDIA/FILE0002.MOV"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(target / name));
        EXPECT_EQ(Bytes(target / name), Bytes(m_card / name));
    }
    // The folder of the unticked group is not even created.
    EXPECT_FALSE(fs::exists(target / "DCIM/101MEDIA"));
}

TEST_F(FileCommands, CloseDuringACopyWaitsForItsEnd) {
    HeldCopies held;
    m_fileSystem = &held;
    CTarvoDlg& w = OpenCard();
    // Row 1 holds only FILE0003, so exactly one copy waits.
    Check(w, 1);
    const fs::path target = fs::path(MakeFolder("backup").toStdString());
    m_dialogs.nextPick = QString::fromStdString(target.string());
    // Starts true so that the check below also fails if the single shot never ran.
    bool closedWhileCopying = true;
    // Fires inside the event loop of the click. It waits until the copy is blocked, tries to close
    // the window, checks that it stayed open, then lets the copy go.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitUntil([&] { return held.Waiting() == 1; }));
        closedWhileCopying = w.close();
        EXPECT_TRUE(w.isVisible());
        held.ReleaseOne();
    });
    w.Button(kSave)->click();
    EXPECT_FALSE(closedWhileCopying);
    EXPECT_TRUE(fs::exists(target / "DCIM/101MEDIA/FILE0003.MOV"));
    // Once the copy has ended the window closes by itself, so the refused close is carried out
    // afterwards.
    ASSERT_TRUE(WaitUntil([&] { return !w.isVisible(); }));
}

TEST_F(FileCommands, OverwriteQuestionAndRefusalUseTheirTextsAndButtons) {
    CTarvoDlg& w = OpenCard();
    Check(w, 0);
    const fs::path target = fs::path(MakeFolder("backup").toStdString());
    fs::create_directories(target / "DCIM/100MEDIA");
    { std::ofstream(target / "DCIM/100MEDIA/FILE0001.MOV") << "older copy"; }
    m_dialogs.nextPick = QString::fromStdString(target.string());
    // Answers the overwrite question for FILE0001 with no; FILE0002 has no copy in the target, so
    // no question is asked for it and it is copied.
    m_dialogs.askAnswers = {false};  // keep the older copy
    w.Button(kSave)->click();
    ASSERT_EQ(m_dialogs.asked.size(), 1u);
    const QString destination = QString::fromStdString((target / "DCIM/100MEDIA/FILE0001.MOV").string());
    EXPECT_EQ(m_dialogs.asked[0].caption, Text(140));
    EXPECT_EQ(m_dialogs.asked[0].text, FormatText(Text(141), {destination}));
    EXPECT_TRUE(m_dialogs.asked[0].withCancel);
    EXPECT_EQ(Bytes(target / "DCIM/100MEDIA/FILE0001.MOV"), "older copy");
    EXPECT_EQ(Bytes(target / "DCIM/100MEDIA/FILE0002.MOV"), Bytes(m_card / "DCIM/100MEDIA/FILE0002.MOV"));

    // A target that is no folder: the warning.
    m_dialogs.asked.clear();
    // Check also asserts that row 0 is ticked for the second save, whatever its state was after
    // the first.
    Check(w, 0);
    // Picks a file instead of a folder, which brings up a warning with only one button.
    m_dialogs.nextPick = QString::fromStdString((target / "DCIM/100MEDIA/FILE0001.MOV").string());
    w.Button(kSave)->click();
    ASSERT_EQ(m_dialogs.asked.size(), 1u);
    EXPECT_EQ(m_dialogs.asked[0].caption, Text(131));
    EXPECT_EQ(m_dialogs.asked[0].text, Text(132));
    EXPECT_TRUE(m_dialogs.asked[0].warning);
    EXPECT_FALSE(m_dialogs.asked[0].withCancel);
}

TEST_F(FileCommands, DeleteAfterTheConfirmationRegroupsAndUnlockClearsThePadlock) {
    CTarvoDlg& w = OpenCard();
    // Group 1 is the read-only recording, so it starts locked in both the catalogue and the list's
    // model.
    ASSERT_NE(w.Catalog().Groups()[1].lockFlags, 0);
    ASSERT_NE(Groups(w).Model()->LockFlags(1), 0);

    Check(w, 1);
    // LOCK on a locked group unlocks it without a question and clears the file's read-only flag;
    // the list is refilled, which also clears the tick.
    w.Button(kLock)->click();
    EXPECT_TRUE(m_dialogs.asked.empty());
    EXPECT_EQ(w.Catalog().Groups()[1].lockFlags, 0);
    EXPECT_EQ(Groups(w).Model()->LockFlags(1), 0);
    EXPECT_FALSE(Groups(w).IsRowChecked(1));  // refilled
    EXPECT_EQ(fileattr::Get((m_card / "DCIM/101MEDIA/FILE0003.MOV").string()) & fileattr::kReadOnly, 0u);

    Check(w, 0);
    m_dialogs.askAnswers = {true};
    // Answered yes, DEL removes both files of group 0, leaving one group; the video surface is
    // hidden afterwards.
    w.Button(kDelete)->click();
    ASSERT_EQ(m_dialogs.asked.size(), 1u);
    EXPECT_EQ(m_dialogs.asked[0].caption, Text(128));
    EXPECT_EQ(m_dialogs.asked[0].text, Text(129));
    EXPECT_TRUE(m_dialogs.asked[0].withCancel);
    EXPECT_FALSE(fs::exists(m_card / "DCIM/100MEDIA/FILE0001.MOV"));
    EXPECT_FALSE(fs::exists(m_card / "DCIM/100MEDIA/FILE0002.MOV"));
    ASSERT_EQ(w.Catalog().Groups().size(), 1u);
    EXPECT_EQ(Groups(w).RowCount(), 1);
    EXPECT_FALSE(w.Control(kVideoSurface)->isVisible());

    // Nothing marked: after the question, the selection message.
    m_dialogs.asked.clear();
    m_dialogs.askAnswers = {true};
    // With nothing ticked, the confirmation still comes first and is followed by the selection
    // message, so two boxes are recorded and FILE0003 stays.
    w.Button(kDelete)->click();
    ASSERT_EQ(m_dialogs.asked.size(), 2u);
    EXPECT_EQ(m_dialogs.asked[0].text, Text(129));
    EXPECT_EQ(m_dialogs.asked[1].caption, Text(144));
    EXPECT_EQ(m_dialogs.asked[1].text, Text(135));
    EXPECT_TRUE(fs::exists(m_card / "DCIM/101MEDIA/FILE0003.MOV"));
}

// Real copies, except that the copy of one source fails as on a full disk.
class OneCopyFails : public fileops::FileSystemCalls {
public:
    bool CopyFile(const std::string& source, const std::string& destination) const override {
        // Short-circuits: the failing source returns false without touching the disk, and every
        // other source goes to the real copy.
        return source != failing && FileSystemCalls::CopyFile(source, destination);
    }
    std::string failing;
};

TEST_F(FileCommands, AFailedCopyAsksOnceAndStopEndsSave) {
    OneCopyFails calls;
    calls.failing = (m_card / "DCIM/100MEDIA/FILE0001.MOV").string();
    m_fileSystem = &calls;
    CTarvoDlg& w = OpenCard();
    Check(w, 0);
    // Both groups are ticked, so three files are copied and FILE0001's copy fails first.
    Check(w, 1);
    const fs::path target = fs::path(MakeFolder("backup").toStdString());
    m_dialogs.nextPick = QString::fromStdString(target.string());
    // No to the failure question stops the save: neither later file is copied, the board is hidden
    // and the window is no longer busy.
    m_dialogs.askAnswers = {false};  // stop
    w.Button(kSave)->click();
    ASSERT_EQ(m_dialogs.asked.size(), 1u);
    EXPECT_EQ(m_dialogs.asked[0].caption, Text(131));
    // Text 300 filled in with the path of the source that failed.
    EXPECT_EQ(m_dialogs.asked[0].text, FormatText(Text(300), {QString::fromStdString(calls.failing)}));
    EXPECT_TRUE(m_dialogs.asked[0].withCancel);
    EXPECT_TRUE(m_dialogs.asked[0].warning);
    EXPECT_FALSE(fs::exists(target / "DCIM/100MEDIA/FILE0002.MOV"));
    EXPECT_FALSE(fs::exists(target / "DCIM/101MEDIA/FILE0003.MOV"));
    EXPECT_FALSE(w.Control(kStatusBoard)->isVisible());
    EXPECT_FALSE(w.IsBusy());

    // Going on copies the rest; the read-only recording's copy is read-only too.
    m_dialogs.asked.clear();
    Check(w, 0);
    Check(w, 1);
    // Yes goes on after the same failure, so exactly one question is asked and the other two files
    // are copied.
    m_dialogs.askAnswers = {true};
    w.Button(kSave)->click();
    EXPECT_EQ(m_dialogs.asked.size(), 1u);
    EXPECT_EQ(Bytes(target / "DCIM/100MEDIA/FILE0002.MOV"), Bytes(m_card / "DCIM/100MEDIA/FILE0002.MOV"));
    // The read-only attribute of FILE0003 is carried over to its copy.
    EXPECT_NE(fileattr::Get((target / "DCIM/101MEDIA/FILE0003.MOV").string()) & fileattr::kReadOnly, 0u);
}

TEST_F(FileCommands, KmlWritesTheFirstListedRecordingIntoTheDocumentsFolder) {
    CTarvoDlg& w = OpenCard();
    // No entry is current, yet KML still writes the first listed recording.
    ASSERT_EQ(w.Catalog().GetCurrentEntry(), -1);  // nothing opened yet
    w.Button(kKml)->click();
    // The folder under the redirected HOME from SetUp.
    const QString folder = QDir(m_home).filePath(QStringLiteral("Documents/Velidor/KML"));
    const QStringList written = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    // The file name begins with the recording's stem and its IDIT date joined by underscores.
    EXPECT_TRUE(written[0].startsWith(QStringLiteral("FILE0001_2014_07_30_"))) << written[0].toStdString();
    QFile kml(QDir(folder).filePath(written[0]));
    ASSERT_TRUE(kml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kml.readAll().contains("<name>FILE0001.MOV</name>"));
    ASSERT_EQ(m_dialogs.asked.size(), 1u);
    EXPECT_EQ(m_dialogs.asked[0].caption, Text(127));
    // An information box with text 125 filled in with the written file's path, and no Cancel.
    EXPECT_EQ(m_dialogs.asked[0].text, FormatText(Text(125), {QDir(folder).filePath(written[0])}));
    EXPECT_FALSE(m_dialogs.asked[0].withCancel);
}

TEST_F(FileCommands, SaveAndDeleteLeavePlayShowingItsPlayPicture) {
    CTarvoDlg& w = OpenCard();
    for (int id : {kSave, kDelete}) {
        SCOPED_TRACE(id);
        // Puts PLAY into its alternate picture, as while a recording plays.
        w.Button(kPlay)->ShowAlternate(true);  // as while a recording plays
        // With no pick, SAVE's browser comes back cancelled; the no answer declines DEL's
        // question. Neither command changes a file, yet each one must return PLAY to its play
        // picture.
        m_dialogs.nextPick.reset();
        m_dialogs.askAnswers = {false};
        w.Button(id)->click();
        EXPECT_FALSE(w.Button(kPlay)->IsAlternate());
    }
    EXPECT_TRUE(fs::exists(m_card / "DCIM/100MEDIA/FILE0001.MOV"));
}

TEST_F(FileCommands, EveryFileCommandOnAnEmptyListSaysSo) {
    // No folder is opened, so the list stays empty.
    CTarvoDlg& w = Window();
    m_dialogs.messages.clear();
    // Each of the four commands must show the same single box, caption 145 with text 136.
    for (int id : {kSave, kDelete, kLock, kKml}) {
        SCOPED_TRACE(id);
        m_dialogs.asked.clear();
        w.Button(id)->click();
        ASSERT_EQ(m_dialogs.asked.size(), 1u);
        EXPECT_EQ(m_dialogs.asked[0].caption, Text(145));
        EXPECT_EQ(m_dialogs.asked[0].text, Text(136));
    }
    // SAVE on an empty list never reaches its folder browser.
    EXPECT_TRUE(m_dialogs.pickTitles.isEmpty());
}

}  // namespace
