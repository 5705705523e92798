/*
 * Positions the main window's controls from the rectangles ComputeMainLayout returns for the
 * client size and the sizes requested here. It keeps the three splitter rectangles so that
 * SplitterAt can test mouse positions against them. DragSplitter turns a drag into a new requested
 * size, which the next Place applies. In full screen only the video background moves; the other
 * controls and the splitter rectangles stay as they were.
 */
#include "app/PanelLayout.h"

#include "app/MainLayout.h"
#include "app/MainWindowControls.h"
#include "app/VideoSurfaces.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CMySliderControl.h"
#include "controls/CPngStatic.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CStatusBoardStatic.h"
#include "controls/CVideoSlider.h"
#include "controls/CVideoStaticBg.h"

namespace {
constexpr int kListSplitterOffset = 74;  // from the bottom edge to the list's requested top
constexpr int kColumnSplitterOffset = 10;

void Move(QWidget* widget, const QRect& rect) {
    if (!widget) return;
    widget->setGeometry(rect);
    widget->update();
}
}  // namespace

PanelLayout::PanelLayout(MainWindowControls& controls, VideoSurfaces& video)
    : m_controls(controls), m_video(video), m_curveHeight(controls.curve->height()) {}

void PanelLayout::Place(QSize client, std::optional<QRect> fullScreenArea) {
    const MainWindowControls& c = m_controls;
    // Returns before m_placedClient changes, so RightColumnWidth and MapHeight go on scaling
    // against the last windowed client size.
    if (fullScreenArea) {
        Move(c.videoBackground, *fullScreenArea);
        m_video.Fit(true);
        return;
    }
    // Set before RightColumnWidth and MapHeight are read below, so both scale to this client: a
    // width of 240 asked at one client width gives 480 in a client twice as wide.
    m_placedClient = client;
    LayoutInput in;
    in.client = client;
    in.rightColumnWidth = RightColumnWidth();
    in.mapHeight = MapHeight();
    in.listHeight = m_listHeight;
    in.mapEnabled = m_mapEnabled;
    in.gsensorEnabled = m_gsensorEnabled;
    in.gsensorHeight = m_curveHeight;
    const MainLayout l = ComputeMainLayout(in);

    Move(c.close, l.close);
    Move(c.maximise, l.maximise);
    Move(c.minimise, l.minimise);
    Move(c.help, l.help);
    Move(c.large, l.large);
    Move(c.medium, l.medium);
    Move(c.small, l.small);
    Move(c.mapArea, l.mapWindow);
    Move(c.fileList, l.fileList);
    m_splitMapFile = l.splitMapFile;
    m_splitColumns = l.splitColumns;
    Move(c.videoBackground, l.videoBackground);
    m_video.Fit(false);
    Move(c.statusBoard, l.statusBoard);
    Move(c.positionSlider, l.positionSlider);
    // A switched-off curve is not moved and keeps its last rectangle.
    if (m_gsensorEnabled) Move(c.curve, l.gsensorCurve);
    Move(c.groupList, l.groupList);
    m_splitVideoList = l.splitVideoList;
    Move(c.open, l.open);
    Move(c.snap, l.snap);
    Move(c.save, l.save);
    Move(c.del, l.del);
    Move(c.next, l.next);
    Move(c.stop, l.stop);
    Move(c.play, l.play);
    Move(c.fast, l.fast);
    Move(c.mute, l.mute);
    Move(c.volumeSlider, l.volumeSlider);
    // Matched by position: the k-th rectangle of l.switches goes to the k-th button of this list.
    CGdipButton* const switches[] = {c.loop, c.kml, c.mapSwitch, c.gsensorSwitch, c.lock};
    for (size_t k = 0; k < l.switches.size(); ++k) Move(switches[k], l.switches[k]);
}

void PanelLayout::ShowAroundVideo(bool show) {
    const MainWindowControls& c = m_controls;
    QWidget* const around[] = {c.play,    c.stop,     c.next,      c.fast,           c.del,       c.save,
                               c.snap,    c.open,     c.loop,      c.flip,           c.kml,       c.mapSwitch,
                               c.gsensorSwitch,       c.lock,      c.positionSlider, c.volumeSlider, c.gps,
                               c.close,   c.maximise, c.minimise,  c.help,           c.mute,      c.logo,
                               c.groupList,           c.fileList,  c.speed,          c.small,     c.medium,
                               c.large,   c.banner};
    // The curve shows only when it is both asked for and switched on; the status board is hidden
    // either way.
    c.curve->setVisible(show && m_gsensorEnabled);
    for (QWidget* widget : around) widget->setVisible(show);
    c.statusBoard->hide();
    if (!c.mapArea) return;
    // When not shown, the map area is shrunk into the corner rather than hidden; the next Place
    // moves it back to its rectangle.
    if (m_mapEnabled && show)
        c.mapArea->show();
    else
        c.mapArea->setGeometry(0, 0, 1, 1);
}

// Tested in this order, so where rectangles overlap, the map-file splitter wins over the
// video-list one, and that one over the columns one.
PanelLayout::Splitter PanelLayout::SplitterAt(QPoint pos) const {
    if (m_splitMapFile.contains(pos)) return Splitter::MapFile;
    if (m_splitVideoList.contains(pos)) return Splitter::VideoList;
    if (m_splitColumns.contains(pos)) return Splitter::Columns;
    return Splitter::None;
}

void PanelLayout::DragSplitter(Splitter splitter, QPoint pos, QSize client) {
    switch (splitter) {
    case Splitter::MapFile:
        // Measured from below the top band; the client height is kept so that MapHeight can
        // rescale the value later.
        m_mapHeight = pos.y() - kTopBandHeight;
        m_mapHeightAt = client.height();
        break;
    case Splitter::VideoList:
        // Held unscaled and measured from the bottom edge: a client 800 high with the pointer at y
        // 600 gives 800 − 600 − 74 = 126.
        m_listHeight = client.height() - pos.y() - kListSplitterOffset;
        break;
    case Splitter::Columns:
        // A client width of 1000 with the pointer at x 700 gives 1000 − 700 − 10 = 290, kept
        // together with 1000; a later Place at width 1200 asks for 290 × 1200 / 1000 = 348.
        m_rightColumnWidth = client.width() - pos.x() - kColumnSplitterOffset;
        m_rightColumnAt = client.width();
        break;
    case Splitter::None:
        break;
    }
}
