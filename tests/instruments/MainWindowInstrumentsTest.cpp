// The main window holds the instruments where its stand-ins were, in their start states.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "controls/CPngStatic.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CVideoStatic.h"
#include "controls/CVideoStaticBg.h"
#include "map/core/TrackPlotting.h"
#include "tests/support/FakeDialogs.h"

using namespace ControlId;

namespace {
// Each test gets settings in a fresh temporary folder, and members are destroyed in reverse order:
// window first, then settings and dialogs, and the folder last. Settings sit behind a pointer so a
// test can rebuild the window over the same settings.
class MainWindowInstruments : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<CTarvoSettings>(m_dir.path());
        ShellOptions options;
        options.dialogs = &m_dialogs;
        options.engine.library = "libnorvik-absent-engine.so.0";
        m_window = std::make_unique<CTarvoDlg>(*m_settings, options);
    }
    QTemporaryDir m_dir;
    FakeDialogs m_dialogs;
    std::unique_ptr<CTarvoSettings> m_settings;
    std::unique_ptr<CTarvoDlg> m_window;
};
}  // namespace

// The start states: an empty curve, a valid read-out showing 0, a native video surface with its
// overlay hidden, and three pictures.
TEST_F(MainWindowInstruments, EveryInstrumentStandsInItsPlaceInItsStartState) {
    auto* curve = m_window->Controls().curve;
    ASSERT_NE(curve, nullptr);
    EXPECT_NE(m_window->Controls().curve, nullptr);
    EXPECT_EQ(curve->SampleCount(), 0u);

    auto* speed = m_window->Controls().speed;
    ASSERT_NE(speed, nullptr);
    EXPECT_NE(dynamic_cast<ISpeedReadoutView*>(speed), nullptr);
    EXPECT_TRUE(speed->IsValid());
    EXPECT_EQ(speed->ValueText(), QStringLiteral("  0"));

    auto* video = m_window->Controls().videoSurface;
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->testAttribute(Qt::WA_NativeWindow));
    EXPECT_FALSE(video->IsOverlayShown());
    EXPECT_NE(m_window->Controls().videoBackground, nullptr);

    const MainWindowControls& c = m_window->Controls();
    const struct {
        CPngStatic* image;
        bool hasImage;
        bool colour;
    } pictures[] = {{c.gps, true, false}, {c.logo, true, true}, {c.banner, false, false}};
    for (const auto& p : pictures) {
        ASSERT_NE(p.image, nullptr);
        EXPECT_EQ(p.image->HasImage(), p.hasImage) << ControlIdOf(p.image);
        EXPECT_EQ(p.image->IsColour(), p.colour) << ControlIdOf(p.image);
    }
    EXPECT_FALSE(m_window->Controls().banner->isEnabled());
}

// The read-out leaves its clicks to the window, which turns one into the other unit and keeps it.
TEST_F(MainWindowInstruments, ClickOnTheSpeedReadoutSwitchesTheUnitAndStoresIt) {
    auto* speed = m_window->Controls().speed;
    ASSERT_NE(speed, nullptr);
    // The window is shown so the read-out has its geometry before the click, which is sent to the
    // window because the read-out passes clicks on.
    m_window->resize(900, 600);
    m_window->show();
    ASSERT_EQ(speed->Unit(), SpeedUnit::Kmh);
    speed->SetSpeed(true, 100);
    const QPoint on = speed->geometry().center();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, on);
    EXPECT_EQ(speed->Unit(), SpeedUnit::Mph);
    // 100 km/h is about 62.1 mph, shown as " 62".
    EXPECT_EQ(speed->ValueText(), QStringLiteral(" 62"));
    EXPECT_EQ(m_settings->ReadSpeedUnit(), SpeedUnit::Mph);
    // A click beside it changes nothing.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, speed->geometry().bottomRight() + QPoint(30, 0));
    EXPECT_EQ(speed->Unit(), SpeedUnit::Mph);

    // The next start shows the stored unit.
    m_window.reset();
    ShellOptions options;
    options.dialogs = &m_dialogs;
    options.engine.library = "libnorvik-absent-engine.so.0";
    m_window = std::make_unique<CTarvoDlg>(*m_settings, options);
    m_window->show();
    speed = m_window->Controls().speed;
    EXPECT_EQ(speed->Unit(), SpeedUnit::Mph);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, speed->geometry().center());
    EXPECT_EQ(speed->Unit(), SpeedUnit::Kmh);
    // After the click back to km/h, the settings file in the temporary folder holds the metric
    // unit.
    QFile ini(m_dir.filePath(QStringLiteral("Norvik.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("SPEED_UNIT=KMH"));
}
