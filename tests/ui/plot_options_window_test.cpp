// The plot-options window follows the model and its controls reach the controller.
#include "ui/plot_options_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/control_keys.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::ui::MainWindow;

// Each slot gets a new main window with the plot-options window installed on it; that window is
// found by its object name and starts hidden as a separate top-level window.
class PlotOptionsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window =
            std::make_unique<MainWindow>(velmora::iniLocationIn(m_dir->path().toStdString()));
        m_window->load();
        velmora::ui::installPlotOptionsWindow(*m_window);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // m_options is a child of the main window, so the pointer is valid only until cleanup
        // resets the window.
        m_options = m_window->findChild<QWidget*>("OPTIONT");
        QVERIFY(m_options);
        QVERIFY(m_options->isWindow());
        QVERIFY(!m_options->isVisible());
    }

    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    void menuOpensAFixedWindowAndControlsReachTheState() {
        m_window->menuAction(key::munoptionstracé)->trigger();
        QVERIFY(m_options->isVisible());
        QCOMPARE(m_options->windowTitle(), QString("Options de tracé"));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(m_options->minimumSize(), m_options->maximumSize());

        auto* marker = m_options->findChild<QLabel*>("lbltraject(5)");
        QVERIFY(marker);
        QCOMPARE(marker->toolTip(), QString("Tracé d'1 point sur 10 calculés"));
        // Clicking the marker label sets plot style 5 and paints only that label cyan.
        QTest::mouseClick(marker, Qt::LeftButton);
        QCOMPARE(m_window->controller().state().plotStyle, 5);
        QCOMPARE(marker->palette().color(QPalette::Window), QColor(0, 255, 255));
        QVERIFY(m_options->findChild<QLabel*>("lbltraject(0)")->palette().color(QPalette::Window) !=
                QColor(0, 255, 255));

        auto* check = m_options->findChild<QCheckBox*>("Checkminuterie");
        auto* delay = m_options->findChild<QScrollBar*>("HScrolltempo");
        QVERIFY(check && delay);
        QCOMPARE(check->text(), QString("Temporisation "));
        // The delay bar stays disabled until Checkminuterie turns slowDown on.
        QVERIFY(!delay->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(m_window->controller().state().slowDown);
        QVERIFY(delay->isEnabled());
        // The value is set directly rather than dragged, and it reaches timerIntervalMs unchanged.
        delay->setValue(400);
        QCOMPARE(m_window->controller().state().timerIntervalMs, 400);

        QTest::mouseClick(m_options->findChild<QPushButton*>("cmdok"), Qt::LeftButton);
        QVERIFY(!m_options->isVisible());
        // OK both hides the widget and clears the model's visible flag for OPTIONT.
        QVERIFY(!m_window->controller().view()[key::OPTIONT].visible);
    }

    void closingTheWindowUnloadsIt() {
        m_window->menuAction(key::munoptionstracé)->trigger();
        QVERIFY(m_options->isVisible());
        // Closing through the window frame must clear the same flag that OK clears.
        m_options->close();
        QVERIFY(!m_window->controller().view()[key::OPTIONT].visible);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QWidget* m_options = nullptr;
};

QTEST_MAIN(PlotOptionsWindowTest)
#include "plot_options_window_test.moc"
