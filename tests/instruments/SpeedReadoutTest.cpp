// The speed read-out: its texts, its empty look and its transparency to the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <vector>

#include "controls/CSpeedLabelStatic.h"
#include "controls/SkinImages.h"
#include "tests/instruments/InstrumentTestSupport.h"

namespace {
QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
}  // namespace

TEST(SpeedReadout, StartsValidWithTwoBlanksAndZero) {
    CSpeedLabelStatic speed;
    EXPECT_TRUE(speed.IsValid());
    EXPECT_EQ(speed.ValueText(), QStringLiteral("  0"));
    EXPECT_EQ(speed.UnitText(), QStringLiteral("Km/h"));
}

TEST(SpeedReadout, FormatsTheSpeedInThreeColumns) {
    const struct {
        int kmh;
        const char* shown;
    } cases[] = {{100, "100"}, {7, "  7"}, {42, " 42"}, {0, "  0"}, {1234, "1234"}};
    CSpeedLabelStatic speed;
    for (const auto& c : cases) {
        speed.SetSpeed(true, c.kmh);
        EXPECT_EQ(speed.ValueText(), QString::fromLatin1(c.shown)) << c.kmh;
        EXPECT_EQ(speed.UnitText(), QStringLiteral("Km/h"));
        EXPECT_EQ(speed.SpeedKmh(), c.kmh);
    }
}

TEST(SpeedReadout, InvalidShowsOnlyTheBackgroundWhateverTheSpeed) {
    CSpeedLabelStatic speed;
    speed.resize(100, 33);
    speed.SetSpeed(true, 88);
    const QImage shown = Grab(speed);
    EXPECT_GT(CountOther(shown, shown.rect(), SkinBackColor), 50) << "number and unit are drawn";
    speed.SetSpeed(false, 88);
    const QImage blank = Grab(speed);
    EXPECT_EQ(CountOther(blank, blank.rect(), SkinBackColor), 0);
}

TEST(SpeedReadout, DifferentSpeedsLookDifferent) {
    CSpeedLabelStatic speed;
    speed.resize(100, 33);
    speed.SetSpeed(true, 100);
    const QImage hundred = Grab(speed);
    speed.SetSpeed(true, 7);
    const QImage seven = Grab(speed);
    EXPECT_NE(hundred, seven);
    // The two blanks of "  7" leave the left edge empty, glow included; "100" does not.
    EXPECT_EQ(CountOther(seven, QRect(0, 0, 6, 33), SkinBackColor), 0);
    EXPECT_GT(CountOther(hundred, QRect(0, 0, 6, 33), SkinBackColor), 10);
}

// The read-out is what the pointer is over (its own tooltip comes up there), and every mouse button
// goes on to the window under it, at the window's own coordinates.
TEST(SpeedReadout, ClicksGoOnToTheWindowUnderIt) {
    struct Window : QWidget {
        std::vector<std::pair<QEvent::Type, QPoint>> seen;
        void mousePressEvent(QMouseEvent* e) override { seen.emplace_back(e->type(), e->position().toPoint()); }
        void mouseReleaseEvent(QMouseEvent* e) override { seen.emplace_back(e->type(), e->position().toPoint()); }
        void mouseDoubleClickEvent(QMouseEvent* e) override { seen.emplace_back(e->type(), e->position().toPoint()); }
    } window;
    window.resize(200, 100);
    auto* speed = new CSpeedLabelStatic(&window);
    speed->setGeometry(50, 20, 100, 33);
    EXPECT_EQ(window.childAt(QPoint(60, 30)), speed);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        QMouseEvent event(type, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(speed, &event);
    }
    const std::vector<std::pair<QEvent::Type, QPoint>> expected = {{QEvent::MouseButtonPress, {60, 30}},
                                                                    {QEvent::MouseButtonRelease, {60, 30}},
                                                                    {QEvent::MouseButtonDblClick, {60, 30}}};
    EXPECT_EQ(window.seen, expected);
}

TEST(SpeedReadout, ShowsTheSpeedInTheChosenUnit) {
    const struct {
        int kmh;
        const char* kmhShown;
        const char* mphShown;
    } cases[] = {{0, "  0", "  0"}, {1, "  1", "  1"}, {100, "100", " 62"}, {255, "255", "158"}};
    CSpeedLabelStatic speed;
    for (const auto& c : cases) {
        speed.SetUnit(SpeedUnit::Kmh);
        speed.SetSpeed(true, c.kmh);
        EXPECT_EQ(speed.ValueText(), QString::fromLatin1(c.kmhShown)) << c.kmh;
        EXPECT_EQ(speed.UnitText(), QStringLiteral("Km/h"));
        speed.SetUnit(SpeedUnit::Mph);
        EXPECT_EQ(speed.ValueText(), QString::fromLatin1(c.mphShown)) << c.kmh;
        EXPECT_EQ(speed.UnitText(), QStringLiteral("mph"));
        EXPECT_EQ(speed.SpeedKmh(), c.kmh);  // the sample's speed stays metric
        speed.SetSpeed(true, c.kmh);         // a new report keeps the unit
        EXPECT_EQ(speed.ValueText(), QString::fromLatin1(c.mphShown)) << c.kmh;
    }
}

TEST(SpeedReadout, TheDrawnUnitFollowsTheChoice) {
    CSpeedLabelStatic speed;
    speed.resize(100, 33);
    speed.SetSpeed(true, 0);  // the number is the same in both units
    const QImage kmh = Grab(speed);
    speed.SetUnit(SpeedUnit::Mph);
    const QImage mph = Grab(speed);
    EXPECT_NE(kmh, mph);
    // Only the unit's place changes; the number's columns look the same.
    EXPECT_EQ(kmh.copy(0, 0, 32, 33), mph.copy(0, 0, 32, 33));
    speed.SetUnit(SpeedUnit::Kmh);
    EXPECT_EQ(Grab(speed), kmh);  // drawn again from the cached picture, the same
}

// A recording without telemetry shows "--" over "no GPS" where a recording without a fix shows nothing.
TEST(SpeedReadout, NoTelemetryIsSaidRatherThanLeftBlank) {
    CSpeedLabelStatic speed;
    speed.resize(100, 33);
    speed.SetSpeed(false, 0);
    const QImage blank = Grab(speed);
    speed.SetNoTelemetry(true);
    EXPECT_TRUE(speed.ShowsNoTelemetry());
    const QImage said = Grab(speed);
    EXPECT_GT(CountOther(said, said.rect(), SkinBackColor), 50);
    speed.SetSpeed(true, 0);
    EXPECT_EQ(Grab(speed), said) << "a speed does not replace it";
    speed.SetSpeed(true, 88);
    EXPECT_EQ(Grab(speed), said);
    speed.SetNoTelemetry(false);
    const QImage shown = Grab(speed);
    EXPECT_NE(shown, said);
    speed.SetSpeed(false, 0);
    EXPECT_EQ(Grab(speed), blank);
}
