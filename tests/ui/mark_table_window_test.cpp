// The table of marks as the user meets it: its rows, a click on a row, the Delete key and the
// copy to the clipboard.
#include "ui/mark_table_window.h"

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>

using velmora::MarkTableRows;
using velmora::ui::MarkTableWindow;

class MarkTableWindowTest : public QObject {
    Q_OBJECT

    static MarkTableRows rows() {
        MarkTableRows t;
        t.headings = {"Image", "t (s)", "x (m)", "y (m)"};
        t.rows = {{0, {"0", "0", "0"}}, {3, {"0.12", "0.5", "-0.25"}}};
        return t;
    }

private slots:
    void aRowClickedOrDeletedNamesItsImageAndCopyGivesTabbedText() {
        MarkTableWindow window(nullptr);
        window.setRows(rows());
        std::vector<long> chosen, deleted;
        window.onChosen = [&](long image) { chosen.push_back(image); };
        window.onDeleted = [&](long image) { deleted.push_back(image); };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableWidget* grid = window.grid();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(1, 3)->text(), QString("-0.25"));
        // The second row holds image 3, not image 1.
        const QRect cell = grid->visualItemRect(grid->item(1, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(chosen, std::vector<long>{3});
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(deleted, std::vector<long>{3});
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("Image\tt (s)\tx (m)\ty (m)\n0\t0\t0\t0\n3\t0.12\t0.5\t-0.25\n"));
    }
};

QTEST_MAIN(MarkTableWindowTest)
#include "mark_table_window_test.moc"
