/*
 * Records the window messages that reach a test parent as code and wParam pairs, reads a list
 * cell's display text through the list's model, and builds test timestamps on one fixed UTC day.
 */
#include "tests/lists/ListTestSupport.h"

#include "common/WindowMessages.h"

// Window message events are stored and accepted here; every other event goes on to QWidget, so the
// recorder still works as an ordinary parent widget.
bool MessageRecorder::event(QEvent* e) {
    if (CWindowMessageEvent::IsWindowMessage(e)) {
        const auto* m = static_cast<CWindowMessageEvent*>(e);
        messages.emplace_back(m->Code(), static_cast<long long>(m->WParam()));
        return true;
    }
    return QWidget::event(e);
}

QString Cell(const CTarvoListCtrlBase& list, int row, int column) {
    return list.Model()->index(row, column).data(Qt::DisplayRole).toString();
}

// For example, July30(18, 5, 9) = 1406678400 + 64800 + 300 + 9 = 1406743509; the arguments are not
// range-checked.
int64_t July30(int hour, int minute, int second) {
    // 2014-07-30 00:00:00 UTC
    return 1406678400LL + hour * 3600 + minute * 60 + second;
}
