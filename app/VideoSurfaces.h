// The picture's two surfaces: the one in front, which the engine plays into, and the standby one beneath
// it, into which the next recording is prepared; at a hand-over they trade places. Hands the engine their
// native windows and fits the front one into the video background with the recording's aspect ratio.
#pragma once

#include <QObject>

class CRecordingCatalog;
class CVideoStatic;
class IMediaEngine;
struct MainWindowControls;

class VideoSurfaces : public QObject {
public:
    VideoSurfaces(MainWindowControls& controls, IMediaEngine& media, CRecordingCatalog& catalog,
                  QObject* parent = nullptr);

    // Gives the engine both native windows, now and whenever Qt gives a surface a new one.
    void AttachToEngine();
    // The front surface inside the background: shrunk by the background's edge unless in full screen,
    // then narrowed to the current recording's picture; the standby one takes the same place.
    void Fit(bool fullScreen);
    // Hiding the front surface lets the window paint it again the next time it shows.
    void ShowFront(bool show);
    // Shown beneath the front surface and painting nothing, so that, once in front, it shows the old
    // picture until the engine draws its own.
    void ShowStandby(bool show);
    // The standby surface comes to the front in the place of the current one, which goes beneath.
    void Swap();
    CVideoStatic& Front() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindowControls& m_controls;
    IMediaEngine& m_media;
    CRecordingCatalog& m_catalog;
};
