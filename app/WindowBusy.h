// Whether a folder scan or a file operation runs: then the commands on recordings and playback do
// nothing, and the input of the sliders and lists is dropped.
#pragma once

#include <QObject>
#include <QSet>

class QWidget;

struct WindowBusy {
    bool scanning = false;
    bool fileOperation = false;
    bool Any() const { return scanning || fileOperation; }
};

// Drops mouse, wheel and key input of the widgets it holds (and their children) while busy.
class BusyInputFilter : public QObject {
public:
    explicit BusyInputFilter(const WindowBusy& busy) : m_busy(busy) {}
    void Hold(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const WindowBusy& m_busy;
    QSet<QObject*> m_held;
};
