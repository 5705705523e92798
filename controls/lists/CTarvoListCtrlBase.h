// What the two list views share: a dark report-style table over a CTarvoListModel, columns of
// one share of the control's width or as wide as their texts, and a double click sent to the parent
// as a window message.
#pragma once

#include <QTableView>
#include <functional>

#include "controls/lists/CTarvoListModel.h"

// A text by string id, as the owner of the settings looks it up.
using ListTextLookup = std::function<QString(int id)>;

class CTarvoListCtrlBase : public QTableView {
    Q_OBJECT
public:
    int RowCount() const;
    CTarvoListModel* Model() const { return m_model; }

    // The current-recording highlight of a row; false for a row that does not exist.
    bool IsRowHighlighted(int row) const { return m_model->IsHighlighted(row); }
    int RowLockFlags(int row) const { return m_model->LockFlags(row); }
    // Moves the current-recording highlight to row (-1: none); scroll brings it into view.
    void ShowCurrentRow(int row, bool scroll);
    // Sets every column to widthPerMille / 1000 of the control's present width, or to the width its
    // title and the texts of its shown rows need when that is more (the list then scrolls sideways).
    // The columns follow every later resize and change of the rows.
    void InsertColumns();

    static constexpr int kRowHeight = 28;

protected:
    CTarvoListCtrlBase(QWidget* parent, const QStringList& titles, bool checkable, int widthPerMille,
                       int openMessage);

    void ClearRows();
    bool AppendRow(const QStringList& texts, int lockFlags);
    void Highlight(int row, bool on);
    void ScrollToRow(int row);

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CTarvoListModel* m_model;
    // Fits the columns once the rows changed, after the changes of one fill.
    void FitColumnsLater();

    int m_widthPerMille;
    int m_openMessage;
    bool m_fitPending = false;
    int m_currentRow = -1;  // the row ShowCurrentRow highlighted
};
