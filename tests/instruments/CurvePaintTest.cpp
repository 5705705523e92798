// The painted curve, checked pixel by pixel.
#include <QPainter>
#include <functional>

#include "controls/SkinImages.h"
#include "tests/instruments/CurveTestSupport.h"

using namespace GSensorLook;

namespace {
// The Z axis colour; with equal values on every axis Z lies over the others (the legend click test
// shows Y appearing where Z lay), so it is the colour a drawn point shows.
const QColor kZ = kAxis[2];

// Curve-coloured pixels in area, the legend items (which share the colours) left out.
int CurvePixelsOutsideLegend(const CGSensorCtrl& curve, QImage image, const QRect& area) {
    QPainter painter(&image);
    // adjusted(-1, -1, 2, 2) covers the item's one-pixel frame and one further column and row on
    // the right and bottom.
    for (int axis = 0; axis < 3; ++axis)
        painter.fillRect(curve.LegendRect(axis).adjusted(-1, -1, 2, 2), Qt::black);
    painter.end();
    return CurvePixels(image, area);
}
}  // namespace

TEST_F(CurveTest, EmptyCurveHasWhiteZeroLineOnTheCentreRowAndGreyLeftAxis) {
    // The cursor is 2 px wide and spans the whole plot height, so it covers x 299 and 300 of the
    // zero line; that is why the count below is two short of the plot width less its axis column.
    slider.cursorForced = true;
    slider.cursorX = 300;  // out of the way of the axis
    const QImage image = Paint();
    EXPECT_EQ(CountColour(image, QRect(kPlotLeft + 1, kCentreRow, kPlotWidth - 1, 1), kZeroLine),
              kPlotWidth - 1 - 2);
    EXPECT_EQ(PixelAt(image, kPlotLeft + kPlotWidth, kCentreRow), SkinBackColor)
        << "the end point is left out";
    EXPECT_FALSE(HasColour(image, QRect(kPlotLeft, kCentreRow - 1, kPlotWidth, 1), kZeroLine));
    EXPECT_FALSE(HasColour(image, QRect(kPlotLeft, kCentreRow + 1, kPlotWidth, 1), kZeroLine));
    // The grey left axis fills every row from the plot top down to, but not including, the bottom
    // row.
    EXPECT_EQ(CountColour(image, QRect(kPlotLeft, kPlotTop, 1, kPlotBottom - kPlotTop), kGrid),
              kPlotBottom - kPlotTop);
    EXPECT_EQ(CurvePixels(image, image.rect()), 0);
}

TEST_F(CurveTest, RulerTicksEveryTwoPixelsWithLongerOnesEveryTenAndTwenty) {
    Load({0, 0});
    slider.cursorForced = true;
    slider.cursorX = 300;
    const QImage image = Paint();
    // Ticks are checked at x 380 to 394 from the plot's left edge, so the legend must end before
    // them.
    ASSERT_LT(curve->LegendRect(2).right() + 2, 400) << "the legend covers the top ticks it lies over";
    // 0.01 px per ms over 396 px is a span of 39600 ms: a tick each 200 ms, every 2 px.
    const struct {
        int x;
        int length;
    } ticks[] = {{kPlotLeft + 380, 6}, {kPlotLeft + 390, 4}, {kPlotLeft + 382, 2}, {kPlotLeft + 394, 2}};
    for (const auto& tick : ticks) {
        // Ticks hang above the top edge, the centre row and the bottom edge: the tick fills
        // exactly the rows y - length to y - 1, and the row above it is not grid.
        for (int y : {kPlotTop, kCentreRow, kPlotBottom}) {
            EXPECT_EQ(CountColour(image, QRect(tick.x, y - tick.length, 1, tick.length), kGrid), tick.length)
                << "x " << tick.x << " y " << y;
            EXPECT_NE(PixelAt(image, tick.x, y - tick.length - 1), kGrid) << "x " << tick.x << " y " << y;
        }
        EXPECT_NE(PixelAt(image, tick.x + 1, kPlotBottom - 1), kGrid) << "no tick on odd columns";
    }
}

// One sample's raw value and full scale with the row it must land on; Half and NegativeHalf sit on
// rows 35 and 65, 15 rows either side of the centre row, and values past the range are held on the
// top or bottom row.
struct RowCase {
    const char* name;
    int raw;
    double fullScale;
    int row;
};
// Lets gtest print the case by name instead of dumping the struct's bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class CurveRowTest : public CurveTest, public ::testing::WithParamInterface<RowCase> {};

// Three samples 132 px apart; the middle one starts the second segment, so its own pixel is drawn.
TEST_P(CurveRowTest, ValueLandsOnItsRow) {
    const RowCase& c = GetParam();
    Load({0, c.raw, 0}, c.fullScale);
    EXPECT_EQ(curve->RowOf(c.raw, kPlotTop, kPlotBottom - kPlotTop), c.row);
    const QImage image = Paint();
    // 396 px over three samples puts them 132 px apart, so the middle sample stands at plot left +
    // 132.
    const int x = kPlotLeft + 132;
    EXPECT_EQ(PixelAt(image, x, c.row), kZ);
    // Legend items share the axis colours, so they are blacked out before looking for stray curve
    // pixels above the plot.
    EXPECT_EQ(CurvePixelsOutsideLegend(*curve, image, QRect(0, 0, image.width(), kPlotTop)), 0)
        << "nothing above the plot";
    EXPECT_EQ(CurvePixels(image, QRect(0, kPlotBottom + 1, image.width(), 10)), 0)
        << "nothing below the plot";
}

INSTANTIATE_TEST_SUITE_P(Rows, CurveRowTest,
                         ::testing::Values(RowCase{"Half", 64, 2.0, 35},
                                           RowCase{"BeyondTop", 64, 8.0, kPlotTop},
                                           RowCase{"AtRangeTop", 32, 8.0, kPlotTop},
                                           RowCase{"BeyondBottom", -64, 8.0, kPlotBottom},
                                           RowCase{"NegativeHalf", -64, 2.0, 65},
                                           RowCase{"Zero", 0, 2.0, kCentreRow}),
                         CaseName());

struct GapCase {
    const char* name;
    int8_t x, y, z;
};
void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class CurveGapTest : public CurveTest, public ::testing::WithParamInterface<GapCase> {};

// Four samples 99 px apart; the second has -128 on one axis and 127 (row 20) on the others.
TEST_P(CurveGapTest, NoDataSampleDrawsNothingAndTheNextJoinsTheLastValid) {
    const GapCase& c = GetParam();
    // At this scale 64 lands on row 35 and -64 on row 65; with four samples over 396 px they stand
    // 99 px apart.
    curve->SetScale(2.0, 2.0);
    curve->AddSample(64, 64, 64);
    curve->AddSample(c.x, c.y, c.z);
    curve->AddSample(-64, -64, -64);
    curve->AddSample(0, 0, 0);
    curve->SetSampleRate(0.004);
    curve->SetSpanMode(2);
    const QImage image = Paint();
    const int skipped = kPlotLeft + 99;
    // The line from (24, 35) to (222, 65) passes the skipped column half-way, on row 50.
    EXPECT_GT(CountColour(image, QRect(skipped, kCentreRow - 1, 1, 3), kZ), 0);
    // Nothing from the plot top down to two rows above the centre in the skipped column: no line
    // went towards the 127 values' row 20.
    EXPECT_EQ(CurvePixels(image, QRect(skipped, kPlotTop, 1, kCentreRow - 2 - kPlotTop)), 0);
    EXPECT_EQ(CurvePixels(image, QRect(kPlotLeft + 1, kPlotTop, kPlotWidth, 12)), 0)
        << "no axis reached row 20";
    // The third sample's own point, at 198 px and row 65, is drawn.
    EXPECT_EQ(PixelAt(image, kPlotLeft + 198, 65), kZ);
}

INSTANTIATE_TEST_SUITE_P(Gaps, CurveGapTest,
                         ::testing::Values(GapCase{"OnX", -128, 127, 127}, GapCase{"OnY", 127, -128, 127},
                                           GapCase{"OnZ", 127, 127, -128}),
                         CaseName());

TEST_F(CurveTest, PointsOnRowsTwentyAndSixtyAreNotJoined) {
    // raw 127 lies on row 20, raw -44 on row 60: (24,20) (123,20) (222,60) (321,50).
    ASSERT_EQ(curve->RowOf(-44, kPlotTop, kPlotBottom - kPlotTop), 60);
    Load({127, 127, -44, 0});
    slider.cursorForced = true;
    // The cursor at 399 and 400 stays clear of every column checked below.
    slider.cursorX = 400;
    const QImage image = Paint();
    EXPECT_EQ(CurvePixels(image, QRect(kPlotLeft + 2, kPlotTop, 120, 1)), 0) << "20 to 20";
    EXPECT_EQ(CurvePixels(image, QRect(kPlotLeft + 100, kPlotTop + 1, 97, 39)), 0) << "20 to 60";
    EXPECT_GT(CurvePixels(image, QRect(kPlotLeft + 199, 51, 98, 9)), 10) << "60 to 50 is drawn";
    EXPECT_GT(CurvePixels(image, QRect(kPlotLeft, 21, 1, 29)), 20) << "start to 20 is drawn";
}

TEST_F(CurveTest, StoppedCurveDrawsNoCurvesAndGreysTheLegend) {
    Load({64, -64, 64, -64});
    ASSERT_GT(CurvePixels(Paint(), curve->PlotRect()), 100);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_GT(CountColour(Paint(), curve->LegendRect(axis), kAxis[axis]), 10);
    // Stopping hides every curve and greys all three legend items; clearing it brings the curve
    // back with the same samples.
    curve->SetStopped(true);
    const QImage image = Paint();
    EXPECT_EQ(CurvePixels(image, image.rect()), 0);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GT(CountColour(image, curve->LegendRect(axis), kGreyText), 10) << axis;
        EXPECT_EQ(CurvePixels(image, curve->LegendRect(axis)), 0) << axis;
    }
    curve->SetStopped(false);
    EXPECT_GT(CurvePixels(Paint(), curve->PlotRect()), 100) << "the curve comes back";
}

TEST_F(CurveTest, LegendIsGreyWithoutDurationAndFramedInTheActiveColoursWithOne) {
    QImage image = Paint();
    QRect frame = curve->LegendRect(0).adjusted(-1, -1, 1, 1);
    EXPECT_EQ(PixelAt(image, frame.left(), frame.top()), kGreyFrameLight);
    EXPECT_EQ(PixelAt(image, frame.right(), frame.bottom()), kGreyFrameDark);
    EXPECT_GT(CountColour(image, curve->LegendRect(0), kGreyText), 10);

    Load({0, 0, 0});
    image = Paint();
    frame = curve->LegendRect(0).adjusted(-1, -1, 1, 1);
    EXPECT_EQ(curve->LegendRect(0).topLeft(), QPoint(41, 3)) << "moved by one";
    EXPECT_EQ(PixelAt(image, frame.left(), frame.top()), kActiveFrameLight);
    EXPECT_EQ(PixelAt(image, frame.right(), frame.bottom()), kActiveFrameDark);
    EXPECT_GT(CountColour(image, curve->LegendRect(0), kAxis[0]), 10);
    EXPECT_EQ(CountColour(image, curve->LegendRect(0), kGreyText), 0);
}

TEST_F(CurveTest, ClickOnALegendItemHidesItsAxisAndAgainShowsIt) {
    Load({64, -64, 64, -64});
    Paint();
    const QRect z = curve->LegendRect(2);
    // A click inside an item toggles its axis; the same rect is clicked again below to show the
    // axis once more.
    Click(curve.get(), z.center());
    EXPECT_FALSE(curve->IsAxisVisible(2));
    QImage image = Paint();
    EXPECT_EQ(CountColour(image, curve->PlotRect(), kAxis[2]), 0);
    EXPECT_GT(CountColour(image, curve->PlotRect(), kAxis[1]), 100) << "Y now shows where Z lay over it";
    EXPECT_GT(CountColour(image, curve->LegendRect(2), kGreyText), 10);
    EXPECT_EQ(CountColour(image, curve->LegendRect(2), kAxis[2]), 0);
    EXPECT_GT(CountColour(image, curve->LegendRect(0), kAxis[0]), 10) << "X stays active";

    Click(curve.get(), curve->LegendRect(2).center());
    EXPECT_TRUE(curve->IsAxisVisible(2));
    EXPECT_GT(CountColour(Paint(), curve->PlotRect(), kAxis[2]), 100);
}

TEST_F(CurveTest, ClickOutsideTheLegendOrOnItsRightEdgeChangesNoAxis) {
    Load({0, 0});
    Paint();
    const QRect x = curve->LegendRect(0);
    Click(curve.get(), QPoint(200, 60));
    // A QRect's right edge is left + width - 1, so left + width is the first column outside;
    // likewise top + height is the first row below it.
    Click(curve.get(), QPoint(x.left() + x.width(), x.center().y()));
    Click(curve.get(), QPoint(x.center().x(), x.top() + x.height()));
    for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(curve->IsAxisVisible(axis)) << axis;
    // The top-left corner is inside the item, so this click hides the X axis.
    Click(curve.get(), QPoint(x.left(), x.top()));
    EXPECT_FALSE(curve->IsAxisVisible(0)) << "left and top edges belong to the item";
}

struct CursorCase {
    const char* name;
    bool forced;
    int positionMs;
    int cursorX;
    int expectedX;
};
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class CurveCursorTest : public CurveTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CurveCursorTest, CursorStandsWhereExpected) {
    const CursorCase& c = GetParam();
    Load({0, 0, 0, 0});
    curve->SetPosition(c.positionMs);
    slider.cursorX = c.cursorX;
    slider.cursorForced = c.forced;
    const QImage image = Paint();
    // The cursor runs from 4 rows above the plot top to 4 rows below the plot bottom, which is the
    // plot's height plus 8 rows.
    const int rows = kPlotBottom + 4 - (kPlotTop - 4);
    EXPECT_EQ(CountColour(image, QRect(c.expectedX, kPlotTop - 4, 1, rows), kCursor), rows);
    // The cursor covers expectedX - 1 and expectedX, which is why the whole image holds exactly
    // twice the rows in its colour.
    EXPECT_EQ(CountColour(image, QRect(c.expectedX - 1, kPlotTop - 4, 1, rows), kCursor), rows)
        << "2 px wide";
    EXPECT_EQ(CountColour(image, image.rect(), kCursor), 2 * rows) << "nowhere else";
    EXPECT_FALSE(slider.cursorForced) << "cleared by the paint";
}

// At position 0 without a forced cursor the slider is ignored and the cursor stands on the plot's
// left edge; a drag forces the slider's x; while playing the slider is followed; a negative x
// falls back to the plot's left edge.
INSTANTIATE_TEST_SUITE_P(Cursor, CurveCursorTest,
                         ::testing::Values(CursorCase{"StartIgnoresTheSlider", false, 0, 300, kPlotLeft},
                                           CursorCase{"StartAfterADrag", true, 0, 300, 300},
                                           CursorCase{"PlayingFollowsTheSlider", false, 500, 250, 250},
                                           CursorCase{"NegativeFallsBackToThePlotLeft", true, 0, -7,
                                                      kPlotLeft}),
                         CaseName());

TEST_F(CurveTest, ScaleLabelsAreDrawnWhiteOnTheBackgroundAtTheirRows) {
    const QImage image = Paint();
    // (88 - 20) / 6 is 11 in integer division, so the three label boxes start on rows 21, 43 and
    // 65, each 18 px wide and 10 tall.
    const int a = (88 - 20) / 6;
    for (int which = 0; which < 3; ++which) {
        const QRect box(4, (2 * which + 1) * a + 10, 18, 10);
        EXPECT_GT(CountColour(image, box, Qt::white), 4) << which;
    }
    // The labels start at x 4: no white in the columns to their left.
    EXPECT_EQ(CountColour(image, QRect(0, 0, 4, 88), Qt::white), 0);
}

TEST_F(CurveTest, PaintingTheWidgetShowsTheSameImage) {
    Load({64, -64, 64, -64});
    const QImage direct = Paint();
    const QImage grabbed = curve->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed, direct);
}

// Each change of what the curve shows reaches the next paint, however it is composed.
TEST_F(CurveTest, NextPaintShowsEveryChange) {
    const struct {
        const char* name;
        std::function<void(CGSensorCtrl&)> change;
    } changes[] = {
        {"sample added", [](CGSensorCtrl& c) { c.AddSample(100, 100, 100); }},
        {"full scale", [](CGSensorCtrl& c) { c.SetScale(4.0, 2.0); }},
        {"range", [](CGSensorCtrl& c) { c.SetScale(2.0, 1.0); }},
        {"span mode", [](CGSensorCtrl& c) { c.SetSpanMode(0); }},
        {"pixel scale", [](CGSensorCtrl& c) { c.SetPixelsPerMs(0.05); }},
        {"width", [](CGSensorCtrl& c) { c.resize(c.width() - 40, c.height()); }},
        {"stopped", [](CGSensorCtrl& c) { c.SetStopped(true); }},
    };
    for (const auto& c : changes) {
        Load({64, -64, 32, -32});
        const QImage before = Paint();
        // Two paints with no change between them must match, so a difference after the change
        // comes from the change alone.
        ASSERT_EQ(Paint(), before) << "a paint without a change is the same";
        c.change(*curve);
        EXPECT_NE(Paint(), before) << c.name;
        // A fresh 422 by 88 curve for each change, so changes do not pile up and every one starts
        // from the same picture.
        curve = std::make_unique<CGSensorCtrl>();
        curve->resize(422, 88);
    }
}

struct SpanCase {
    const char* name;
    int mode;
    double pixelsPerMs;
    double rate;
    int tenthTickX;  // x of the 10th tick, the first long one after the plot's left edge
};
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class CurveSpanTest : public CurveTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(CurveSpanTest, RulerSpanFollowsTheModeAndFallsBackTo20Seconds) {
    const SpanCase& c = GetParam();
    curve->AddSample(0, 0, 0);
    curve->SetSampleRate(c.rate);
    curve->SetPixelsPerMs(c.pixelsPerMs);
    curve->SetSpanMode(c.mode);
    slider.cursorForced = true;
    // The cursor at 409 and 410 stays clear of every tenth-tick column checked.
    slider.cursorX = 410;
    const QImage image = Paint();
    // Fixed: 60000 ms is 300 ticks over 396 px, 1.32 px each, so the 10th falls 13.2 px right of
    // the plot's left edge at 24, on column 37; Duration: 50 ticks of 7.92 px put it 79.2 px in,
    // on column 103.
    EXPECT_EQ(CountColour(image, QRect(c.tenthTickX, kPlotBottom - 6, 1, 6), kGrid), 6);
    // The columns beside a long tick may hold short ticks at the bottom, so only the upper four of
    // its six rows must be free of grid there.
    EXPECT_EQ(CountColour(image, QRect(c.tenthTickX + 1, kPlotBottom - 6, 1, 4), kGrid), 0);
    EXPECT_EQ(CountColour(image, QRect(c.tenthTickX - 1, kPlotBottom - 6, 1, 4), kGrid), 0);
}

// 20000 ms: 100 ticks over 396 px; 60000 ms: 300 ticks; 0.05 px/ms: 7920 ms, 39.6 ticks; 1 sample at
// 0.0001 per ms: 10000 ms, 50 ticks.
INSTANTIATE_TEST_SUITE_P(Spans, CurveSpanTest,
                         ::testing::Values(SpanCase{"PixelScaleZero", 2, 0.0, 0.004, 63},
                                           SpanCase{"RateZeroInModeZero", 0, 0.01, 0.0, 63},
                                           SpanCase{"Fixed", 1, 0.01, 0.004, 37},
                                           SpanCase{"PixelScale", 2, 0.05, 0.004, 124},
                                           SpanCase{"Duration", 0, 0.01, 0.0001, 103}),
                         CaseName());

TEST_F(CurveTest, NoTelemetryIsWrittenAcrossThePlotUntilCleared) {
    const QColor text(230, 230, 230);
    const QRect plot(kPlotLeft + 1, kPlotTop, kPlotWidth - 1, kPlotBottom - kPlotTop);
    EXPECT_EQ(CountColour(Paint(), plot, text), 0);
    curve->SetNoTelemetry(true);
    EXPECT_TRUE(curve->ShowsNoTelemetry());
    const QImage said = Paint();
    EXPECT_GT(CountColour(said, plot, text), 100);
    // Centred: as much of the text left of the middle as right of it, give or take a letter.
    const int left = CountColour(said, QRect(kPlotLeft, kPlotTop, kPlotWidth / 2, plot.height()), text);
    const int right = CountColour(said, QRect(kPlotLeft + kPlotWidth / 2, kPlotTop, kPlotWidth / 2, plot.height()), text);
    // The centred text leaves about as many light pixels in the left half as in the right, within
    // a fifth of their total.
    EXPECT_NEAR(left, right, (left + right) / 5);
    curve->SetNoTelemetry(false);
    EXPECT_EQ(CountColour(Paint(), plot, text), 0);
}
