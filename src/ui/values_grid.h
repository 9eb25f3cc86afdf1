#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

#include "core/presentation.h"

namespace velmora::ui {

// The grid's contents read straight from the presentation model: a table of 8000 points is
// never copied into widget items, and the view asks only for the cells it shows, whose texts the
// table of values makes only then.
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableModel(const GridModel& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Shows the grid's contents again when they were filled anew since the last call.
    bool refresh();

private:
    const GridModel& m_grid;
    int m_rows = 0;
    int m_cols = 0;
    unsigned m_revision = ~0u;
};

// The grid `MSFlexGrid`: the force table or the table of values. Its own events go to the
// callbacks: a right click, a move with Shift alone (the offset in pixels), a key.
class ValuesGrid : public QTableView {
    Q_OBJECT
public:
    ValuesGrid(const GridModel& grid, QWidget* parent);

    GridTableModel* gridModel() const { return m_model; }
    // Mirrors the contents, the row heights and column widths (pixels) and the scroll bars.
    void mirror(const std::function<int(double twips)>& twipsToPixels);

    std::function<void()> onRightClick;
    std::function<void(QPoint offset)> onShiftDrag;
    std::function<void(int keyCode)> onKey;
    // Ctrl+C: the selection's first and last rows and columns (the whole grid with no selection).
    std::function<void(int r0, int r1, int c0, int c1)> onCopy;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const GridModel& m_grid;
    GridTableModel* m_model;
    QPoint m_lastShiftPos;
    bool m_shiftDragging = false;
};

}  // namespace velmora::ui
