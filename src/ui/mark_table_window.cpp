/*
 * Shows a tool window listing marks, one row per mark: the mark's image number in column 0 and its
 * text cells in the columns after it. setRows rebuilds the grid only when the table really
 * changed, and keeps the same image selected across the rebuild. Cell clicks, the buttons and the
 * Delete key report the chosen image through onChosen or onDeleted. The Copy shortcut and the copy
 * button put the whole table on the clipboard. Both keyPressEvent and the grid's event filter send
 * keys through takeKey, and closing the window calls onClosed.
 */
#include "ui/mark_table_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora::ui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Compares the headings and each row's image and cells, so setRows can skip a rebuild that would
// disturb the selection and the scroll position.
bool sameRows(const MarkTableRows& a, const MarkTableRows& b) {
    if (a.headings != b.headings || a.rows.size() != b.rows.size()) return false;
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        if (a.rows[i].image != b.rows[i].image || a.rows[i].cells != b.rows[i].cells) return false;
    }
    return true;
}

}  // namespace

MarkTableWindow::MarkTableWindow(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName("tablereperes");
    setWindowTitle(QString::fromUtf8("Table des repères"));
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName("grillereperes");
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Lets the grid's key presses reach takeKey before the grid itself handles them.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid);
    auto* buttons = new QHBoxLayout;
    auto* repoint = new QPushButton(QString::fromUtf8("&Re-pointer"), this);
    auto* remove = new QPushButton(QString::fromUtf8("&Supprimer"), this);
    auto* copyButton = new QPushButton(QString::fromUtf8("&Copier"), this);
    repoint->setObjectName("repointer");
    remove->setObjectName("supprimer");
    copyButton->setObjectName("copier");
    buttons->addWidget(repoint);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(copyButton);
    layout->addLayout(buttons);

    // A click on any cell of a row reports that row's image; nothing is reported when no valid row
    // is current.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int, int) {
        if (onChosen && chosenImage() >= 0) onChosen(chosenImage());
    });
    connect(repoint, &QPushButton::clicked, this, [this] {
        if (onChosen && chosenImage() >= 0) onChosen(chosenImage());
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (onDeleted && chosenImage() >= 0) onDeleted(chosenImage());
    });
    connect(copyButton, &QPushButton::clicked, this, &MarkTableWindow::copy);
    resize(360, 420);
}

// Maps the grid's current row to its mark's image number. It gives -1 when no row is current or
// the row is past the stored rows: with 3 rows stored, current row 3 gives -1.
long MarkTableWindow::chosenImage() const {
    const int row = m_grid->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.rows.size()) return -1;
    return m_rows.rows[static_cast<std::size_t>(row)].image;
}

void MarkTableWindow::setRows(const MarkTableRows& table) {
    if (sameRows(table, m_rows)) return;
    // Read before m_rows is replaced, because chosenImage looks rows up in m_rows.
    const long chosen = chosenImage();
    m_rows = table;
    m_grid->setColumnCount(static_cast<int>(table.headings.size()));
    QStringList headings;
    for (const std::string& h : table.headings) headings << qs(h);
    m_grid->setHorizontalHeaderLabels(headings);
    m_grid->setRowCount(static_cast<int>(table.rows.size()));
    int chosenRow = -1;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const MarkRow& row = table.rows[r];
        const int i = static_cast<int>(r);
        auto* image = new QTableWidgetItem(QString::number(row.image));
        image->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(i, 0, image);
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            auto* cell = new QTableWidgetItem(qs(row.cells[c]));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(i, static_cast<int>(c) + 1, cell);
        }
        // The selection follows the image number, not the row index: if image 7 moves from row 2
        // to row 4, row 4 is selected.
        if (row.image == chosen) chosenRow = i;
    }
    // The newest mark stays in sight while marks are added; a row chosen stays chosen.
    if (chosenRow >= 0) {
        m_grid->selectRow(chosenRow);
    } else if (!table.rows.empty()) {
        // No earlier choice was found, so the view scrolls to the last row instead of selecting
        // one.
        m_grid->scrollToBottom();
    }
}

// Copies the stored rows as text, not the grid's cells or its selection.
void MarkTableWindow::copy() { QApplication::clipboard()->setText(qs(markTableText(m_rows))); }

void MarkTableWindow::closeEvent(QCloseEvent* event) {
    // Closing is always accepted; the owner only learns of it through onClosed.
    if (onClosed) onClosed();
    event->accept();
}

// Returns true for the copy shortcut, and for Delete when a handler is set and a valid row is
// chosen; any other key goes back to the caller.
bool MarkTableWindow::takeKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    if (event->key() == Qt::Key_Delete && onDeleted && chosenImage() >= 0) {
        onDeleted(chosenImage());
        return true;
    }
    return false;
}

void MarkTableWindow::keyPressEvent(QKeyEvent* event) {
    if (!takeKey(event)) QWidget::keyPressEvent(event);
}

bool MarkTableWindow::eventFilter(QObject* watched, QEvent* event) {
    // The grid would copy only the cell it is on: the whole table goes instead.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        // Handled keys stop here, while other keys, such as the arrows, still reach the grid.
        return takeKey(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora::ui
