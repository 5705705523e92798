/*
 * A top-bar speed readout that keeps the last speed, unit and no-telemetry flag, formats them into
 * a padded number and a unit text, and paints them as glowing text. Each setter returns early when
 * nothing changes, so it repaints only on a visible change. Painted images are cached per
 * value-and-unit text and rebuilt when the size or device pixel ratio changes.
 */
#include "controls/CSpeedLabelStatic.h"

#include <QPainter>

#include "controls/GlowText.h"
#include "controls/SkinImages.h"

CSpeedLabelStatic::CSpeedLabelStatic(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CSpeedLabelStatic::SetSpeed(bool valid, int speedKmh) {
    // The cast wraps modulo 65536, and the change check compares the wrapped value.
    const uint16_t speed = static_cast<uint16_t>(speedKmh);
    if (valid == m_bValid && speed == m_nSpeedKmh) return;
    m_bValid = valid;
    m_nSpeedKmh = speed;
    FormatTexts();
    update();
}

void CSpeedLabelStatic::SetNoTelemetry(bool none) {
    if (none == m_noTelemetry) return;
    m_noTelemetry = none;
    update();
}

void CSpeedLabelStatic::SetUnit(SpeedUnit unit) {
    if (unit == m_unit) return;
    m_unit = unit;
    FormatTexts();
    update();
}

void CSpeedLabelStatic::FormatTexts() {
    m_strUnit = SpeedUnitText(m_unit);
    // %3d right-aligns in three characters, so 7 becomes "  7" and 120 stays "120".
    m_strValue = QString::asprintf("%3d", SpeedInUnit(m_nSpeedKmh, m_unit));
}

void CSpeedLabelStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The no-telemetry flag wins over an invalid speed; only an invalid speed with telemetry
    // present paints bare background.
    if (!m_bValid && !m_noTelemetry) {
        painter.fillRect(rect(), SkinBackColor);
        return;
    }
    const QString value = m_noTelemetry ? QStringLiteral(" --") : m_strValue;
    const QString unit = m_noTelemetry ? QStringLiteral("no GPS") : m_strUnit;
    const qreal ratio = devicePixelRatioF();
    // Cached images have the old pixel size, so a resize or a move to a screen with another ratio
    // drops them all.
    if (m_glowSize != size() || m_glowRatio != ratio) {
        m_glow.clear();
        m_glowSize = size();
        m_glowRatio = ratio;
    }
    const QString key = value + QLatin1Char('|') + unit;
    QImage* glow = m_glow.object(key);
    if (!glow) {
        glow = new QImage(size() * ratio, QImage::Format_RGB32);
        glow->setDevicePixelRatio(ratio);
        QPainter text(glow);
        text.fillRect(rect(), SkinBackColor);
        DrawGlowText(text, value, 0, 10, 20, GlowTextStyle::Speed);
        DrawGlowText(text, unit, 40, 18, 12, GlowTextStyle::Speed);
        text.end();
        m_glow.insert(key, glow);
    }
    painter.drawImage(QPoint(0, 0), *glow);
}
