/*
 * Holds the rows of one list view. Each row has column texts, lock flags that choose one of four
 * padlock icons for column 0, an optional check state, the highlight, and an event mark shown in
 * column 1. data maps these fields to Qt roles, and the view reads its icons, colours and bold
 * font from there. Every change goes through Clear, AppendRow, SetHighlight, SetEventMark or
 * setData. Each of these emits the matching reset, insert or dataChanged signal, so attached views
 * repaint and refit their columns. Row numbers are checked with ValidRow throughout: reads of a
 * missing row give false or -1, and writes to one are ignored.
 */
#include "controls/lists/CTarvoListModel.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include "controls/CGdiPlusBitmap.h"

const QColor CTarvoListModel::kHighlightBack{150, 96, 0};
const QColor CTarvoListModel::kHighlightText{255, 226, 140};

namespace {

// The strip with its magenta mask made transparent; scale 1 or 2 for the sharper twin.
QImage MaskedStrip(const QImage& strip) {
    // Converting to ARGB32 adds an alpha channel. Comparing only the low 24 bits ignores the
    // source alpha, and 0 makes the pixel fully transparent.
    QImage image = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFF00FF) line[x] = 0;
    }
    return image;
}

QPixmap Cell(const QImage& strip, int index, int side) {
    // Cuts the index-th square from a horizontal strip: index 2 at side 24 takes x 48 to 71. A
    // null strip yields a transparent cell of the same size instead.
    QImage cell = strip.isNull() ? QImage() : strip.copy(index * side, 0, side, side);
    if (cell.isNull() || cell.width() != side || cell.height() != side) {
        cell = QImage(side, side, QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
    }
    return QPixmap::fromImage(cell);
}

}  // namespace

std::array<QIcon, 4> LoadLockIcons() {
    std::array<QIcon, 4> icons;
    CGdiPlusBitmapResource strip(158, CGdiPlusBitmapResource::kTypeBitmap);
    // The 24-pixel cells come from the normal strip, and 48-pixel cells are added when a
    // double-size strip exists. QIcon picks the size that fits the device pixel ratio.
    const QImage normal = strip.IsNull() ? QImage() : MaskedStrip(strip.Image());
    const QImage twice = strip.m_pBitmap2x ? MaskedStrip(*strip.m_pBitmap2x) : QImage();
    for (int i = 0; i < 4; ++i) {
        QIcon& icon = icons[size_t(i)];
        // Each icon always gets a pixmap, even when the bitmap failed to load, so the array index
        // stays equal to the lock flags.
        icon.addPixmap(Cell(normal, i, 24));
        if (!twice.isNull()) icon.addPixmap(Cell(twice, i, 48));
    }
    return icons;
}

QIcon EventMarkIcon() {
    QIcon icon;
    // Two sizes, so the icon scales cleanly for 12-pixel and larger draws.
    for (int side : {12, 24}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 165, 0));
        const double s = side;
        const QPointF triangle[3] = {{s / 2, s * 0.08}, {s * 0.96, s * 0.9}, {s * 0.04, s * 0.9}};
        painter.drawPolygon(triangle, 3);
        // The bar and the dot below it are painted in the same near-black as the list background.
        painter.setBrush(QColor(5, 5, 5));
        painter.drawRect(QRectF(s * 0.45, s * 0.35, s * 0.1, s * 0.3));
        painter.drawRect(QRectF(s * 0.45, s * 0.72, s * 0.1, s * 0.1));
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

CTarvoListModel::CTarvoListModel(QStringList titles, bool checkable, QObject* parent)
    : QAbstractTableModel(parent), m_titles(std::move(titles)), m_checkable(checkable), m_icons(LoadLockIcons()),
      m_eventIcon(EventMarkIcon()) {}

int CTarvoListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CTarvoListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant CTarvoListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !ValidRow(index.row())) return {};
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // QStringList::value gives an empty string for a column beyond the texts.
        return row.texts.value(index.column());
    case Qt::DecorationRole:
        // Lock flags outside 0 to 3 show no icon.
        if (index.column() == 0 && row.lockFlags >= 0 && row.lockFlags <= 3) return m_icons[size_t(row.lockFlags)];
        if (index.column() == 1 && row.eventMark) return m_eventIcon;
        return {};
    case Qt::CheckStateRole:
        // Returning nothing for other columns, or on lists that are not checkable, is what keeps
        // the view from drawing a box there.
        if (m_checkable && index.column() == 0) return row.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        if (row.highlighted) return kHighlightBack;
        return {};
    case Qt::ForegroundRole:
        if (row.highlighted) return kHighlightText;
        return {};
    case Qt::FontRole:
        if (row.highlighted) {
            // Only bold is set on the font returned for highlighted rows.
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool CTarvoListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the check state of column 0 on a checkable list can be written; the view calls this
    // when the box is clicked.
    if (!m_checkable || role != Qt::CheckStateRole || index.column() != 0 || !ValidRow(index.row())) return false;
    // Any value other than Checked, including PartiallyChecked, is stored as unchecked.
    m_rows[size_t(index.row())].checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags CTarvoListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Every valid cell is enabled and selectable. The checkable flag is given only to column 0,
    // and without it the view would not toggle the box.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_checkable && index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant CTarvoListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return m_titles.value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

// A reset rather than a row removal, so views drop their selection and indices in one step.
void CTarvoListModel::Clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

bool CTarvoListModel::AppendRow(const QStringList& texts, int lockFlags) {
    // Example: with 5 titles and 4 texts, false is returned and the model is left unchanged.
    if (texts.size() != m_titles.size()) return false;
    const int at = rowCount();
    beginInsertRows({}, at, at);
    // New rows start unchecked, unhighlighted and without an event mark.
    m_rows.push_back({texts, lockFlags, false, false});
    endInsertRows();
    return true;
}

void CTarvoListModel::SetHighlight(int row, bool on) {
    if (!ValidRow(row)) return;
    m_rows[size_t(row)].highlighted = on;
    // The whole row is reported changed because background, text colour and font apply to every
    // column. There is no early exit, so setting an unchanged value still emits the signal.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool CTarvoListModel::IsHighlighted(int row) const { return ValidRow(row) && m_rows[size_t(row)].highlighted; }
bool CTarvoListModel::IsChecked(int row) const { return ValidRow(row) && m_rows[size_t(row)].checked; }
// -1 for a missing row, which data would also show as no icon.
int CTarvoListModel::LockFlags(int row) const { return ValidRow(row) ? m_rows[size_t(row)].lockFlags : -1; }

void CTarvoListModel::SetEventMark(int row, bool on) {
    // An unchanged mark returns early, so no signal is emitted and no refit is triggered.
    if (!ValidRow(row) || m_rows[size_t(row)].eventMark == on) return;
    m_rows[size_t(row)].eventMark = on;
    emit dataChanged(index(row, 1), index(row, 1), {Qt::DecorationRole});
}

bool CTarvoListModel::HasEventMark(int row) const { return ValidRow(row) && m_rows[size_t(row)].eventMark; }
