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

TEST_F(CurveTest, EventMarksStandAboveThePlotInTheirKindsColours) {
    LoadDrive(*this, curve);
    curve->SetEventMarks({{GEventKind::Braking, 5000, 5200, 0.6}, {GEventKind::Knock, 20000, 20000, 1.7}});
    const QImage image = Paint();
    const int braking = kPlotLeft + int(5000.0 / 25000 * kPlotWidth);
    const int knock = kPlotLeft + int(20000.0 / 25000 * kPlotWidth);
    EXPECT_EQ(QColor(image.pixel(braking, kPlotTop - 3)), GSensorLook::EventColour(GEventKind::Braking));
    EXPECT_EQ(QColor(image.pixel(knock, kPlotTop - 3)), GSensorLook::EventColour(GEventKind::Knock));
    EXPECT_GT(CountColour(image, QRect(knock - 5, kPlotTop - 8, 11, 8), GSensorLook::EventColour(GEventKind::Knock)), 12);
    curve->SetEventMarks({});
    EXPECT_EQ(CountColour(Paint(), QRect(knock - 5, kPlotTop - 8, 11, 8), GSensorLook::EventColour(GEventKind::Knock)), 0);
}
