// The three areas of the main window and what lies in them: video with slider, curve and group list on
// the left, map over file list on the right, the two splitters between them and the one between the
// columns; which of the map and the curve show; the controls around the video, hidden in full screen.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

#include "app/WindowPlacement.h"

class VideoSurfaces;
struct MainWindowControls;

class PanelLayout {
public:
    enum class Splitter { None, MapFile, VideoList, Columns };

    PanelLayout(MainWindowControls& controls, VideoSurfaces& video);

    // Places every control for the client size; in full screen (fullScreenArea: the monitor in client
    // coordinates) only the video, over the whole area.
    void Place(QSize client, std::optional<QRect> fullScreenArea = std::nullopt);
    // Shows or hides the controls around the video; the map window is parked at 1 × 1 when hidden.
    void ShowAroundVideo(bool show);

    Splitter SplitterAt(QPoint pos) const;
    // A splitter dragged to pos changes the size it holds; Place shows it. The right column's width and
    // the map's height keep their share of the window: they grow and shrink with it.
    void DragSplitter(Splitter splitter, QPoint pos, QSize client);

    // The map and the curve shown or not (the next Place makes room for them).
    void SetMapEnabled(bool on) { m_mapEnabled = on; }
    void SetGSensorEnabled(bool on) { m_gsensorEnabled = on; }
    bool MapEnabled() const { return m_mapEnabled; }
    bool GSensorEnabled() const { return m_gsensorEnabled; }

    QRect SplitMapFile() const { return m_splitMapFile; }
    QRect SplitVideoList() const { return m_splitVideoList; }
    QRect SplitColumns() const { return m_splitColumns; }
    // The requested sizes at the client size of the last Place.
    int RightColumnWidth() const { return Scaled(m_rightColumnWidth, m_placedClient.width(), m_rightColumnAt); }
    int MapHeight() const { return Scaled(m_mapHeight, m_placedClient.height(), m_mapHeightAt); }
    int ListHeight() const { return m_listHeight; }

private:
    // value, requested when the window's extent was at, for the extent now; value itself while at is unknown.
    static int Scaled(int value, int now, int at) { return at > 0 && now > 0 ? int(qint64(value) * now / at) : value; }

    MainWindowControls& m_controls;
    VideoSurfaces& m_video;
    // The right column's width and the map's height with the client width and height they were asked at:
    // 240 × 240 in the smallest window.
    int m_rightColumnWidth = 240;
    int m_rightColumnAt = kMinWindowWidth;
    int m_mapHeight = 240;
    int m_mapHeightAt = kMinWindowHeight;
    QSize m_placedClient;
    int m_listHeight = 120;
    int m_curveHeight;  // a switched-off curve keeps its height, so that it comes back as it was
    bool m_mapEnabled = true;
    bool m_gsensorEnabled = true;
    QRect m_splitMapFile, m_splitVideoList, m_splitColumns;
};
