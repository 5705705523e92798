// What the main window paints itself: the resize grip only outside full screen, and the lists'
// headers in the lists' colours over their whole width.
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableView>

#include "app/ControlIds.h"
#include "app/WindowFrame.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "common/WindowMessages.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "tests/shell/ShellTestSupport.h"

using namespace ControlId;

namespace {

class WindowLooks : public ShellTest {};

// The window's own painting, without its children.
QImage OwnPaint(QWidget& window) {
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

int GripPixels(const QImage& image) {
    int n = 0;
    for (int y = image.height() - 26; y < image.height(); ++y)
        for (int x = image.width() - 26; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == QColor(150, 150, 150);
    return n;
}

TEST_F(WindowLooks, GripIsDrawnExceptInFullScreen) {
    CTarvoDlg& w = Window({900, 600});
    ListOneRecording(w);
    EXPECT_GT(GripPixels(OwnPaint(w)), 20);
    CWindowMessageEvent toggle(WindowMessage::kToggleFullScreen);
    QCoreApplication::sendEvent(&w, &toggle);
    ASSERT_TRUE(w.Frame().IsFullScreen());
    EXPECT_EQ(GripPixels(OwnPaint(w)), 0);
    CWindowMessageEvent back(WindowMessage::kToggleFullScreen);
    QCoreApplication::sendEvent(&w, &back);
    EXPECT_GT(GripPixels(OwnPaint(w)), 20);
}

TEST_F(WindowLooks, HeaderRightOfTheLastColumnHasTheHeadersColour) {
    CTarvoDlg& w = Window({1600, 1000});
    for (QTableView* table : std::initializer_list<QTableView*>{w.Controls().groupList, w.Controls().fileList}) {
        const int id = ControlIdOf(table);
        QHeaderView* header = table->horizontalHeader();
        for (int c = 0; c < header->count() && header->length() + 10 >= header->width(); ++c) header->resizeSection(c, 20);
        ASSERT_LT(header->length() + 10, header->width()) << id << ": the list is not wider than its columns";
        const QImage image = header->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int x : {header->length() + 4, header->width() - 3})
            EXPECT_EQ(QColor(image.pixel(x, header->height() / 2)), QColor(32, 32, 32)) << id << " x " << x;
    }
}

}  // namespace
