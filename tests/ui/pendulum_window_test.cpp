// The pendulum in the widgets and in the batch mode: the menu "téta(t)" opens the θ(t) window
// over the main window, the pointer on its plot reads the curve and marks the bob's place, and
// a pendulum file runs and exports from the command line.
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "pendulum/pendulum_state.h"
#include "support/recording_surface.h"
#include "support/scripted_user.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/theta_window.h"

namespace key = velmora::key;

using velmora::ui::MainWindow;
using velmora::ui::ThetaWindow;

class PendulumWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A pendulum file, set up and saved by a controller as the window would, runs and exports
    // in the batch mode: every exported row is a point of the bob's circle, and the swing reaches
    // L·sin θ0 on both sides.
    void batchModeRunsAndExportsAPendulum() {
        QTemporaryDir dir;
        const std::string file = dir.filePath("pendule.dat").toStdString();
        const std::string exported = dir.filePath("pendule.rrr").toStdString();
        {
            velmora::NullSurface surface;
            velmora::test::ScriptedUser user;
            velmora::MainController c(surface, user,
                                      velmora::iniLocationIn(dir.path().toStdString()));
            c.load("9.81");
            velmora::WindowMetrics metrics;
            metrics.clientWidthTwips = 24000;
            metrics.clientHeightTwips = 15000;
            metrics.maximised = true;
            c.resize(metrics);
            user.inputs = {"0.5", "30"};
            c.command(key::mnupendule);
            user.files.push_back(velmora::FileDialogResult{file, 1});
            c.command(key::mnusauve);
            QVERIFY(user.messages.empty());
        }
        std::ostringstream messages;
        const auto request =
            velmora::ui::parseCommandLine({"--batch", file, "--run", "--export", "rrr", exported});
        QCOMPARE(velmora::ui::runBatch(request, messages), velmora::ui::kExitOk);
        QCOMPARE(QString::fromStdString(messages.str()), QString());

        std::ifstream in(exported, std::ios::binary);
        std::string line;
        while (std::getline(in, line) && line.rfind("Velmora", 0) != 0) {
        }
        const double length = 0.5;
        const double theta0 = 30 * 3.14159 / 180;
        long rows = 0;
        double left = 0, right = 0;
        while (std::getline(in, line)) {
            std::istringstream items(line);
            double t = 0, x = 0, y = 0;
            QVERIFY(static_cast<bool>(items >> t >> x >> y));
            QVERIFY(std::fabs(t - 0.01 * static_cast<double>(rows)) < 1e-9);
            QVERIFY(std::fabs(std::hypot(x, length - y) - length) < 1e-9);
            left = std::min(left, x);
            right = std::max(right, x);
            ++rows;
        }
        QCOMPARE(rows, 8000L);
        QVERIFY(std::fabs(right - length * std::sin(theta0)) < 1e-4);
        QVERIFY(std::fabs(left + length * std::sin(theta0)) < 1e-4);
    }

    // The menu item opens the θ(t) window; a click on its plot without a drag marks the bob's
    // place on the main window, a move reads the curve in the main readout.
    void thetaWindowOpensFromItsMenuAndItsPointerMarksTheBob() {
        QTemporaryDir dir;
        MainWindow main(velmora::iniLocationIn(dir.path().toStdString()));
        main.load();
        main.resize(1000, 700);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        velmora::MainController& c = main.controller();
        // The pendulum as its set-up leaves it (its boxes would wait for a real user here).
        velmora::SessionContext& ctx = c.context();
        ctx.document.pendulum.threadLength = 1;
        ctx.document.pendulum.initialAngle = velmora::kDefaultInitialAngle;
        c.state().motionKind = velmora::motion::kPendulum;
        c.state().frame.lengthScale = 0.1 / 390;
        c.state().frame.originXm = 5000 * c.state().frame.lengthScale;
        c.state().frame.originYm = 6000 * c.state().frame.lengthScale;
        c.state().N = 600;
        c.view()[key::mnutéta].enabled = true;
        c.command(key::mnutracé);
        QCOMPARE(c.table().pointCount(), 600L);

        main.menuAction(key::mnutéta)->trigger();
        auto* window = main.findChild<ThetaWindow*>("téta");
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("téta = f(t)"));
        QCOMPARE(window->label(key::Etiquette2)->text(), QString("1.0"));

        QWidget* plot = window->plot();
        const QPoint at = window->surface().toPixels(3, 5).toPoint();
        QTest::mouseMove(plot, at);
        QTRY_COMPARE(c.view()[key::lblalpha].caption, std::string("téta(°)"));
        QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(ctx.document.analysis.marks.crosses.size(), std::size_t{1});
        // Close to 5 units up: half of θ0, about 5°.
        QVERIFY(std::fabs(std::stod(c.view()[key::lblvalalpha].caption) - 5) < 0.3);

        window->close();
        QVERIFY(!c.view()[key::mnutéta].checked);
        QVERIFY(!ctx.document.pendulum.graph.on);
    }
};

QTEST_MAIN(PendulumWindowTest)
#include "pendulum_window_test.moc"
