// Pace of a live run in the real main window against the same run without any window. The main
// window opens on the offscreen platform at 1600×1000, a scene is opened, "&Tracé" is triggered
// and timed until it returns; the headless run (the batch mode's) computes the same trajectory.
// Three runs of the same scene:
//   - 8000 points, the ratio of the window's time to the headless time, without and with two
//     time-graph windows following the run;
//   - a long run, to show how the window keeps up while it draws: canvas paints and readout
//     changes per second, and the longest time an event (a click on "Stopper", Esc) waited;
//   - a run slowed down by the pacing timer, against the pace the timer asks for.
//
//   window_bench [SCENE.dat] [REPETITIONS]

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/control_keys.h"
#include "session/headless_run.h"
#include "ui/main_window.h"

namespace {

using namespace velmora;

// Counts what the window shows while a run goes on: paints of the drawing and changes of the
// time readout.
class ShowCounter : public QObject {
public:
    long paints = 0;
    long readoutChanges = 0;

    explicit ShowCounter(ui::MainWindow& window)
        : m_time(qobject_cast<QLabel*>(window.control(key::lblvalvy2))) {
        window.canvas()->installEventFilter(this);
        window.addSyncHook([this] {
            if (m_time == nullptr || m_time->text() == m_lastTime) return;
            m_lastTime = m_time->text();
            ++readoutChanges;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }

private:
    QLabel* m_time;
    QString m_lastTime;
};

struct WindowedRun {
    double seconds = 0;
    long points = 0;
    double paintsPerSecond = 0;
    double readoutChangesPerSecond = 0;
    double longestEventWaitMs = 0;
};

WindowedRun runInWindow(ui::MainWindow& window, ShowCounter& counter) {
    // A timer that wants to fire every millisecond: the longest gap between two of its ticks is
    // the longest any event waited for the run to let it in.
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QElapsedTimer sinceTick;
    double longest = 0;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });

    const long paints = counter.paints;
    const long changes = counter.readoutChanges;
    QElapsedTimer clock;
    probe.start();
    sinceTick.start();
    clock.start();
    window.menuAction(key::mnutracé)->trigger();
    WindowedRun r;
    r.seconds = clock.nsecsElapsed() / 1e9;
    probe.stop();
    longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
    r.points = window.controller().table().pointCount();
    r.paintsPerSecond = (counter.paints - paints) / r.seconds;
    r.readoutChangesPerSecond = (counter.readoutChanges - changes) / r.seconds;
    r.longestEventWaitMs = longest;
    // What the run left to show, before the next one starts.
    QCoreApplication::processEvents();
    return r;
}

double headlessSeconds(ui::MainWindow& window, long points) {
    Document document = window.controller().document();
    TrajectoryTable table;
    QElapsedTimer clock;
    clock.start();
    const int error = runHeadless(document, table);
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (error != 0 || table.pointCount() != points) {
        std::fprintf(stderr, "the headless run stored %ld points (error %d)\n", table.pointCount(),
                     error);
        std::exit(1);
    }
    return seconds;
}

template <typename F>
double median(int repetitions, F measure) {
    std::vector<double> v;
    for (int i = 0; i < repetitions; ++i) v.push_back(measure());
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void setPoints(ui::MainWindow& window, long points) {
    window.controller().state().N = static_cast<double>(points);
    window.controller().table().setPointCount(0);
}

WindowedRun checkedRun(ui::MainWindow& window, ShowCounter& counter, long points) {
    const WindowedRun r = runInWindow(window, counter);
    if (r.points != points) {
        std::fprintf(stderr, "the window's run stored %ld points, not %ld\n", r.points, points);
        std::exit(1);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString scene =
        args.size() > 1 && !args[1].isEmpty()
            ? args[1]
            : QString(VELMORA_SOURCE_DIR "/tests/data/scenes/field_b_cyclotron.dat");
    const int repetitions = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;

    QTemporaryDir home;
    ui::MainWindow window(iniLocationIn(home.path().toStdString()));
    window.load();
    window.resize(1600, 1000);
    window.show();
    QElapsedTimer exposing;
    exposing.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           exposing.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    window.openFile(scene.toStdString());
    Model& state = window.controller().state();
    state.slowDown = false;
    window.sync();
    QCoreApplication::processEvents();
    ShowCounter counter(window);
    std::printf("Scene %s, window %dx%d on the %s platform, medians of %d runs\n",
                qPrintable(scene.section('/', -1)), window.width(), window.height(),
                qPrintable(QGuiApplication::platformName()), repetitions);

    // The ratio the window's run must keep.
    constexpr long kPoints = 8000;
    setPoints(window, kPoints);
    const double w =
        median(repetitions, [&] { return checkedRun(window, counter, kPoints).seconds; });
    const double h = median(repetitions, [&] { return headlessSeconds(window, kPoints); });
    std::printf("\n%ld points:\n", kPoints);
    std::printf("  in the main window   %8.3f s\n", w);
    std::printf("  headless             %8.3f s\n", h);
    std::printf(
        "  window / headless    %8.2f   (window within 2 x headless + 0.2 s = %.3f s: %s)\n", w / h,
        2 * h + 0.2, w <= 2 * h + 0.2 ? "yes" : "NO");

    // The same run with two time-graph windows following it: x(t) and vy(t).
    window.menuAction(key::mnux)->trigger();
    window.menuAction(key::mnuvy)->trigger();
    window.sync();
    QCoreApplication::processEvents();
    const double wg =
        median(repetitions, [&] { return checkedRun(window, counter, kPoints).seconds; });
    std::printf("\n%ld points with the x(t) and vy(t) windows open:\n", kPoints);
    std::printf("  in the main window   %8.3f s\n", wg);
    std::printf("  with / without graphs %7.2f\n", wg / w);
    std::printf(
        "  window / headless    %8.2f   (window within 2 x headless + 0.2 s = %.3f s: %s)\n",
        wg / h, 2 * h + 0.2, wg <= 2 * h + 0.2 ? "yes" : "NO");
    window.menuAction(key::mnusupprfenetre)->trigger();
    window.sync();

    // The table of values of the 8000 points: opening it, then scrolling it to its end.
    {
        checkedRun(window, counter, kPoints);
        auto* grid = qobject_cast<QAbstractScrollArea*>(window.control(key::MSFlexGrid));
        QElapsedTimer clock;
        clock.start();
        window.menuAction(key::mnuvaleurs)->trigger();
        QCoreApplication::processEvents();
        const double open = clock.nsecsElapsed() / 1e6;
        clock.restart();
        if (grid != nullptr) {
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            grid->viewport()->repaint();
        }
        QCoreApplication::processEvents();
        const double scroll = clock.nsecsElapsed() / 1e6;
        std::printf("\nThe table of values of %ld points (%d rows):\n", kPoints,
                    window.controller().view().grid.rows);
        std::printf("  opened and shown     %8.1f ms\n", open);
        std::printf("  scrolled to the end  %8.1f ms\n", scroll);
        window.controller().gridRightClick();
        window.sync();
    }

    // A run long enough to watch: how often the window shows it and answers.
    constexpr long kLongPoints = 400000;
    setPoints(window, kLongPoints);
    std::vector<WindowedRun> longRuns;
    const double lw = median(repetitions, [&] {
        longRuns.push_back(checkedRun(window, counter, kLongPoints));
        return longRuns.back().seconds;
    });
    const double lh = median(repetitions, [&] { return headlessSeconds(window, kLongPoints); });
    auto medianOf = [&](double WindowedRun::*field) {
        std::vector<double> v;
        for (const WindowedRun& r : longRuns) v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("\n%ld points:\n", kLongPoints);
    std::printf("  in the main window   %8.3f s\n", lw);
    std::printf("  headless             %8.3f s\n", lh);
    std::printf("  window / headless    %8.2f\n", lw / lh);
    std::printf("  canvas paints        %8.1f per second\n",
                medianOf(&WindowedRun::paintsPerSecond));
    std::printf("  readout changes      %8.1f per second\n",
                medianOf(&WindowedRun::readoutChangesPerSecond));
    std::printf("  longest event wait   %8.1f ms\n", medianOf(&WindowedRun::longestEventWaitMs));

    // "Temporisation": one point per tick of the pacing timer.
    constexpr long kPacedPoints = 200;
    constexpr int kIntervalMs = 5;
    setPoints(window, kPacedPoints);
    state.slowDown = true;
    state.timerIntervalMs = kIntervalMs;
    window.sync();
    const WindowedRun paced = checkedRun(window, counter, kPacedPoints);
    state.slowDown = false;
    window.sync();
    std::printf("\n%ld points slowed down to one every %d ms:\n", kPacedPoints, kIntervalMs);
    std::printf("  in the main window   %8.3f s   (the timer's pace: %.3f s)\n", paced.seconds,
                kPacedPoints * kIntervalMs / 1000.0);
    std::printf("  canvas paints        %8.1f per second\n", paced.paintsPerSecond);
    return 0;
}
