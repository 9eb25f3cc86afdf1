// The time-graph windows are wired: a graph window opens over the main window with its plot and,
// under it, its scale labels; its surface stretches the graph's 13 × 24 units over the plot; its
// close box and its resizes reach the callbacks.
#include "ui/graph_windows.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <vector>

#include "core/control_keys.h"
#include "ui/main_window.h"
#include "ui/plot_fit_panel.h"

namespace key = velmora::key;
using velmora::ControlKey;
using velmora::ControlName;

using velmora::ui::GraphWindow;
using velmora::ui::MainWindow;
using velmora::ui::QtSurface;

namespace {

const QColor kWhite(255, 255, 255);
constexpr ControlKey kLabels[] = {key::lblechelle, key::lblt, key::Etiquette1, key::lblx,
                                  key::Etiquette2};

// The bounding box, in device pixels, of the pixels of one colour.
QRect boxOf(const QImage& image, QColor colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

}  // namespace

class GraphWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The main window builds its graph windows; the test listens on their callbacks and passes
    // each call on to the controller as the window does.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_main = std::make_unique<MainWindow>(velmora::iniLocationIn(m_dir->path().toStdString()));
        m_closed.clear();
        m_resized.clear();
        for (int w = 0; w < 2; ++w) {
            GraphWindow* window =
                m_main->findChild<GraphWindow*>((w == 0 ? key::fenetre1 : key::fenetre2).name());
            QVERIFY(window);
            QCOMPARE(window->index(), w);
            QVERIFY(window->onClose && window->onResized);
            window->onClose = [this, next = window->onClose](int i) {
                m_closed.push_back(i);
                next(i);
            };
            window->onResized = [this, next = window->onResized](int i) {
                m_resized.push_back(i);
                next(i);
            };
            m_windows[static_cast<std::size_t>(w)] = window;
        }
        m_main->load();
        m_main->resize(1000, 700);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    void cleanup() {
        m_main.reset();
        m_dir.reset();
    }

    // Stretched units fill the whole image, across and down, whatever its shape; square units
    // stay the default.
    void stretchedUnitsFillTheImage() {
        QtSurface surface(QSize(180, 150), 1.0);
        QVERIFY(surface.squareUnits());
        surface.setSquareUnits(false);
        surface.setScale(-1, 12, 12, -12);
        QCOMPARE(surface.toPixels(-1, 12), QPointF(0, 0));
        QCOMPARE(surface.toPixels(12, -12), QPointF(180, 150));
        QCOMPARE(surface.toPixels(0, 0), QPointF(180.0 / 13, 150.0 / 2));
        const QPointF back = surface.toUnits(QPointF(90, 40));
        QVERIFY(std::abs(back.x() - (-1 + 90 * 13.0 / 180)) < 1e-9);
        QVERIFY(std::abs(back.y() - (12 - 40 * 24.0 / 150)) < 1e-9);
        surface.setSquareUnits(true);
        const QPointF o = surface.toPixels(0, 0);
        QCOMPARE(surface.toPixels(1, 0).x() - o.x(), surface.toPixels(0, -1).y() - o.y());
    }

    void windowsAreToolWindowsOfTheMainWindowAndHiddenAtFirst() {
        for (int w = 0; w < 2; ++w) {
            GraphWindow* window = m_windows[static_cast<std::size_t>(w)];
            QCOMPARE(window->parentWidget(), m_main.get());
            QCOMPARE(m_main->findChildren<GraphWindow*>(window->objectName()).size(), 1);
            QVERIFY(window->windowFlags().testFlag(Qt::Tool));
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(!window->isVisible());
            QVERIFY(window->font().bold());
            QCOMPARE(window->font().pointSizeF(), 8.25);
            QCOMPARE(window->palette().color(QPalette::Window), QColor(192, 192, 192));
        }
    }

    // Choosing x(t) with a trajectory opens fenetre1 at a quarter of the screen, its labels
    // under the plot, none over another, its axes drawn across the plot.
    void aChosenQuantityOpensItsWindowWithTheLabelsUnderThePlot() {
        fillProjectile(200);
        choose(key::mnux);
        GraphWindow* window = m_windows[0];
        QTRY_VERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QString("x(t)"));
        const QSize screen = window->screen()->availableGeometry().size();
        QCOMPARE(window->size(), (screen / 2).expandedTo(window->minimumSizeHint()));

        QCOMPARE(window->label(key::lblechelle)->text(), QString("Echelles :"));
        QVERIFY(window->label(key::lblechelle)->font().underline());
        QCOMPARE(window->label(key::lblt)->text(), QString("t(s) :"));
        QCOMPARE(window->label(key::lblx)->text(), QString("x(m) :"));
        QCOMPARE(window->label(key::Etiquette1)->text(), QString("2.0E-1"));
        QCOMPARE(window->label(key::Etiquette2)->text(), QString("1.0E0"));

        const QRect plot = window->plot()->geometry();
        std::vector<QRect> rects;
        for (ControlKey name : kLabels) {
            QLabel* label = window->label(name);
            QVERIFY(label->isVisible());
            const QRect r = label->geometry();
            QVERIFY2(r.top() >= plot.bottom(), name.name());
            QVERIFY2(window->rect().contains(r), name.name());
            // The whole text fits in its label.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= r.width(),
                     name.name());
            rects.push_back(r);
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                QVERIFY2(!rects[i].intersects(rects[j]), kLabels[i].name());
            }
        }
        // The value axis runs down the plot at one thirteenth of its width; the time axis across
        // at half its height.
        const QImage image = window->surface().image();
        const QRect white = boxOf(image, kWhite);
        QVERIFY(white.height() >= image.height() * 20 / 24 - 2);
        QVERIFY(white.width() >= image.width() * 10 / 13 - 2);
        QVERIFY(std::abs(white.left() - image.width() * 0.5 / 13) <= 2);

        window->grab().save("/tmp/graph_window.png");
    }

    void theCloseBoxReachesTheCallback() {
        fillProjectile(100);
        choose(key::mnuvy);
        choose(key::mnux);
        QTRY_VERIFY(m_windows[1]->isVisible());

        QVERIFY(m_windows[1]->close());
        QCOMPARE(m_closed, std::vector<int>{1});
        QTRY_VERIFY(!m_windows[1]->isVisible());
        QVERIFY(m_windows[0]->isVisible());
        const velmora::Presentation& view = m_main->controller().view();
        QVERIFY(!view[key::fenetre2].visible);
        QVERIFY(!view[key::mnux].checked);
        QVERIFY(view[key::mnuvy].checked);
    }

    // The "Modélisation" menu of y(t): a quadratic drawn over the points, its result under the
    // plot with g; a drag across the graph fits a range; the pointer's time and value read under
    // the plot; a size given to the window is remembered and the next opening takes it.
    void theFitMenuTheRangeTheReadoutAndTheRememberedSize() {
        fillProjectile(150);
        choose(key::mnuy);
        GraphWindow* window = m_windows[0];
        QTRY_VERIFY(window->isVisible());
        auto* bar = window->findChild<QMenuBar*>("fenetre1.modelisation");
        QVERIFY(bar);
        QAction* parabola = nullptr;
        for (QAction* a : bar->actions().front()->menu()->actions()) {
            if (a->text() == "&Parabolique") parabola = a;
        }
        QVERIFY(parabola);
        parabola->trigger();
        QLabel* result = window->fitPanel()->resultLabel();
        QTRY_VERIFY(result->isVisible());
        QVERIFY2(result->text().contains(QString::fromUtf8("g = −2a = 9.810000 ± 0.000000 m/s²")),
                 qPrintable(result->text()));

        // A drag from 2 to 6 graph units across (t from 0.4 to 1.2 s at 0.2 s a unit).
        QtSurface& surface = window->surface();
        const QPoint from = surface.toPixels(2, 3).toPoint(), to = surface.toPixels(6, 3).toPoint();
        QTest::mousePress(window->plot(), Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), window->plot()->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->plot(), &move);
        QTest::mouseRelease(window->plot(), Qt::LeftButton, Qt::NoModifier, to);
        const velmora::GraphFit& fit = m_main->controller().graphFit(0);
        QVERIFY(!fit.range.all);
        QVERIFY(std::abs(fit.range.from - 0.4) < 0.02 && std::abs(fit.range.to - 1.2) < 0.02);
        QVERIFY(result->text().contains("sur t de"));

        const QString readout = window->fitPanel()->readoutLabel()->text();
        // The pointer was last at 6 units across: t = 1.2 s, within a pixel.
        QVERIFY2(
            readout.startsWith("t = ") && readout.contains(" s    y = ") && readout.endsWith(" m"),
            qPrintable(readout));
        QVERIFY2(std::abs(readout.section(' ', 2, 2).toDouble() - 1.2) < 0.01, qPrintable(readout));

        window->resize(window->width() + 100, window->height() + 40);
        const QSize given = window->size();
        QTRY_COMPARE(m_main->controller().plotWindowSize(0),
                     std::make_pair(given.width(), given.height()));
        choose(key::mnusupprfenetre);
        QTRY_VERIFY(!window->isVisible());
        // A new main window reads the size back from the settings written on Quit. The run set
        // up above is not kept: Quit has no unsaved change to ask about.
        m_main->controller().documentOpened();
        m_main->controller().command(key::mnuquitte);
        m_main = std::make_unique<MainWindow>(velmora::iniLocationIn(m_dir->path().toStdString()));
        m_main->load();
        m_main->show();
        fillProjectile(150);
        choose(key::mnuy);
        auto* again = m_main->findChild<GraphWindow*>("fenetre1");
        QTRY_VERIFY(again->isVisible());
        QCOMPARE(again->size(), given);
    }

    void aResizeReachesTheCallbackAndTheGraphFillsTheNewSize() {
        fillProjectile(100);
        choose(key::mnuy);
        GraphWindow* window = m_windows[0];
        QTRY_VERIFY(window->isVisible());
        m_resized.clear();
        window->resize(window->width() + 120, window->height() + 60);
        QTRY_VERIFY(!m_resized.empty());
        QCOMPARE(m_resized.back(), 0);
        const QImage image = window->surface().image();
        QCOMPARE(image.size() / image.devicePixelRatio(), window->plot()->size());
        const QRect white = boxOf(image, kWhite);
        QVERIFY(white.height() >= image.height() * 20 / 24 - 2);
    }

private:
    void choose(const ControlName& menu) {
        m_main->controller().command(menu);
        m_main->sync();
    }

    // A projectile from G at (3, 10) m/s under 9.81 N/kg, 0.01 s a step.
    void fillProjectile(long n) {
        velmora::MainController& c = m_main->controller();
        velmora::Model& s = c.state();
        s.frame.originXm = 2;
        s.frame.originYm = 5;
        velmora::TrajectoryTable& t = c.table();
        t.redimension(static_cast<long>(s.N));
        for (long i = 1; i <= n; ++i) {
            const double time = s.dt * static_cast<double>(i);
            t.x(i) = 2 + 3 * time;
            t.y(i) = 5 - (10 * time - 9.81 * time * time / 2);
            t.vx(i) = 3;
            t.vy(i) = 10 - 9.81 * time;
        }
        t.setPointCount(n);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_main;
    std::array<GraphWindow*, 2> m_windows{};
    std::vector<int> m_closed;
    std::vector<int> m_resized;
};

QTEST_MAIN(GraphWindowsTest)
#include "graph_windows_test.moc"
