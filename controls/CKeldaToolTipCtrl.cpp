/*
 * Replaces Qt's plain tooltips on registered tool widgets with one shared balloon. AddToolWindow
 * stores a text per window and installs this object as the window's event filter. When Qt then
 * sends a ToolTip event, ShowTip fills the balloon with that text, a description and an icon found
 * through the widget's control-id property. The balloon hides on Leave of the current tool, or
 * through RelayEvent on a key press, a click, or a move off every visible tool with the current
 * id. RelayInputOf feeds all of a window's input to RelayEvent.
 */
#include "controls/CKeldaToolTipCtrl.h"

#include "controls/CBalloonTip.h"
#include "controls/CGdiPlusBitmap.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {
// Hands the tooltip the input of one window, seen by the application before any widget gets it.
class WindowInputRelay : public QObject {
public:
    // Parented to the tip, so it is deleted with it. The application-wide filter sees events for
    // every object before they are delivered.
    WindowInputRelay(CKeldaToolTipCtrl& tip, QWidget* window) : QObject(&tip), m_tip(tip), m_window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // m_window becomes null once its window is destroyed, after which the relay passes nothing
        // on.
        if (CKeldaToolTipCtrl::IsRelayedEvent(event) && watched->isWidgetType() && m_window &&
            static_cast<QWidget*>(watched)->window() == m_window)
            m_tip.RelayEvent(watched, event);
        // Never consumes the event, so every widget still gets its input.
        return false;
    }

private:
    CKeldaToolTipCtrl& m_tip;
    QPointer<QWidget> m_window;
};
}  // namespace

// The id is stored as a dynamic property that ControlIdOf reads back.
void SetControlId(QWidget* widget, int ctrlId) {
    if (widget)
        widget->setProperty(kControlIdProperty, ctrlId);
}

int ControlIdOf(const QWidget* widget) {
    if (!widget)
        return -1;
    bool ok = false;
    const int id = widget->property(kControlIdProperty).toInt(&ok);
    // -1 for a null widget or a missing or non-numeric property.
    return ok ? id : -1;
}

CKeldaToolTipCtrl::CKeldaToolTipCtrl(QWidget* parent, TextLookup lookup)
    : QObject(parent), m_parent(parent), m_lookup(std::move(lookup)) {}

CKeldaToolTipCtrl::~CKeldaToolTipCtrl() {
    // Only windows still alive get their filter removed.
    for (auto& [window, text] : m_texts)
        if (window)
            window->removeEventFilter(this);
    delete m_balloon;
}

void CKeldaToolTipCtrl::AddToolWindow(QWidget* window, const QString& text, const QRect&, unsigned) {
    if (!window)
        return;
    // Appends on every call, also for a window already known. A known window only has its text
    // replaced, without a second filter or connection.
    m_toolWindows.push_back(window);
    auto known = std::find_if(m_texts.begin(), m_texts.end(), [&](const auto& t) { return t.first == window; });
    if (known != m_texts.end()) {
        known->second = text;
        return;
    }
    m_texts.emplace_back(window, text);
    window->installEventFilter(this);
    // A tool destroyed before the tooltip leaves no dangling pointer behind.
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        // Drops every pointer to the destroyed window, and every text entry whose guarded pointer
        // is null.
        std::erase_if(m_toolWindows, [gone](QWidget* w) { return w == gone; });
        std::erase_if(m_texts, [](const auto& t) { return t.first.isNull(); });
    });
}

void CKeldaToolTipCtrl::RemoveToolWindow(QWidget* window, unsigned) {
    // Removes only the first occurrence of the window.
    auto first = std::find(m_toolWindows.begin(), m_toolWindows.end(), window);
    if (first != m_toolWindows.end())
        m_toolWindows.erase(first);
    auto known = std::find_if(m_texts.begin(), m_texts.end(), [&](const auto& t) { return t.first == window; });
    if (known == m_texts.end())
        return;
    // A null window has no filter or connection to undo.
    if (window) {
        window->removeEventFilter(this);
        disconnect(window, &QObject::destroyed, this, nullptr);
    }
    m_texts.erase(known);
}

void CKeldaToolTipCtrl::RemoveAllToolWindows() {
    // Iterates over a copy, because RemoveToolWindow erases from m_toolWindows.
    const std::vector<QWidget*> windows = m_toolWindows;
    for (QWidget* window : windows)
        RemoveToolWindow(window, 0);
    m_toolWindows.clear();
    HideTip();
}

// Covers key presses, mouse moves, and presses and releases of the left, right and middle buttons.
bool CKeldaToolTipCtrl::IsRelayedEvent(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseMove:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto button = static_cast<const QMouseEvent*>(event)->button();
        return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
    }
    default:
        return false;
    }
}

bool CKeldaToolTipCtrl::RelayEvent(QObject*, QEvent* event) {
    if (!event || !IsRelayedEvent(event))
        return false;
    // With no tip showing, a relayed event is reported as handled and nothing else happens.
    if (!IsTipVisible())
        return true;
    if (event->type() == QEvent::MouseMove) {
        // The tip stays while the mouse is over the tool it belongs to.
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The match is by control id, so any visible tool sharing the current id keeps the tip up
        // while the pointer is inside it.
        const auto current = std::find_if(m_toolWindows.begin(), m_toolWindows.end(), [&](QWidget* w) {
            return ControlIdOf(w) == m_nCurrentCtrlId && w->isVisible() &&
                   w->rect().contains(w->mapFromGlobal(global));
        });
        if (current != m_toolWindows.end())
            return true;
    }
    // A key, a click, or a move off the tool hides the tip.
    HideTip();
    return true;
}

void CKeldaToolTipCtrl::RelayInputOf(QWidget* window) {
    // Each call adds another relay, owned by the tip.
    if (window) new WindowInputRelay(*this, window);
}

QString CKeldaToolTipCtrl::TextOf(QWidget* window) const {
    auto known = std::find_if(m_texts.begin(), m_texts.end(), [&](const auto& t) { return t.first == window; });
    return known != m_texts.end() ? known->second : QString();
}

QImage CKeldaToolTipCtrl::LoadIcon() const {
    auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                              [this](const ToolTipEntry& e) { return e.ctrlId == m_nCurrentCtrlId; });
    // No icon without a matching entry or with icon id 0.
    if (entry == m_entries.end() || entry->iconId == 0)
        return {};
    CGdiPlusBitmapResource bitmap(entry->iconId, CGdiPlusBitmapResource::kTypeBitmap);
    const qreal ratio = m_parent ? m_parent->devicePixelRatioF() : 1.0;
    return bitmap.ImageForRatio(ratio);
}

bool CKeldaToolTipCtrl::ShowTip(QWidget* tool, const QPoint& globalPos) {
    // Only registered tools get a tip.
    if (!tool || std::find(m_toolWindows.begin(), m_toolWindows.end(), tool) == m_toolWindows.end())
        return false;
    // A tool without the property sets the current id to -1.
    m_nCurrentCtrlId = ControlIdOf(tool);
    auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                              [this](const ToolTipEntry& e) { return e.ctrlId == m_nCurrentCtrlId; });
    // Without an entry the previous description stays.
    if (entry != m_entries.end())
        m_description = entry->descriptionId && m_lookup ? m_lookup(static_cast<int>(entry->descriptionId)) : QString();
    // The balloon is created on first use and reused afterwards.
    if (!m_balloon)
        m_balloon = new CBalloonTip(m_parent);
    m_balloon->SetContent(TextOf(tool), m_description, LoadIcon());
    // Placed 16 px below the pointer.
    m_balloon->PointAt(globalPos + QPoint(0, 16));
    m_balloon->show();
    m_balloon->raise();
    return true;
}

void CKeldaToolTipCtrl::HideTip() {
    if (m_balloon)
        m_balloon->hide();
}

bool CKeldaToolTipCtrl::IsTipVisible() const { return m_balloon && m_balloon->isVisible(); }
QString CKeldaToolTipCtrl::CurrentText() const { return m_balloon ? m_balloon->Label() : QString(); }
QString CKeldaToolTipCtrl::CurrentDescription() const { return m_balloon ? m_balloon->Description() : QString(); }
QImage CKeldaToolTipCtrl::CurrentIcon() const { return m_balloon ? m_balloon->Icon() : QImage(); }
QWidget* CKeldaToolTipCtrl::Balloon() const { return m_balloon; }

bool CKeldaToolTipCtrl::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && event->type() == QEvent::ToolTip) {
        // Qt's own wake-up delay has passed: our balloon takes the place of the plain tooltip.
        if (ShowTip(window, static_cast<QHelpEvent*>(event)->globalPos()))
            return true;
    } else if (window && event->type() == QEvent::Leave && ControlIdOf(window) == m_nCurrentCtrlId) {
        HideTip();
    }
    return QObject::eventFilter(watched, event);
}
