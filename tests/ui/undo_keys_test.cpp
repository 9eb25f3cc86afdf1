// The keys and the menu of undo and redo reach the history, the title shows unsaved changes, and
// closing with changes asks in a real box whose "Annuler" keeps the window open.
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/control_keys.h"
#include "support/main_window_fixture.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::ui::MainWindow;

class UndoKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = velmora::test::shownMainWindow(*m_dir);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup() {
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

        m_window->menuAction(key::mnug)->trigger();
        const double gy = m_window->controller().forces().fields.gy;
        QVERIFY(gy != 0);
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QString::fromUtf8("&Annuler : modifier g"));
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(m_window->windowTitle(), QString("Velmora[*]"));

        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_window->controller().forces().fields.gy, 0.0);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->text(), QString::fromUtf8("&Rétablir : modifier g"));
        QVERIFY(!m_window->isWindowModified());

        QTest::keyClick(m_window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_window->controller().forces().fields.gy, gy);
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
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
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     static_cast<QWidget*>(m_window->menu(key::mnuedition)));
        m_window->menu(key::mnuedition)->close();
    }

    void closingWithChangesAsksAndAnnulerKeepsTheWindow() {
        m_window->menuAction(key::mnug)->trigger();
        QString asked;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            asked = box->text();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == "Annuler") b->click();
            }
        });
        QVERIFY(!m_window->close());
        QCOMPARE(asked, QString::fromUtf8(
                            "Enregistrer les modifications de la simulation « Sans nom » ?"));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Enregistrer", "&Ne pas enregistrer", "Annuler"}));
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->controller().view().quitRequested);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(UndoKeysTest)
#include "undo_keys_test.moc"
