// The main window's widgets are wired to the controller: a real click on a menu item or a tool
// icon reaches its command.
#include "ui/main_window.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/control_keys.h"
#include "session/menu_table.h"
#include "support/main_window_fixture.h"

namespace key = velmora::key;

using velmora::ui::MainWindow;

// Each test slot gets a freshly shown main window over its own temporary folder, because QtTest
// calls init before every slot and cleanup after it, so no checked state or command number carries
// over from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Waiting until the window is exposed lets the menu bar and the icons get real geometry, which
    // the clicks below aim at.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = velmora::test::shownMainWindow(*m_dir);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window goes first, so the folder it was built over outlives it.
    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    void menuClickRecordsItsCommandNumber() {
        // The counter is zeroed so that reading 32 afterwards can only come from this click.
        m_window->controller().interaction().commandNumber = 0;
        QMenuBar* bar = m_window->menuBar();
        QMenu* drawing = m_window->menu(key::mnudessin);
        QVERIFY(drawing);
        // Open "&Dessin" with a real click on the menu bar, then click "Re&dessiner" in it.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(drawing->menuAction()).center());
        // The popup opens through the event loop, so its visibility is polled.
        QTRY_VERIFY(drawing->isVisible());
        QAction* redraw = m_window->menuAction(key::mnuredessine);
        QTest::mouseClick(drawing, Qt::LeftButton, {}, drawing->actionGeometry(redraw).center());
        // Polled, since the click's command reaches the controller through the event loop; 32 is
        // the number the icon test also expects, so the menu item and the icon reach one command.
        QTRY_COMPARE(m_window->controller().interaction().commandNumber, 32);
    }

    void menuBarMirrorsTheModel() {
        QAction* axes = m_window->menuAction(key::mnuaxes);
        QVERIFY(axes);
        // The caption keeps its mnemonic ampersand, and the item starts disabled.
        QCOMPARE(axes->text(), QString("&Tracé des axes"));
        QVERIFY(!axes->isEnabled());
        QVERIFY(m_window->menuAction(key::mnucomplete)->isChecked());
        // trigger() runs synchronously, so the number 15 is read at once below; choosing the
        // simplified version checks it, unchecks the complete one and hides mnuchamp.
        m_window->menuAction(key::mnusimplifié)->trigger();
        QVERIFY(m_window->menuAction(key::mnusimplifié)->isChecked());
        QVERIFY(!m_window->menuAction(key::mnucomplete)->isChecked());
        QVERIFY(!m_window->menuAction(key::mnuchamp)->isVisible());
        QCOMPARE(m_window->controller().interaction().commandNumber, 15);
    }

    void toolIconClickRunsItsCommand() {
        // Icon 17 carries the tooltip Redessiner and must record the same 32 as the menu item
        // Re&dessiner.
        auto* icon = qobject_cast<QToolButton*>(m_window->control(velmora::iconControlName(17)));
        QVERIFY(icon);
        QCOMPARE(icon->toolTip(), QString("Redessiner"));
        m_window->controller().interaction().commandNumber = 0;
        QTest::mouseClick(icon, Qt::LeftButton);
        QCOMPARE(m_window->controller().interaction().commandNumber, 32);
    }

    // The ruler's icon shows its tool armed, and no longer once the protractor replaces it.
    void toolIconBorderFollowsTheArmedTool() {
        // Icons 18 and 19 are the ruler and the protractor; arming the ruler also checks
        // mnudistance, and the protractor clears both.
        auto* ruler = qobject_cast<QToolButton*>(m_window->control(velmora::iconControlName(18)));
        auto* protractor =
            qobject_cast<QToolButton*>(m_window->control(velmora::iconControlName(19)));
        QVERIFY(ruler && protractor);
        QTest::mouseClick(ruler, Qt::LeftButton);
        QVERIFY(ruler->isChecked());
        QVERIFY(m_window->menuAction(key::mnudistance)->isChecked());
        QTest::mouseClick(protractor, Qt::LeftButton);
        QVERIFY(!ruler->isChecked());
        QVERIFY(!m_window->menuAction(key::mnudistance)->isChecked());
    }

    void panelsShowTheStartState() {
        QCOMPARE(m_window->statusPanel(1)->text(),
                 QString("Click gauche pour sélectionner une option"));
        QCOMPARE(m_window->statusPanel(2)->text(), QString("Sans nom"));
        auto* scale = qobject_cast<QLineEdit*>(m_window->control(key::txtechelle));
        QVERIFY(scale);
        // The scale box starts disabled; mnucadre enables it, as scaleBoxTakesBackspace shows.
        QCOMPARE(scale->text(), QString("1.00E0"));
        QVERIFY(!scale->isEnabled());
        QVERIFY(m_window->control(key::lblvalv)->isVisible());
        QVERIFY(!m_window->control(key::lblvalvx)->isVisible());
        QVERIFY(!m_window->control(key::SSTab)->isVisible());
    }

    // A preset chosen after one New is not shown chosen after the next: the option that looks
    // chosen is the one whose values apply.
    void presetOptionsStartUncheckedAtEachNew() {
        auto option = [this](int i) {
            return qobject_cast<QRadioButton*>(m_window->control(key::Optparam(i)));
        };
        m_window->menuAction(key::mnunouveau)->trigger();
        QVERIFY(option(1) && option(1)->isVisible());
        QTest::mouseClick(option(1), Qt::LeftButton);
        QVERIFY(option(1)->isChecked());
        QTest::mouseClick(m_window->control(key::Cmdokpar), Qt::LeftButton);
        // OK on the options hides them, so the second New below has to show them again.
        QVERIFY(!option(1)->isVisible());

        m_window->menuAction(key::mnunouveau)->trigger();
        // QVERIFY2 prints the index of any option still shown checked.
        for (int i = 0; i < 5; ++i) {
            QVERIFY2(!option(i)->isChecked(), qPrintable(QString::number(i)));
        }
        // Choosing the same preset again applies it again.
        m_window->controller().state().dt = 0.5;
        QTest::mouseClick(option(1), Qt::LeftButton);
        QVERIFY(option(1)->isChecked());
        QCOMPARE(m_window->controller().state().dt, 0.01);
    }

    // Backspace corrects the scale typed in the box; a letter is still refused.
    void scaleBoxTakesBackspace() {
        m_window->menuAction(key::mnucadre)->trigger();
        auto* scale = qobject_cast<QLineEdit*>(m_window->control(key::txtechelle));
        QVERIFY(scale && scale->isEnabled());
        scale->setFocus();
        QTest::keyClick(scale, Qt::Key_End);
        // Ten presses are more than the box holds, so it must end up empty.
        for (int i = 0; i < 10; ++i) QTest::keyClick(scale, Qt::Key_Backspace);
        QCOMPARE(scale->text(), QString());
        QTest::keyClicks(scale, "27");
        // "27", one Backspace, then "5" leaves "25": Backspace removes only the last digit.
        QTest::keyClick(scale, Qt::Key_Backspace);
        QTest::keyClicks(scale, "5");
        QCOMPARE(scale->text(), QString("25"));
        QTest::keyClick(scale, Qt::Key_X);
        // Checking the end of the text is enough, since a letter that was taken would be last.
        QVERIFY(!scale->text().endsWith('x'));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
