// The position and volume sliders: dead zone, clicks, drags, messages and their look.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <QWidget>

#include "common/WindowMessages.h"
#include "controls/CMySliderControl.h"
#include "controls/CVideoSlider.h"

namespace {

// A parent that counts the private messages it receives and paints one flat colour.
class MessageCounter : public QWidget {
public:
    // Wide enough to hold the 600-pixel position slider and the volume slider.
    MessageCounter() { resize(900, 100); }
    std::vector<int> codes;
    // Holds the watched slider's value as each message arrives, which shows that the value is
    // updated before the message is sent.
    std::vector<int> positionsAtMessage;
    QAbstractSlider* watched = nullptr;
    QColor colour{40, 60, 200};

protected:
    // Window messages are recorded and consumed here, so they never reach QWidget's own handling.
    bool event(QEvent* e) override {
        if (CWindowMessageEvent::IsWindowMessage(e)) {
            codes.push_back(static_cast<CWindowMessageEvent*>(e)->Code());
            if (watched) positionsAtMessage.push_back(watched->value());
            return true;
        }
        return QWidget::event(e);
    }
    // A known flat colour lets the look test detect where a slider has no background of its own.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

class Sliders : public ::testing::Test {
protected:
    MessageCounter window;
};

// The dead zone shrinks as the slider widens: 600 px gives 29 and a scale of 971, and by 20000 px
// it reaches 0.
TEST_F(Sliders, DeadZoneFollowsTheWidth) {
    struct Case {
        int width, offset;
    } cases[] = {{100, 177}, {600, 29}, {579, 30}, {800, 22}, {17760, 1}, {20000, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PositionSliderState::DeadZone(c.width), c.offset);
        PositionSliderState shared;
        CVideoSlider slider(&window, &window);
        slider.ShareState(shared);
        slider.resize(c.width, 20);
        // Rendering off screen runs the paint code, which is where the shared state learns the
        // dead zone.
        slider.grab();  // draws the channel, which publishes the dead zone
        EXPECT_EQ(shared.Offset(), c.offset) << c.width;
        EXPECT_EQ(shared.Scale(), 1000 - c.offset) << c.width;
    }
}

// A press moves the value at once without sending anything; only the release sends a single
// kSeekMoved.
TEST_F(Sliders, PositionClickJumpsWithoutMessageAndReleaseSendsOnce) {
    CVideoSlider slider(&window, &window);
    slider.setGeometry(0, 0, 600, 20);
    window.watched = &slider;
    window.show();
    slider.grab();
    const QRect channel = slider.ChannelRect();
    struct Case {
        int x;
        int position;
    } cases[] = {
        {0, 29},                                  // left of the channel: raised to the dead zone
        {channel.left(), 29},                     // the dead zone itself
        {channel.left() + channel.width() / 2, 500},
        {channel.right() + 1, 1000},
        {599, 1000},                              // limited by the range
    };
    for (const Case& c : cases) {
        window.codes.clear();
        // Presses left of the channel are raised to the dead zone, and presses past its right end
        // are clamped to 1000.
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(c.x, 10));
        EXPECT_EQ(slider.value(), c.position) << c.x;
        EXPECT_TRUE(window.codes.empty()) << c.x;
        EXPECT_TRUE(slider.IsDragging());
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(c.x, 10));
        EXPECT_EQ(window.codes, (std::vector<int>{WindowMessage::kSeekMoved})) << c.x;
        EXPECT_FALSE(slider.IsDragging());
    }
}

TEST_F(Sliders, PositionDragSendsEveryMoveWithTheNewPosition) {
    CVideoSlider slider(&window, &window);
    slider.setGeometry(0, 0, 600, 20);
    window.watched = &slider;
    window.show();
    // The press sends nothing, each of the three moves sends one message, and the release sends
    // one more, for four in all.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(100, 10));
    for (int x : {150, 200, 250}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), slider.mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(&slider, &move);
    }
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(250, 10));
    EXPECT_EQ(window.codes.size(), 4u);
    const QRect channel = slider.ChannelRect();
    // Maps a pixel to the 0-1000 range by integer division over the channel; the release repeats
    // the last move's position.
    const auto at = [&](int x) { return (x - channel.left()) * 1000 / channel.width(); };
    EXPECT_EQ(window.positionsAtMessage, (std::vector<int>{at(150), at(200), at(250), at(250)}));
    // Moves without a press send nothing.
    QMouseEvent hover(QEvent::MouseMove, QPointF(300, 10), slider.mapToGlobal(QPointF(300, 10)), Qt::NoButton,
                      Qt::NoButton, {});
    // A move with no button held must not count as a drag.
    QCoreApplication::sendEvent(&slider, &hover);
    EXPECT_EQ(window.codes.size(), 4u);
}

// The curve may paint before the slider: the cursor's x is known as soon as the value or the size
// changes, and it is the thumb's centre.
TEST_F(Sliders, CursorXIsTheThumbsCentreBeforeAnyPaint) {
    PositionSliderState shared;
    CVideoSlider slider(&window, &window);
    slider.ShareState(shared);
    window.show();  // a hidden slider gets its size changes only when shown
    for (int width : {600, 300}) {
        // The cursor's x is updated as soon as the size changes, with no paint in between.
        slider.resize(width, 20);
        const QRect channel = slider.ChannelRect();
        for (int position : {0, 17, 500, 1000}) {
            slider.setValue(position);
            // For example, position 500 puts the cursor half a channel width in from the channel's
            // left edge.
            EXPECT_EQ(shared.cursorX, channel.left() + position * channel.width() / 1000) << width << " " << position;
            const QRect thumb = SkinSlider::ThumbRect(slider.rect(), channel, position, 0, 1000);
            EXPECT_TRUE(thumb.contains(shared.cursorX, thumb.center().y()));
        }
    }
    slider.setValue(1000);
    slider.resize(800, 20);  // a wider slider moves the thumb's centre along
    // At 1000 the centre sits one pixel past the channel's right edge, following the new width.
    EXPECT_EQ(shared.cursorX, slider.ChannelRect().right() + 1);
}

TEST_F(Sliders, VolumeDragSendsEveryMoveAndOnceAtRelease) {
    CMySliderControl volume(&window, &window);
    volume.setGeometry(10, 10, 116, 20);
    window.watched = &volume;
    window.show();
    // A new volume control starts at 50 on a range that ends at 100.
    EXPECT_EQ(volume.value(), 50);
    EXPECT_EQ(volume.maximum(), 100);
    // Pressing 8 + 37 pixels in gives 37, one unit per pixel inside an 8-pixel inset of the
    // 116-pixel control.
    QTest::mousePress(&volume, Qt::LeftButton, {}, QPoint(8 + 37, 10));
    EXPECT_EQ(volume.value(), 37);
    EXPECT_TRUE(window.codes.empty());
    // Dragging beyond both ends must clamp the value to 0 and then 100.
    for (int x : {0, 200}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), volume.mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(&volume, &move);
    }
    QTest::mouseRelease(&volume, Qt::LeftButton, {}, QPoint(200, 10));
    // Two moves plus the release make three messages, and the press adds none.
    EXPECT_EQ(window.codes, (std::vector<int>(3, WindowMessage::kVolumeMoved)));
    EXPECT_EQ(window.positionsAtMessage, (std::vector<int>{0, 100, 100}));  // limited to the range
}

TEST_F(Sliders, ThumbColoursAndTheWindowShowingThroughTheVolumeSlider) {
    CVideoSlider position(&window, &window);
    position.setGeometry(0, 0, 600, 20);
    CMySliderControl volume(&window, &window);
    volume.setGeometry(0, 50, 116, 20);
    window.show();
    position.setValue(500);
    const auto thumbCentre = [](const QAbstractSlider& s) {
        const QRect channel = SkinSlider::Channel(s.rect());
        return SkinSlider::ThumbRect(s.rect(), channel, s.value(), s.minimum(), s.maximum()).center();
    };
    // The idle thumb is drawn green; while pressed, the same spot turns magenta.
    EXPECT_EQ(position.grab().toImage().pixelColor(thumbCentre(position)), QColor(100, 250, 100));
    QTest::mousePress(&position, Qt::LeftButton, {}, thumbCentre(position));
    EXPECT_EQ(position.grab().toImage().pixelColor(thumbCentre(position)), QColor(240, 0, 180));
    QTest::mouseRelease(&position, Qt::LeftButton, {}, thumbCentre(position));

    const QImage whole = window.grab().toImage();
    // Volume slider points are shifted by its (0, 50) placement inside the window.
    EXPECT_EQ(whole.pixelColor(QPoint(0, 50) + thumbCentre(volume)), QColor(255, 0, 0));
    // A point inside the volume slider but off its thumb shows the parent's flat colour.
    EXPECT_EQ(whole.pixelColor(QPoint(2, 51)), window.colour);  // no background of its own
    // The position slider, by contrast, fills its own background with a near-black colour.
    EXPECT_EQ(whole.pixelColor(QPoint(100, 10)), QColor(5, 5, 5));  // the position slider's own background
}

}  // namespace
