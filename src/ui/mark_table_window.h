#pragma once

#include <QWidget>
#include <functional>

#include "pointing/mark_table.h"

class QTableWidget;

namespace velmora::ui {

// The table of marks beside a pointing window: one row an image that carries a mark. A click on
// a row shows that image to be pointed again; "Supprimer" (or the Delete key) deletes the marks
// of the chosen row; "Copier" (or Ctrl+C) puts the table on the clipboard as tab-separated text.
class MarkTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit MarkTableWindow(QWidget* owner);

    // Shows `table`, rebuilding the rows only when they changed.
    void setRows(const MarkTableRows& table);
    QTableWidget* grid() const { return m_grid; }
    // Puts the table shown on the clipboard.
    void copy();

    std::function<void(long image)> onChosen;
    std::function<void(long image)> onDeleted;
    std::function<void()> onClosed;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    long chosenImage() const;
    // Copy and Delete, wherever the focus is in the window; false for another key.
    bool takeKey(QKeyEvent* event);

    QTableWidget* m_grid = nullptr;
    MarkTableRows m_rows;
};

}  // namespace velmora::ui
