#include "ui/values_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "core/control_keys.h"
#include "core/key_codes.h"

namespace velmora::ui {

namespace {

// The first row and column hold the headings, on the window's grey.
const QColor kHeadingBackground(192, 192, 192);

}  // namespace

GridTableModel::GridTableModel(const GridModel& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid) {}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : m_rows;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    const int r = index.row(), c = index.column();
    // Both the cached counts and the grid's own are checked, because the grid can shrink before
    // the next refresh() updates the cache.
    if (r < 0 || c < 0 || r >= m_rows || c >= m_cols || r >= m_grid.rows || c >= m_grid.cols) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(m_grid.text(r, c));
    }
    if (role == Qt::BackgroundRole && (r == 0 || c == 0)) return kHeadingBackground;
    return {};
}

bool GridTableModel::refresh() {
    // Nothing changed since the last reset, so the view keeps its state; the caller uses the false
    // result to skip work.
    if (m_revision == m_grid.revision && m_rows == m_grid.rows && m_cols == m_grid.cols) {
        return false;
    }
    beginResetModel();
    m_rows = m_grid.rows;
    m_cols = m_grid.cols;
    m_revision = m_grid.revision;
    endResetModel();
    return true;
}

ValuesGrid::ValuesGrid(const GridModel& grid, QWidget* parent)
    : QTableView(parent), m_grid(grid), m_model(new GridTableModel(grid, this)) {
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows keep the height set for them: the view does not measure 8000 rows' contents.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMouseTracking(true);
    setToolTip("Click droit pour effacer le tableau");
}

void ValuesGrid::mirror(const std::function<int(double twips)>& twipsToPixels) {
    // A refill makes the row height be set again below, even when its value is unchanged.
    const bool refilled = m_model->refresh();
    setVerticalScrollBarPolicy(m_grid.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(m_grid.horizontalScrollBar ? Qt::ScrollBarAsNeeded
                                                            : Qt::ScrollBarAlwaysOff);
    // One height for every row (they share it), set on the header as its default so that no row
    // is visited one by one.
    if (!m_grid.rowHeights.empty() && m_grid.rowHeights[0] > 0) {
        // Row height comes from the first entry only, with a floor of 12 pixels: a conversion that
        // gives 9 still makes rows 12 high.
        const int height = std::max(12, twipsToPixels(m_grid.rowHeights[0]));
        if (verticalHeader()->defaultSectionSize() != height || refilled) {
            verticalHeader()->setMinimumSectionSize(1);
            verticalHeader()->setDefaultSectionSize(height);
        }
    }
    const int scrollBar = m_grid.verticalScrollBar ? verticalScrollBar()->sizeHint().width() : 0;
    // Inner width, minus the scroll bar only when the vertical bar is always shown.
    const int width = this->width() - 2 * frameWidth() - scrollBar;
    for (int c = 0; c < m_grid.cols; ++c) {
        // Columns past the width list each get an equal share of the full inner width: 400 pixels
        // across 4 columns gives 100 each.
        const int w = c < static_cast<int>(m_grid.columnWidths.size())
                          ? twipsToPixels(m_grid.columnWidths[static_cast<std::size_t>(c)])
                          : width / std::max(1, m_grid.cols);
        // Widths are set only when they differ, so an unchanged grid causes no relayout.
        if (columnWidth(c) != w) setColumnWidth(c, w);
    }
}

void ValuesGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (onRightClick) onRightClick();
        return;
    }
    m_lastShiftPos = event->globalPosition().toPoint();
    QTableView::mousePressEvent(event);
}

void ValuesGrid::mouseMoveEvent(QMouseEvent* event) {
    // Shift alone drags the grid over the drawing.
    const QPoint at = event->globalPosition().toPoint();
    if (event->modifiers() == Qt::ShiftModifier) {
        // The first Shift move only records the position; later ones report the offset since the
        // previous move, and any other move ends the drag.
        if (m_shiftDragging && onShiftDrag) onShiftDrag(at - m_lastShiftPos);
        m_shiftDragging = true;
        m_lastShiftPos = at;
        return;
    }
    m_shiftDragging = false;
    QTableView::mouseMoveEvent(event);
}

void ValuesGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) && onCopy) {
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        // The bounds start inverted, so the loop leaves the selection's first and last rows and
        // columns.
        int r0 = m_grid.rows, r1 = -1, c0 = m_grid.cols, c1 = -1;
        for (const QModelIndex& index : selected) {
            r0 = std::min(r0, index.row());
            r1 = std::max(r1, index.row());
            c0 = std::min(c0, index.column());
            c1 = std::max(c1, index.column());
        }
        // With no selection, or one that lies only in the heading row, the whole grid below the
        // headings is copied: a 10-row grid gives rows 1 to 9 and every column.
        if (selected.isEmpty() || (r1 == 0 && r0 == 0)) {
            onCopy(1, m_grid.rows - 1, 0, m_grid.cols - 1);
        } else {
            onCopy(r0, r1, c0, c1);
        }
        return;
    }
    if (onKey) {
        if (event->key() == Qt::Key_I) onKey(key::kI);
        if (event->key() == Qt::Key_Escape) onKey(key::kEscape);
    }
    QTableView::keyPressEvent(event);
}

}  // namespace velmora::ui
