// The painter of the clip overlay: its numbers as text, where its panels go at the usual picture sizes,
// and what the panels show: the UTC line, the event name while the event lasts and its mark after it,
// "no fix" in place of the position.
#include <gtest/gtest.h>

#include <QImage>

#include "overlay/InstrumentPainter.h"
#include "overlay/OverlayFormat.h"
#include "overlay/OverlayStyle.h"

namespace {

// Tenths are cut, so .999 shows .9 and .050 shows .0. A clock value of -1 ms wraps to the previous
// day's last tenth instead of going negative.
TEST(OverlayFormat, NumbersAsText) {
    const struct {
        QString got, expected;
    } cases[] = {
        {OverlayClockText(1778922727999, true), "09:12:07.9"},  // tenths cut, not rounded
        {OverlayClockText(1778922727050, true), "09:12:07.0"},
        {OverlayDateText(1778922727000, true), "2026-05-16"},
        {OverlayClockText(-1, true), "23:59:59.9"},
        {OverlayLatitudeText(52.5), QString::fromUtf8("52.50000° N")},
        {OverlayLatitudeText(-33.868123), QString::fromUtf8("33.86812° S")},
        {OverlayLongitudeText(-73.98), QString::fromUtf8("73.98000° W")},
        {OverlayLongitudeText(151.2093), QString::fromUtf8("151.20930° E")},
        {OverlaySpeedText(52.2, SpeedUnit::Kmh), "52"},
        {OverlaySpeedText(52.5, SpeedUnit::Kmh), "53"},
        {OverlaySpeedText(100, SpeedUnit::Mph), "62"},
        {OverlaySpeedText(-0.4, SpeedUnit::Kmh), "0"},
        {OverlayUnitText(SpeedUnit::Kmh), "km/h"},
        {OverlayUnitText(SpeedUnit::Mph), "mph"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.toStdString(), c.expected.toStdString());
}

// Every panel must lie inside the frame, have even position and size (the four parities summed to
// zero means each is even), and overlap no other panel, at each size with and without the UTC
// line.
TEST(OverlayLayout, PanelsFitApartOnEvenPixelsAtEverySize) {
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(640, 480), QSize(3840, 2160), QSize(2560, 1080)}) {
        for (const bool utc : {false, true}) {
            const OverlayLayout l = OverlayLayoutFor(size, utc);
            const QRect panels[] = {l.time, l.position, l.speed, l.gMeter};
            for (const QRect& p : panels) {
                EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(p)) << size.width() << "x" << size.height();
                EXPECT_EQ(p.x() % 2 + p.y() % 2 + p.width() % 2 + p.height() % 2, 0);
                for (const QRect& other : panels)
                    if (&other != &p) {
                        EXPECT_FALSE(p.intersects(other));
                    }
            }
            // The camera's own date stamp keeps the bottom band.
            EXPECT_LE(l.gMeter.bottom(), size.height() * 0.9);
            EXPECT_GT(l.time.height(), 0);
        }
    }
    // Scaled with the picture: 720 lines get two thirds of 1080's.
    const OverlayLayout full = OverlayLayoutFor({1920, 1080}, false), hd = OverlayLayoutFor({1280, 720}, false);
    // 720 / 1080 = 2/3, so 1280×720's speed panel should be two thirds of 1920×1080's, within 2
    // px.
    EXPECT_NEAR(hd.speed.width(), full.speed.width() * 2 / 3.0, 2);
    // The UTC line makes the time panel taller.
    EXPECT_GT(OverlayLayoutFor({1920, 1080}, true).time.height(), full.time.height());
}

QImage Image(const OverlayPatch& p) {
    // The stride counts pixels, so ×4 gives bytes per line. copy() detaches the image from the
    // patch's buffer, which the QImage constructor only borrows.
    return QImage(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height, p.stride * 4,
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

// Pixels of the image (unpremultiplied, nearly opaque) within a few steps of the colour.
int PixelsOf(const QImage& premultiplied, QColor colour) {
    // Converting to straight alpha lets colours be compared without the premultiplied darkening. A
    // pixel counts if its alpha is above 240 and every channel is within 11 steps.
    const QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() > 240 && std::abs(c.red() - colour.red()) < 12 && std::abs(c.green() - colour.green()) < 12 &&
                std::abs(c.blue() - colour.blue()) < 12)
                ++n;
        }
    return n;
}

// Builds a moment with a fix and G data at the given time. At(1), for example, gives clipUs
// 1000000 and cameraMs 1000 past the fixed base, with speed 50 at 52.5, 13.4.
OverlayMoment At(double seconds) {
    OverlayMoment m;
    m.clipUs = int64_t(seconds * 1e6);
    m.cameraMs = 1778922724000 + m.clipUs / 1000;
    m.fix = true;
    m.latitude = 52.5;
    m.longitude = 13.4;
    m.speedKmh = 50;
    m.hasG = true;
    m.verticalG = 1;
    return m;
}

TEST(InstrumentPainter, PatchesAreTheLayoutsSemiTransparentPanels) {
    InstrumentPainter painter(SpeedUnit::Kmh);
    painter.Begin(1280, 720, OverlaySpan{});
    const std::vector<OverlayPatch> patches = painter.Paint(At(1));
    const OverlayLayout& l = painter.Layout();
    // Patches come back in the order time, speed, gMeter, position, which differs from the layout
    // test's order.
    ASSERT_EQ(patches.size(), 4u);
    const QRect expected[] = {l.time, l.speed, l.gMeter, l.position};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(QRect(patches[i].x, patches[i].y, patches[i].width, patches[i].height), expected[i]);
        const QImage image = Image(patches[i]);
        // Pixel (0, 0) is cut away by the rounded corner. Four pixels in, at mid height, alpha
        // must lie between 100 and 230.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "rounded corner " << i;
        const int alpha = qAlpha(image.pixel(4, image.height() / 2));
        EXPECT_GT(alpha, 100) << i;
        EXPECT_LT(alpha, 230) << i;  // the road shows through
    }
}

TEST(InstrumentPainter, UtcLineWhenTheSpanKnowsIt) {
    OverlaySpan span;
    span.utcKnown = true;
    InstrumentPainter painter(SpeedUnit::Kmh);
    painter.Begin(1920, 1080, span);
    OverlayMoment m = At(1);
    // Paint 0 is the time panel. The first paint leaves utcMs unset, and the second sets UTC two
    // hours behind the camera's clock.
    const QImage without = Image(painter.Paint(m)[0]);
    m.utcMs = m.cameraMs - 7200000;
    const QImage with = Image(painter.Paint(m)[0]);
    EXPECT_EQ(with.size(), painter.Layout().time.size());
    const QRect lower(0, with.height() * 6 / 10, with.width(), with.height() * 4 / 10);
    const QRect upper(0, 0, with.width(), with.height() / 2);
    // Only the lower 40 % changes with UTC; the upper half, holding the camera's clock, is
    // identical.
    EXPECT_NE(with.copy(lower), without.copy(lower));
    EXPECT_EQ(with.copy(upper), without.copy(upper));
    EXPECT_GT(PixelsOf(with.copy(lower), overlay_style::kAccent), 10);  // "UTC"
}

TEST(InstrumentPainter, EventNamedWhileItLastsAndMarkedAfter) {
    OverlaySpan span;
    OverlayEvent braking;
    braking.kind = GEventKind::Braking;
    braking.startUs = 2000000;
    braking.endUs = 2500000;
    braking.peakHorizontalG = {0, -0.6};
    span.events.push_back(braking);
    InstrumentPainter painter(SpeedUnit::Kmh);
    painter.Begin(1920, 1080, span);
    const QColor red = overlay_style::EventColour(GEventKind::Braking);
    // Patch 2 is the G meter. The braking event runs from 2.0 s to 2.5 s of the clip.
    const auto redPixels = [&](double seconds) { return PixelsOf(Image(painter.Paint(At(seconds))[2]), red); };
    // 5.4 s is 2.9 s past the event's end, and 5.6 s is 3.1 s past it, on either side of the 3 s
    // during which the name stays.
    const int before = redPixels(1.9), during = redPixels(2.2), justAfter = redPixels(5.4), later = redPixels(5.6);
    EXPECT_EQ(before, 0);
    EXPECT_GT(during, 1000);         // the name on its chip
    EXPECT_EQ(justAfter, during);    // up to 3 s after its end
    EXPECT_GT(later, 20);            // the mark where it was strongest stays
    EXPECT_LT(later, during / 5);
}

TEST(InstrumentPainter, NoFixSaidInPlaceOfSpeedAndPosition) {
    OverlaySpan span;
    // The route runs from 52.5, 13.4 at 0 µs to 52.501, 13.401 at 1 s. At 0.5 s the moment sits
    // midway.
    span.route = {{0, 52.5, 13.4}, {1000000, 52.501, 13.401}};
    InstrumentPainter painter(SpeedUnit::Kmh);
    painter.Begin(1920, 1080, span);
    OverlayMoment m = At(0.5);
    m.latitude = 52.5005;
    m.longitude = 13.4005;
    // Patch 1 is the speed panel and patch 3 the position panel. Each is painted once with a fix
    // and once without.
    const QImage speedFix = Image(painter.Paint(m)[1]), routeFix = Image(painter.Paint(m)[3]);
    m.fix = false;
    const std::vector<OverlayPatch> lost = painter.Paint(m);
    const QImage speedLost = Image(lost[1]), routeLost = Image(lost[3]);
    EXPECT_NE(speedFix, speedLost);
    EXPECT_GT(PixelsOf(speedLost, overlay_style::kWarning), 50);
    EXPECT_EQ(PixelsOf(speedFix, overlay_style::kWarning), 0);
    EXPECT_GT(PixelsOf(routeLost, overlay_style::kWarning), 50);
    EXPECT_EQ(PixelsOf(routeFix, overlay_style::kWarning), 0);
    // Halfway along, the part driven is drawn in amber; before the start nothing is.
    EXPECT_GT(PixelsOf(routeFix, overlay_style::kAccent), 50);
    // At -0.1 s the clip is before the route's first point, so no part of the route counts as
    // driven.
    EXPECT_EQ(PixelsOf(Image(painter.Paint(At(-0.1))[3]), overlay_style::kAccent), 0);
}

}  // namespace
