// Jumps through the drive with the real engine (needs an X display), on a card of two drives whose
// pictures carry their own frame numbers: the drive, its event marks and its line follow every change of
// the catalogue.
#include <gtest/gtest.h>

#include <QJsonValue>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/CTarvoDlg.h"
#include "app/FileCommands.h"
#include "app/FolderOpener.h"
#include "app/MainWindowControls.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CVideoStatic.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "controls/lists/CTarvoListModel.h"
#include "map/CHtmlMapDlg.h"
#include "map/MapChannel.h"
#include "playback/PlaybackController.h"
#include "tests/support/PictureClock.h"
#include "tests/support/RealEngineTest.h"
#include "tools/fixture/RealClip.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFps = 25;
constexpr int kClipSeconds = 8;

// A recording of the card: its name, start (minutes and seconds past 18:00) and the second of its
// knock, if any.
struct CardClip {
    const char* name;
    int minute, second;
    int knockSecond;  // -1: none
};

// Drive A (0, 1) with a knock 6 s into its second recording; drive B (2, 3) an hour later with one
// 5 s into its first.
constexpr CardClip kCard[] = {
    {"FILE0001.MOV", 5, 9, -1},
    {"FILE0002.MOV", 5, 17, 6},
    {"FILE0003.MOV", 65, 9, 5},
    {"FILE0004.MOV", 65, 17, -1},
};
constexpr size_t kRecordings = std::size(kCard);

// The frame a jump to a knock at second lands on: two seconds before it.
constexpr int LandingFrame(int knockSecond) { return (knockSecond - 2) * kFps; }

void WriteCard(const fs::path& folder) {
    fs::create_directories(folder / "DCIM");
    for (const CardClip& clip : kCard) {
        fixture::RealClipDesc d;
        d.seconds = kClipSeconds;
        d.width = 320;
        d.height = 180;
        d.fps = kFps;
        d.pattern = "framecode";
        d.start = {2014, 7, 30, 18 + clip.minute / 60, clip.minute % 60, clip.second};
        // One fix and ten G samples a second, gravity on z; the knock three samples hard on x.
        for (int s = 0; s < kClipSeconds; ++s)
            d.gps.push_back(fixture::BlockSample(4152.0 + (clip.minute * 60 + clip.second + s) * 0.002,
                                                 8738.0, 40, 0, true, d.start));
        d.gsensor.assign(size_t(kClipSeconds * 10), GSensorSample{0, 0, 64});
        if (clip.knockSecond >= 0)
            for (int k = 0; k < 3; ++k) d.gsensor[size_t(clip.knockSecond * 10 + k)].x = 40;
        fixture::WriteRealClip((folder / "DCIM" / clip.name).string(), d);
    }
}

// The drive lines the program sends to the page, in order.
struct ScriptLog : IMapView {
    std::vector<std::string> scripts;
    void ExecuteScript(const std::string& s) override { scripts.push_back(s); }
    void SendPosition(double, double, bool) override {}
    // The id of the line the page holds after the scripts sent so far; 0 for none.
    int HeldLine() const {
        int held = 0;
        for (const std::string& s : scripts) {
            if (s.rfind("drive_end(", 0) == 0) held = std::stoi(s.substr(10));
            if (s == "drive_delete()") held = 0;
        }
        return held;
    }
};

class DriveJump : public RealEngineTest {
protected:
    static void SetUpTestSuite() {
        s_card = new QTemporaryDir;
        WriteCard(fs::path(s_card->path().toStdString()));
    }
    static void TearDownTestSuite() {
        delete s_card;
        s_card = nullptr;
    }
    // A card of the test's own (its files may be deleted), the window showing it with the first recording
    // playing; the drive line goes to the log instead of the page.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RealEngineTest::SetUp());
        if (IsSkipped()) return;
        m_card = fs::path(m_dir.path().toStdString()) / "card";
        fs::copy(fs::path(s_card->path().toStdString()), m_card, fs::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        const MainWindowControls& c = m_window->Controls();
        m_window->Playback().AttachDriveViews({c.curve, c.fileList, &m_page});
        ASSERT_NO_FATAL_FAILURE(OpenCard());
        ASSERT_EQ(m_window->Catalog().Entries().size(), kRecordings);
    }
    // OPEN on the card: lists it and, after the delayed open, plays its first recording.
    void OpenCard() {
        m_window->OpenFolder(QString::fromStdString(m_card.string()));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return !m_window->Opener().IsScanning() && m_window->Playback().DelayedOpenTicks() == 0 &&
                       Time() > 300;
            },
            15000))
            << "never played";
    }

    int Current() { return m_window->Catalog().GetCurrentEntry(); }
    std::string PathOf(int clip) const { return (m_card / "DCIM" / kCard[clip].name).string(); }
    std::optional<int> Frame() { return FrameNumberOnScreen(m_window->Controls().videoSurface); }
    bool PlayShown() { return m_window->Controls().play->IsAlternate(); }
    CTarvoListModel& FileRows() {
        return *qobject_cast<CTarvoListModel*>(m_window->Controls().fileList->model());
    }
    // The file list rows that carry the event mark.
    std::vector<int> MarkedRows() {
        std::vector<int> rows;
        for (int r = 0; r < FileRows().rowCount(); ++r)
            if (FileRows().HasEventMark(r)) rows.push_back(r);
        return rows;
    }
    void Pause() {
        m_window->Controls().play->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !PlayShown(); }, 5000));
    }
    // A key pressed on the active window, as the keyboard sends it.
    void Press(Qt::Key key) {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), key);
    }
    void CheckGroup(int row) {
        QAbstractItemModel* model = m_window->Controls().groupList->model();
        ASSERT_TRUE(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
    }
    // Waits until the picture shows a frame within half a second of frame; false when it never does.
    bool PictureNear(int frame) {
        return QTest::qWaitFor(
            [&] {
                m_lastFrame = Frame();
                return m_lastFrame && std::abs(*m_lastFrame - frame) <= kFps / 2;
            },
            10000);
    }
    std::string LastFrame() const { return m_lastFrame ? std::to_string(*m_lastFrame) : "no picture"; }

    static QTemporaryDir* s_card;
    fs::path m_card;
    ScriptLog m_page;
    std::optional<int> m_lastFrame;
};
QTemporaryDir* DriveJump::s_card = nullptr;

TEST_F(DriveJump, DeletingTheOpenedDriveDropsItsEventsMarksAndLine) {
    EXPECT_EQ(MarkedRows(), std::vector<int>{1});
    const int line = m_window->Playback().Drive().DriveId();
    ASSERT_EQ(m_page.HeldLine(), line);
    ASSERT_NO_FATAL_FAILURE(CheckGroup(0));
    m_window->Controls().del->click();
    ASSERT_FALSE(fs::exists(PathOf(0)));
    ASSERT_EQ(m_window->Catalog().Entries().size(), 2u);

    EXPECT_EQ(m_page.HeldLine(), 0) << "the deleted drive's line stays on the map";
    EXPECT_EQ(MarkedRows(), std::vector<int>{});
    // N finds no event of a drive no longer there, and the old line's points choose nothing.
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_N));
    EXPECT_FALSE(m_window->Engine().IsPlaying());
    EXPECT_FALSE(m_window->Controls().videoSurface->isVisible());
    EXPECT_EQ(m_window->Engine().GetPath(), PathOf(0));
    if (CMapChannel* channel = m_window->Controls().map ? m_window->Controls().map->Channel() : nullptr) {
        channel->driveClicked(QJsonValue(line), QJsonValue(0));
        EXPECT_FALSE(m_window->Engine().IsPlaying());
        EXPECT_EQ(m_window->Engine().GetPath(), PathOf(0));
    }
    // PLAY plays a recording still listed, not the deleted one the engine held.
    m_window->Controls().play->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Time() > 300; }, 10000)) << "nothing plays after PLAY";
    EXPECT_NE(m_window->Engine().GetPath(), PathOf(0));
    EXPECT_TRUE(fs::exists(m_window->Engine().GetPath()));
    EXPECT_EQ(m_window->Engine().GetPath(), m_window->Catalog().GetCurrentPath());
    EXPECT_TRUE(m_window->Controls().videoSurface->isVisible());
    EXPECT_TRUE(m_dialogs.messages.empty()) << m_dialogs.boxes.join(" | ").toStdString();
}

// The recording held stays the current one by its file, wherever the listing puts it now.
TEST_F(DriveJump, DeletingAnEarlierDriveKeepsTheHeldDriveAndItsEvents) {
    m_window->Playback().OnOpenFile(2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Current() == 2 && Time() > 300; }, 10000));
    ASSERT_NO_FATAL_FAILURE(CheckGroup(0));
    m_window->Controls().del->click();
    ASSERT_EQ(m_window->Catalog().Entries().size(), 2u);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(m_window->Catalog().GetCurrentPath(), PathOf(2));
    EXPECT_EQ(MarkedRows(), std::vector<int>{0});
    EXPECT_EQ(m_page.HeldLine(), m_window->Playback().Drive().DriveId());

    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_N));
    EXPECT_EQ(m_window->Engine().GetPath(), PathOf(2));
    EXPECT_TRUE(PictureNear(LandingFrame(kCard[2].knockSecond))) << "the picture shows frame " << LastFrame();
}

// Unlocking and opening the folder again list the recordings afresh; the drive's marks come back with them.
TEST_F(DriveJump, UnlockingAndOpeningAgainKeepTheEventMarks) {
    ASSERT_EQ(MarkedRows(), std::vector<int>{1});
    ASSERT_NO_FATAL_FAILURE(CheckGroup(0));
    m_window->Controls().lock->click();
    EXPECT_EQ(MarkedRows(), std::vector<int>{1}) << "after LOCK";

    ASSERT_NO_FATAL_FAILURE(OpenCard());
    EXPECT_EQ(MarkedRows(), std::vector<int>{1}) << "after opening the folder again";
    EXPECT_EQ(m_page.HeldLine(), m_window->Playback().Drive().DriveId());
}

}  // namespace
