// Playing on past recordings that cannot be played, with the real engine (needs an X display): one
// removed before its hand-over is passed over and named; a run that cannot be decoded stops playback.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/CTarvoDlg.h"
#include "controls/CGdipButton.h"
#include "playback/PlaybackController.h"
#include "tests/playback/ClipDriveCard.h"
#include "tests/support/RealEngineTest.h"
#include "tools/fixture/MovFixture.h"

namespace {

constexpr int kClipSeconds = 4;
constexpr int kClips = 4;

QString ClipName(int number) { return QStringLiteral("FILE%1.MOV").arg(number, 4, 10, QChar('0')); }

class Unplayable : public RealEngineTest {
protected:
    static void SetUpTestSuite() {
        s_clips = new QTemporaryDir;
        WriteClipDrive(*s_clips, kClips, kClipSeconds, 640, 360, "TRIP PART ");
    }
    static void TearDownTestSuite() {
        delete s_clips;
        s_clips = nullptr;
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RealEngineTest::SetUp());
        if (IsSkipped()) return;
        ASSERT_TRUE(m_card.isValid());
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        // Every change of the current recording and every notice, in the order the window met them.
        QObject::connect(&m_sampler, &QTimer::timeout, [this] { NoteCurrent(); });
        m_dialogs.onNotice = [this](const ShownMessage& notice) {
            NoteCurrent();
            m_seen.push_back("notice: " + notice.text.toStdString());
        };
    }
    void TearDown() override {
        m_sampler.stop();
        RealEngineTest::TearDown();
    }
    void NoteCurrent() {
        if (Current() < 0) return;  // not listed yet
        const std::string entry = "entry " + std::to_string(Current());
        if (m_lastEntry != entry) m_seen.push_back(m_lastEntry = entry);
    }
    // The drive's recording number (1-based) copied onto the card as name.
    void CopyClip(int number, const QString& name) {
        ASSERT_TRUE(QFile::copy(s_clips->filePath(ClipName(number)), m_card.filePath(name)));
    }
    // A recording the catalogue lists but the engine cannot decode: its media payload is a hole.
    void WriteUndecodable(const QString& name, const char* idit) {
        fixture::MovDesc desc;
        desc.width = 640;
        desc.height = 360;
        desc.idit = idit;
        fixture::WriteMov(m_card.filePath(name).toStdString(), desc);
    }
    void Play(size_t recordings) {
        m_sampler.start(10);
        ASSERT_NO_FATAL_FAILURE(PlayFolder(m_card.path().toStdString() + "/", recordings));
    }
    int Current() { return m_window->Catalog().GetCurrentEntry(); }
    bool PlayShown() { return m_window->Controls().play->IsAlternate(); }

    static QTemporaryDir* s_clips;
    QTemporaryDir m_card;
    QTimer m_sampler;
    std::string m_lastEntry;
    std::vector<std::string> m_seen;
};
QTemporaryDir* Unplayable::s_clips = nullptr;

TEST_F(Unplayable, ARecordingRemovedWhileAnEarlierOnePlaysIsPassedOverAtItsHandOverAndNamed) {
    for (int i = 1; i <= kClips; ++i) ASSERT_NO_FATAL_FAILURE(CopyClip(i, ClipName(i)));
    ASSERT_NO_FATAL_FAILURE(Play(kClips));
    ASSERT_EQ(Current(), 0);
    ASSERT_TRUE(QFile::remove(m_card.filePath(ClipName(3))));

    ASSERT_TRUE(QTest::qWaitFor([&] { return Current() == 3 && Time() > 600; }, 30000))
        << "stood still at entry " << Current() << ", time " << Time() << ", PLAY showing "
        << (PlayShown() ? "pause" : "play");
    // The picture runs on: the time of the fourth recording keeps moving, with PLAY showing playing.
    const int64_t shown = Time();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Time() > shown + 400; }, 10000));
    EXPECT_TRUE(PlayShown());
    EXPECT_NE(m_window->Playback().CurrentPath().find("FILE0004.MOV"), std::string::npos);

    // Named once, at the hand-over from the second recording, before the fourth took over.
    ASSERT_EQ(m_dialogs.notices.size(), 1u);
    EXPECT_EQ(m_dialogs.notices[0].text, "FILE0003.MOV could not be played and was passed over.");
    EXPECT_EQ(m_seen, (std::vector<std::string>{"entry 0", "entry 1",
                                                "notice: FILE0003.MOV could not be played and was passed over.",
                                                "entry 3"}));
    EXPECT_TRUE(m_dialogs.messages.empty());  // no box waits for the user
}

// Behind the first recording, three the engine cannot decode and then a good one: playing on stops
// after the third with one message, and the good one is never opened.
TEST_F(Unplayable, ARunOfRecordingsThatCannotBeDecodedStopsPlaybackWithOneMessage) {
    ASSERT_NO_FATAL_FAILURE(CopyClip(1, ClipName(1)));  // starts 18:05:09
    WriteUndecodable(ClipName(2), "2014-07-30 18:05:10");
    WriteUndecodable(ClipName(3), "2014-07-30 18:05:11");
    WriteUndecodable(ClipName(4), "2014-07-30 18:05:12");
    ASSERT_NO_FATAL_FAILURE(CopyClip(2, ClipName(5)));  // starts 18:05:13
    ASSERT_NO_FATAL_FAILURE(Play(5));

    ASSERT_TRUE(QTest::qWaitFor([&] { return m_dialogs.notices.size() >= 3; }, 30000))
        << m_dialogs.notices.size() << " notices, entry " << Current();
    const std::vector<std::string> expected{
        "entry 0",
        "entry 1",
        "notice: FILE0002.MOV could not be played and was passed over.",
        "entry 2",
        "notice: FILE0003.MOV could not be played and was passed over.",
        "entry 3",
        "notice: Playback stopped: 3 recordings in a row could not be played.",
    };
    EXPECT_EQ(m_seen, expected);
    // Stopped, and stays so: PLAY shows play, nothing further opens, nothing more is said.
    EXPECT_FALSE(m_window->Engine().IsPlaying());
    QTest::qWait(800);
    EXPECT_EQ(m_seen, expected);
    EXPECT_FALSE(PlayShown());
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(m_window->Playback().CurrentPath().find("FILE0005.MOV"), std::string::npos);
    EXPECT_TRUE(m_dialogs.messages.empty());
}

}  // namespace
