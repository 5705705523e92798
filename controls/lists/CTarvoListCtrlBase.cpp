/*
 * Builds the shared list view: a dark, row-selecting, non-editable QTableView over a
 * CTarvoListModel that it creates and owns, with columns sized from a share of the width or from
 * their content, and left double clicks forwarded to the parent as a window message. Column
 * fitting is deferred: every model change (insert, remove, reset, data change) goes through
 * FitColumnsLater, which queues a single InsertColumns, so a fill of many rows refits only once. A
 * resize refits at once. The current-recording highlight lives in the model, and m_currentRow
 * remembers which row ShowCurrentRow last marked so that the mark can be moved.
 */
#include "controls/lists/CTarvoListCtrlBase.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "common/WindowMessages.h"
#include "controls/lists/CheckIndicatorStyle.h"

namespace {

// Applied once in the constructor. The add-line and sub-line rules give the scroll arrows zero
// size so only the handle remains.
const char* kListStyle =
    "QTableView { background-color: rgb(5, 5, 5); color: rgb(222, 222, 222); gridline-color: rgb(58, 58, 58);"
    " selection-background-color: rgb(38, 88, 168); selection-color: rgb(255, 255, 255);"
    " border: none; }"
    "QHeaderView { background-color: rgb(32, 32, 32); border: none; }"  // also right of the last column
    "QHeaderView::section { background-color: rgb(32, 32, 32); color: rgb(235, 235, 235);"
    " border: none; border-right: 1px solid rgb(70, 70, 70); border-bottom: 1px solid rgb(70, 70, 70);"
    " padding: 2px 4px; }"
    "QTableCornerButton::section { background-color: rgb(32, 32, 32); border: none; }"
    "QScrollBar { background: rgb(18, 18, 18); border: none; }"
    "QScrollBar:horizontal { height: 12px; } QScrollBar:vertical { width: 12px; }"
    "QScrollBar::handle { background: rgb(78, 78, 78); border-radius: 3px; }"
    "QScrollBar::handle:horizontal { min-width: 24px; margin: 2px 0; }"
    "QScrollBar::handle:vertical { min-height: 24px; margin: 0 2px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";

// Rows without the focus frame: the selection and the highlight are the only marks of a row.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Clearing State_HasFocus before painting keeps the style from drawing a frame around the
        // current cell; keyboard focus itself is unaffected.
        option->state &= ~QStyle::State_HasFocus;
    }
};

}  // namespace

CTarvoListCtrlBase::CTarvoListCtrlBase(QWidget* parent, const QStringList& titles, bool checkable,
                                       int widthPerMille, int openMessage)
    : QTableView(parent),
      m_model(new CTarvoListModel(titles, checkable, this)),
      m_widthPerMille(widthPerMille),
      m_openMessage(openMessage) {
    // The model was created with the view as its parent, so it is deleted together with the view.
    setModel(m_model);
    setItemDelegate(new RowDelegate(this));
    auto* style = new CheckIndicatorStyle;
    // setStyle does not take ownership of the style, so parenting it to the view is what frees it.
    style->setParent(this);
    setStyle(style);
    QFont compact = font();
    compact.setPixelSize(12);
    setFont(compact);
    setStyleSheet(QString::fromLatin1(kListStyle));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // NoEditTriggers blocks text editing only; the check box in column 0 still toggles through the
    // model's setData.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setIconSize(QSize(24, 24));
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Scrolling moves by whole rows, which matches the fixed row height below.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::StrongFocus);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is kRowHeight (28) pixels high, which leaves room for the 24 x 24 padlock icons.
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // Header clicks do nothing, so rows keep the order in which they were appended.
    horizontalHeader()->setSectionsClickable(false);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &CTarvoListCtrlBase::FitColumnsLater);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &CTarvoListCtrlBase::FitColumnsLater);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CTarvoListCtrlBase::FitColumnsLater);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &CTarvoListCtrlBase::FitColumnsLater);
}

int CTarvoListCtrlBase::RowCount() const { return m_model->rowCount(); }

void CTarvoListCtrlBase::InsertColumns() {
    // The pending flag is cleared first, so a queued fit that runs after a direct call from
    // resizeEvent finds nothing left to do.
    m_fitPending = false;
    // Example: a width of 800 with widthPerMille 125 gives a share of 100; a column whose texts
    // need 140 gets 140, and the others get 100.
    const int share = width() * m_widthPerMille / 1000;
    for (int c = 0; c < m_model->columnCount(); ++c)
        setColumnWidth(c, std::max({share, sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c)}));
}

void CTarvoListCtrlBase::FitColumnsLater() {
    // Rows appended one by one each emit rowsInserted, but only the first of them queues a call.
    if (m_fitPending) return;
    m_fitPending = true;
    // The lambda checks the flag again because a resize may already have fitted the columns in the
    // meantime. With this as the context object, the queued call is dropped if the view is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { if (m_fitPending) InsertColumns(); }, Qt::QueuedConnection);
}

void CTarvoListCtrlBase::ClearRows() {
    m_model->Clear();
    // The reset removed the highlighted row, so there is no current row left to unmark.
    m_currentRow = -1;
}

bool CTarvoListCtrlBase::AppendRow(const QStringList& texts, int lockFlags) {
    // False when the number of texts differs from the number of columns; nothing is added in that
    // case.
    return m_model->AppendRow(texts, lockFlags);
}

void CTarvoListCtrlBase::Highlight(int row, bool on) { m_model->SetHighlight(row, on); }

void CTarvoListCtrlBase::ShowCurrentRow(int row, bool scroll) {
    // Invalid rows, including -1, are ignored by the model. Example: current row 3, new row 5: row
    // 3 is unmarked, row 5 is marked, and 5 is remembered. With -1, row 3 is cleared and nothing
    // is marked.
    if (m_currentRow != row) Highlight(m_currentRow, false);
    Highlight(row, true);
    m_currentRow = row;
    if (scroll) ScrollToRow(row);
}

void CTarvoListCtrlBase::ScrollToRow(int row) {
    // Rows out of range, including -1, do not scroll.
    if (row < 0 || row >= RowCount()) return;
    scrollTo(m_model->index(row, 0), QAbstractItemView::EnsureVisible);
}

void CTarvoListCtrlBase::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler runs first so that the normal selection handling of the click still
    // happens.
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex hit = indexAt(event->position().toPoint());
    // A double click below the last row sends -1.
    const int row = hit.isValid() ? hit.row() : -1;
    if (QWidget* target = parentWidget()) {
        CWindowMessageEvent message(m_openMessage, row, 0);
        // sendEvent is synchronous, so the parent has handled the message before this returns; the
        // row travels as the first parameter.
        QCoreApplication::sendEvent(target, &message);
    }
}

void CTarvoListCtrlBase::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // Skipped while the control has no width, for example before it is laid out, when every share
    // would be 0.
    if (width() > 0) InsertColumns();
}
