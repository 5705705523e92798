// The speed of the current telemetry sample in the top bar: a glowing number and "Km/h".
// It takes the hover for its own tooltip and leaves every mouse button to the main window (the
// events it ignores go on to its parent), which turns a click on it into the other unit.
#pragma once

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "map/core/TrackPlotting.h"
#include "common/SpeedUnit.h"

class CSpeedLabelStatic : public QWidget, public ISpeedReadoutView {
    Q_OBJECT
public:
    explicit CSpeedLabelStatic(QWidget* parent = nullptr);

    // The speed is kept as a 16-bit value; valid false shows the background only. Repaints only
    // when what is shown changes.
    void SetSpeed(bool valid, int speedKmh) override;
    // Shows "--" over "no GPS" while the recording has no telemetry, whatever SetSpeed says.
    void SetNoTelemetry(bool none) override;
    bool ShowsNoTelemetry() const { return m_noTelemetry; }
    void FormatTexts();
    void SetUnit(SpeedUnit unit);
    SpeedUnit Unit() const { return m_unit; }

    bool IsValid() const { return m_bValid; }
    uint16_t SpeedKmh() const { return m_nSpeedKmh; }
    const QString& ValueText() const { return m_strValue; }
    const QString& UnitText() const { return m_strUnit; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strValue = QStringLiteral("  0");
    bool m_bValid = true;
    bool m_noTelemetry = false;
    uint16_t m_nSpeedKmh = 0;
    QString m_strUnit = QStringLiteral("Km/h");
    SpeedUnit m_unit = SpeedUnit::Kmh;
    // The glowing number and unit per shown value, drawn once for the control's size and ratio.
    static constexpr int kCachedValues = 256;
    QCache<QString, QImage> m_glow{kCachedValues};
    QSize m_glowSize;
    qreal m_glowRatio = 0;
};
