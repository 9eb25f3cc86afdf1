// The keys and the menu of undo and redo reach the history, the title shows unsaved changes, and
// closing with changes asks in a real box whose "Annuler" keeps the window open.
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/control_keys.h"
#include "support/main_window_fixture.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::ui::MainWindow;

// Each test gets a fresh main window in its own temporary directory from init, drives it with
// keys, menu actions and mouse events sent straight to the canvas, and reads the result back from
// the controller, the action texts and grabbed pictures; cleanup deletes the window before the
// directory.
class UndoKeysTest : public QObject {
    Q_OBJECT

private:
    // The event is built at a canvas-local point with its global position mapped from it, and
    // sendEvent delivers it synchronously, so the canvas has handled it before the next step runs.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* canvas = m_window->canvas();
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    void drag(QPoint from, QPoint to) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Four moves on the straight line from the press to the release: from (0, 0) to (160, 0)
        // they fall at x = 40, 80, 120 and 160. Each move reports no button changing but the left
        // one held, as during a real drag.
        for (int step = 1; step <= 4; ++step) {
            mouse(QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton);
        }
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // A zero-length drag: the canvas still sees the press, four moves on the same point and the
    // release.
    void click(QPoint at) { drag(at, at); }
    // What the window shows: the drawing, the readout panel, the scale box and the rest.
    QImage picture() {
        // Pending paint and layout events are handled first, so the grab shows the state left by
        // the last action.
        QApplication::processEvents();
        return m_window->grab().toImage();
    }
    // The pixels of two pictures of the window that differ.
    static long differing(const QImage& a, const QImage& b) {
        // -1 for pictures of different sizes, so that only two pictures of the same size can ever
        // count 0.
        if (a.size() != b.size()) return -1;
        // Both are converted to one 32-bit format, so each pixel is a single QRgb and two grabs
        // compare whatever format they came in.
        const QImage x = a.convertToFormat(QImage::Format_RGB32);
        const QImage y = b.convertToFormat(QImage::Format_RGB32);
        long count = 0;
        for (int row = 0; row < x.height(); ++row) {
            const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
            const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
            for (int col = 0; col < x.width(); ++col) count += p[col] != q[col] ? 1 : 0;
        }
        return count;
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = velmora::test::shownMainWindow(*m_dir);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Ctrl+Z, Ctrl+Y and Alt+E are sent to the window as shortcuts, which only reach it once
        // it is active.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup() {
        // The null test covers a window that was never built; the window goes before the directory
        // it was given.
        if (m_window) m_window->controller().view().quitRequested = true;
        m_window.reset();
        m_dir.reset();
    }

    void keysUndoAndRedoTheLastChange() {
        QAction* undo = m_window->menuAction(key::mnuannuler);
        QAction* redo = m_window->menuAction(key::mnuretablir);
        QVERIFY(undo && redo);
        QCOMPARE(m_window->menu(key::mnuedition)->title(), QString::fromUtf8("&Édition"));
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QVERIFY(!m_window->isWindowModified());

        // On a fresh window both history actions start disabled; this one action must make exactly
        // one entry, enabling undo, naming it in the action text and marking the window modified.
        m_window->menuAction(key::mnug)->trigger();
        const double gy = m_window->controller().forces().fields.gy;
        QVERIFY(gy != 0);
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QString::fromUtf8("&Annuler : modifier g"));
        QVERIFY(m_window->isWindowModified());
        // The raw title keeps Qt's "[*]" placeholder, which is shown as "*" only while the window
        // is modified.
        QCOMPARE(m_window->windowTitle(), QString("Velmora[*]"));

        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_window->controller().forces().fields.gy, 0.0);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->text(), QString::fromUtf8("&Rétablir : modifier g"));
        // Undoing back to where the window started clears the modified mark, so the mark follows
        // the place in the history rather than the count of changes.
        QVERIFY(!m_window->isWindowModified());

        QTest::keyClick(m_window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_window->controller().forces().fields.gy, gy);
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Shift+Z is a second redo key: after the Ctrl+Z above has set the value back to 0,
        // it restores gy.
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_window->controller().forces().fields.gy, gy);
    }

    // "&Édition" underlines É: Alt+E, which every keyboard types, must open it, and not
    // "F&enêtres", whose access key is E too.
    void altEOpensTheEditionMenu() {
        m_window->menuAction(key::mnupos)->trigger();  // G placed: "Fenêtres" is enabled
        QTest::mouseClick(m_window->canvas(), Qt::LeftButton, {},
                          m_window->canvas()->rect().center());
        QVERIFY(m_window->menuAction(key::mnufenetres)->isEnabled());
        QTest::keyClick(m_window.get(), Qt::Key_E, Qt::AltModifier);
        // The menu opens through the event loop, so QTRY_COMPARE polls until the popup appears or
        // the timeout fails the test.
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     static_cast<QWidget*>(m_window->menu(key::mnuedition)));
        // The popup is closed so that no open menu outlives the test.
        m_window->menu(key::mnuedition)->close();
    }

    // A user's session: a force dragged out, moved, g, a text. Four undos give the picture of
    // the start back, four redos that of the end, pixel for pixel, panels included.
    void undoAndRedoGiveTheStartAndEndPicturesBack() {
        const QPoint centre = m_window->canvas()->rect().center();
        m_window->menuAction(key::mnupos)->trigger();
        click(centre + QPoint(-100, 50));
        const QImage start = picture();
        // The history is counted after the placement, so the four entries checked below are the
        // four edits that follow.
        const std::size_t entries = m_window->controller().edits().undoCount();

        // The answer is set up before the action that asks for it.
        velmora::test::answerNextInputBox("F1");
        m_window->menuAction(key::mnuajout)->trigger();
        drag(centre, centre + QPoint(160, 0));
        velmora::test::answerNextInputBox("F1");
        m_window->menuAction(key::mnudeplaceforce)->trigger();
        click(centre + QPoint(-200, 120));
        m_window->menuAction(key::mnug)->trigger();
        velmora::test::answerNextInputBox("Plan");
        m_window->menuAction(key::mnuecrire)->trigger();
        click(centre + QPoint(-300, -200));
        const QImage end = picture();
        // One entry per edit: the force dragged out, the move, g and the text make 4.
        QCOMPARE(m_window->controller().edits().undoCount(), entries + 4);

        m_window->activateWindow();
        // Activation is asked for again before the keys, since the shortcuts only reach the active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        for (int i = 0; i < 4; ++i) QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        const QImage undone = picture();
        for (int i = 0; i < 4; ++i) QTest::keyClick(m_window.get(), Qt::Key_Y, Qt::ControlModifier);
        const QImage redone = picture();
        // Whole pictures are compared, panels and readouts included, not just the history; 0L
        // matches the long returned by differing.
        QCOMPARE(differing(undone, start), 0L);
        QCOMPARE(differing(redone, end), 0L);
    }

    void closingWithChangesAsksAndAnnulerKeepsTheWindow() {
        m_window->menuAction(key::mnug)->trigger();
        QString asked;
        QStringList buttons;
        // The timer is queued before close, whose modal box runs its own event loop; the 0 ms
        // timer then fires while the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            asked = box->text();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            for (QAbstractButton* b : box->buttons()) {
                // The text is matched exactly, with no access-key ampersand, as the box's own
                // cancel button shows it.
                if (b->text() == "Annuler") b->click();
            }
        });
        // close returns false because the box's cancel refused it.
        QVERIFY(!m_window->close());
        QCOMPARE(asked, QString::fromUtf8(
                            "Enregistrer les modifications de la simulation « Sans nom » ?"));
        // Sorted first, since the order of a message box's buttons follows the platform's layout.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Enregistrer", "&Ne pas enregistrer", "Annuler"}));
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->controller().view().quitRequested);
    }

private:
    // Declared before the window, so even without cleanup the window is destroyed first.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(UndoKeysTest)
#include "undo_keys_test.moc"
