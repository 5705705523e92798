// The curve as a seek control (press and drag off the legend) and its event marks.
#include <QSignalSpy>
#include <QTest>

#include "tests/instruments/CurveTestSupport.h"

namespace {

// 100 samples at 0.004 per ms: a 25 s recording over the 396-pixel plot.
void LoadDrive(CurveTest& t, std::unique_ptr<CGSensorCtrl>& curve) {
    curve->ClearSamples();
    curve->SetScale(2.0, 2.0);
    for (int i = 0; i < 100; ++i) curve->AddSample(int8_t(0), int8_t(0), int8_t(64));
    curve->SetSampleRate(0.004);
    (void)t;
}

}  // namespace

TEST_F(CurveTest, APressSeeksAndADragGoesOnSeekingToTheTimeUnderThePointer) {
    LoadDrive(*this, curve);
    Paint();
    QSignalSpy seeks(curve.get(), &CGSensorCtrl::seekRequested);
    QTest::mousePress(curve.get(), Qt::LeftButton, {}, QPoint(kPlotLeft + kPlotWidth / 4, 60));
    ASSERT_EQ(seeks.size(), 1);
    EXPECT_EQ(seeks[0][0].toInt(), 6250);
    QMouseEvent move(QEvent::MouseMove, QPointF(kPlotLeft + kPlotWidth / 2, 60), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(curve.get(), &move);
    QMouseEvent beyond(QEvent::MouseMove, QPointF(kPlotLeft + kPlotWidth + 50, 60), QPointF(), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(curve.get(), &beyond);
    ASSERT_EQ(seeks.size(), 3);
    EXPECT_EQ(seeks[1][0].toInt(), 12500);
    EXPECT_EQ(seeks[2][0].toInt(), 25000);  // held to the recording's end
    QTest::mouseRelease(curve.get(), Qt::LeftButton, {}, QPoint(kPlotLeft + kPlotWidth, 60));
    EXPECT_TRUE(curve->IsAxisVisible(0) && curve->IsAxisVisible(1) && curve->IsAxisVisible(2));
    // Left of the plot is the start.
    QTest::mouseClick(curve.get(), Qt::LeftButton, {}, QPoint(3, 60));
    ASSERT_EQ(seeks.size(), 4);
    EXPECT_EQ(seeks[3][0].toInt(), 0);
}

TEST_F(CurveTest, TheLegendKeepsItsClickAndNeverSeeks) {
    LoadDrive(*this, curve);
    Paint();
    QSignalSpy seeks(curve.get(), &CGSensorCtrl::seekRequested);
    QTest::mouseClick(curve.get(), Qt::LeftButton, {}, curve->LegendRect(1).center());
    EXPECT_FALSE(curve->IsAxisVisible(1));
    EXPECT_TRUE(seeks.isEmpty());
    // Without a recording there is nothing to seek in.
    curve->ClearSamples();
    curve->SetSampleRate(0.004);
    QTest::mouseClick(curve.get(), Qt::LeftButton, {}, QPoint(200, 60));
    EXPECT_TRUE(seeks.isEmpty());
}

TEST_F(CurveTest, EventMarksHangFromThePlotsTopInTheirKindsColours) {
    LoadDrive(*this, curve);
    curve->SetEventMarks({{GEventKind::Braking, 5000, 5200, 0.6}, {GEventKind::Knock, 20000, 20000, 1.7}});
    const QImage image = Paint();
    const int braking = kPlotLeft + int(5000.0 / 25000 * kPlotWidth);
    const int knock = kPlotLeft + int(20000.0 / 25000 * kPlotWidth);
    EXPECT_EQ(QColor(image.pixel(braking, kPlotTop + 2)), GSensorLook::EventColour(GEventKind::Braking));
    EXPECT_EQ(QColor(image.pixel(knock, kPlotTop + 2)), GSensorLook::EventColour(GEventKind::Knock));
    EXPECT_GT(
        CountColour(image, QRect(knock - 5, kPlotTop, 11, 8), GSensorLook::EventColour(GEventKind::Knock)),
        12);
    curve->SetEventMarks({});
    EXPECT_EQ(
        CountColour(Paint(), QRect(knock - 5, kPlotTop, 11, 8), GSensorLook::EventColour(GEventKind::Knock)),
        0);
}

// An event under the legend: its mark leaves every legend item whole, and a click at the mark seeks to
// the event instead of switching an axis; the legend item above it keeps its own click.
TEST_F(CurveTest, AMarkUnderTheLegendNeverCoversItAndAClickOnItSeeks) {
    LoadDrive(*this, curve);
    curve->SetPosition(1000);
    Paint();
    const QRect legendY = curve->LegendRect(1);
    ASSERT_TRUE(legendY.isValid());
    // The event at the time under the middle of the Y item.
    const double eventMs = curve->TimeOfX(legendY.center().x());
    const GEvent event{GEventKind::Cornering, eventMs, eventMs + 400, 0.5};
    curve->SetEventMarks({event});
    curve->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(curve.get()));
    const QImage image = curve->grab().toImage();
    const QColor mark = GSensorLook::EventColour(GEventKind::Cornering);
    for (int axis = 0; axis < 3; ++axis) {
        const QRect item = curve->LegendRect(axis).adjusted(-2, -2, 2, 2);  // with its frame
        EXPECT_EQ(CountColour(image, item, mark), 0) << axis;
    }
    // The mark is where the user sees it: find it on the screen and click its middle.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == mark) drawn |= QRect(x, y, 1, 1);
    ASSERT_TRUE(drawn.isValid());
    EXPECT_GE(drawn.top(), kPlotTop);
    EXPECT_EQ(drawn, curve->EventMarkRect(event) & drawn);
    QSignalSpy seeks(curve.get(), &CGSensorCtrl::seekRequested);
    QTest::mouseClick(curve.get(), Qt::LeftButton, {}, QPoint(drawn.center().x(), drawn.top() + 1));
    ASSERT_EQ(seeks.size(), 1);
    EXPECT_EQ(seeks[0][0].toInt(), int(eventMs));
    for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(curve->IsAxisVisible(axis)) << axis;
    // The legend above the mark still switches its axis and does not seek.
    QTest::mouseClick(curve.get(), Qt::LeftButton, {}, QPoint(legendY.center().x(), legendY.bottom()));
    EXPECT_FALSE(curve->IsAxisVisible(1));
    EXPECT_EQ(seeks.size(), 1);
}
