// The parameter dialog's widgets reach the controller: the real menu opens it, typing and
// clicking OK applies the value, Space and Enter act in the boxes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/control_keys.h"
#include "ui/main_window.h"
#include "ui/parameter_tabs.h"

namespace key = velmora::key;
using velmora::ControlName;

using velmora::ui::MainWindow;

class ParameterDialogWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window =
            std::make_unique<MainWindow>(velmora::iniLocationIn(m_dir->path().toStdString()));
        m_window->load();
        velmora::ui::installParameterDialog(*m_window);
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->menuAction(key::mnuparam)->trigger();
        m_tabs = qobject_cast<QTabWidget*>(m_window->control(key::SSTab));
        QVERIFY(m_tabs);
        QVERIFY(m_tabs->isVisible());
    }

    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    void typedValueIsAppliedByOk() {
        auto* box = edit(0);
        QCOMPARE(box->text(), regional("1.0E-02"));
        QVERIFY(box->isVisible());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, regional("0.05"));
        QTest::mouseClick(button(key::Cmdparamok(0)), Qt::LeftButton);
        QCOMPARE(m_window->controller().state().dt, 0.05);
        auto* label = qobject_cast<QLabel*>(m_window->control(key::lbldt));
        QVERIFY(label);
        QCOMPARE(label->text(), regional("5.0E-02"));
        QVERIFY(!m_tabs->isVisible());
    }

    void pagesShowTheirCaptions() {
        auto* label = qobject_cast<QLabel*>(m_window->control(key::lblparam(3)));
        QVERIFY(label);
        QCOMPARE(label->text(), QString("g (N/kg) :"));
        QCOMPARE(button(key::Cmdparamannuler(3))->text(), QString("Annuler"));
        QCOMPARE(edit(3)->text(), regional("9.81"));
        QCOMPARE(edit(4)->text(), QString("8000"));
    }

    // Space is typed into the box and moves to the next tab, whose box takes the focus; Enter
    // in that box is its OK.
    void spaceMovesOnAndEnterIsOk() {
        m_tabs->setCurrentIndex(4);
        QTRY_VERIFY(edit(4)->hasFocus());
        QTest::keyClick(edit(4), Qt::Key_Space);
        QCOMPARE(edit(4)->text(), QString("8000 "));
        QCOMPARE(m_tabs->currentIndex(), 0);
        QTRY_VERIFY(edit(0)->hasFocus());

        m_tabs->setCurrentIndex(4);
        QTest::keyClick(edit(4), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit(4), "250");
        QTest::keyClick(edit(4), Qt::Key_Return);
        QCOMPARE(m_window->controller().state().N, 250.0);
        QVERIFY(!m_tabs->isVisible());
    }

    void annulerHidesWithoutApplying() {
        QTest::keyClick(edit(1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit(1), "7");
        QTest::mouseClick(button(key::Cmdparamannuler(1)), Qt::LeftButton);
        QVERIFY(!m_tabs->isVisible());
        QCOMPARE(m_window->controller().state().m, 1.0);
    }

    // The simplified version hides q and g: N follows m in the tab bar with no gap, even when
    // the dialog was shown with its five tabs before.
    void hiddenTabsLeaveNoGap() {
        QTest::mouseClick(button(key::Cmdparamannuler(0)), Qt::LeftButton);
        m_window->menuAction(key::mnusimplifié)->trigger();
        m_window->menuAction(key::mnuparam)->trigger();
        QVERIFY(m_tabs->isVisible());
        QTabBar* bar = m_tabs->tabBar();
        QVERIFY(!m_tabs->isTabVisible(2) && !m_tabs->isTabVisible(3));
        QVERIFY2(bar->tabRect(4).left() - bar->tabRect(1).right() <= 2,
                 qPrintable(QString("m ends at %1, N starts at %2")
                                .arg(bar->tabRect(1).right())
                                .arg(bar->tabRect(4).left())));

        // Back to the complete version: the five tabs side by side again.
        QTest::mouseClick(button(key::Cmdparamannuler(0)), Qt::LeftButton);
        m_window->menuAction(key::mnucomplete)->trigger();
        m_window->menuAction(key::mnuparam)->trigger();
        for (int i = 1; i < 5; ++i) {
            QVERIFY(m_tabs->isTabVisible(i));
            QVERIFY(bar->tabRect(i).left() - bar->tabRect(i - 1).right() <= 2);
        }
    }

private:
    QLineEdit* edit(int tab) {
        return qobject_cast<QLineEdit*>(m_window->control(key::txtparam(tab)));
    }
    QPushButton* button(const ControlName& name) {
        return qobject_cast<QPushButton*>(m_window->control(name));
    }
    // A number as the regional settings the window started with write it.
    QString regional(QString text) {
        if (m_window->controller().state().commaDecimal) text.replace('.', ',');
        return text;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QTabWidget* m_tabs = nullptr;
};

QTEST_MAIN(ParameterDialogWidgetTest)
#include "parameter_dialog_widget_test.moc"
