// Clip marks and the clip export: marks (milliseconds since 1970) at the playing time (keys I and O) or
// at a point of the position slider (its right-click menu), shown on the slider and the curve, and the
// export of the span between them, which runs beside the window with a progress dialog.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

class CGSensorCtrl;
class CRecordingCatalog;
class CTarvoSettings;
class CVideoSlider;
class ClipExportTask;
class IMediaEngine;
class IShellDialogs;
class PositionSliderState;
class QMenu;
class QProgressDialog;
class QWidget;
struct WindowBusy;

class ClipMarks : public QObject {
public:
    // window owns the menu, the progress dialog and the boxes; I and O work wherever its focus is.
    ClipMarks(QWidget& window, CTarvoSettings& settings, IShellDialogs& dialogs, CRecordingCatalog& catalog,
              IMediaEngine& media, const PositionSliderState& sliderState, CVideoSlider& slider, CGSensorCtrl& curve,
              const WindowBusy& busy);
    ~ClipMarks() override;

    void OnMarkStart(std::optional<int> sliderPosition = std::nullopt);
    void OnMarkEnd(std::optional<int> sliderPosition = std::nullopt);
    void OnClearMarks();
    void OnExportClip(bool withInstruments = false);
    std::optional<int64_t> MarkStartMs() const { return m_markStartMs; }
    std::optional<int64_t> MarkEndMs() const { return m_markEndMs; }
    bool ExportRunning() const { return m_clipTask != nullptr; }
    QProgressDialog* ProgressDialog() const;
    // The right-click menu of the position slider, for a click at sliderPosition.
    std::unique_ptr<QMenu> BuildSliderMenu(int sliderPosition);
    // Shows the marks that fall in the current recording on the slider and the curve.
    void Show();

private:
    // The moment of the current recording at a slider position, or at the playing time.
    std::optional<int64_t> InstantMs(std::optional<int> sliderPosition) const;
    void OnExportFinished();

    QWidget& m_window;
    CTarvoSettings& m_settings;
    IShellDialogs& m_dialogs;
    CRecordingCatalog& m_catalog;
    IMediaEngine& m_media;
    const PositionSliderState& m_sliderState;
    CVideoSlider& m_slider;
    CGSensorCtrl& m_curve;
    const WindowBusy& m_busy;
    std::optional<int64_t> m_markStartMs, m_markEndMs;
    std::unique_ptr<ClipExportTask> m_clipTask;
    QPointer<QProgressDialog> m_clipProgress;
};
