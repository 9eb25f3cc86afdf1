// A resize of the main window redraws the whole scene, the stored trajectory included. This
// measures the processor time of resizing the real main window (offscreen, 1600x1000 and back)
// with a 100 000-point trajectory against the same window with the first 1 000 points of it, the
// two interleaved, and prints the ratio of the medians.
//
//   resize_bench [SCENE.dat] [REPETITIONS]

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "session/headless_run.h"
#include "ui/main_window.h"

namespace {

using namespace velmora;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Resizes the window to a new size and back, each time until the redraw and the paint are done.
double resizeSeconds(ui::MainWindow& window) {
    const double start = cpuSeconds();
    for (const QSize size : {QSize(1400, 900), QSize(1600, 1000)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    return cpuSeconds() - start;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    const int repetitions = args.size() > 2 ? std::max(1, args[2].toInt()) : 7;

    QTemporaryDir home;
    ui::MainWindow window(iniLocationIn(home.path().toStdString()));
    window.load();
    window.resize(1600, 1000);
    window.show();
    QCoreApplication::processEvents();
    window.openFile(scene.toStdString());
    window.controller().state().slowDown = false;

    // The trajectory, computed once as the window's run would, then handed to the window.
    constexpr long kLong = 100000;
    constexpr long kShort = 1000;
    window.controller().state().N = kLong;
    TrajectoryTable table;
    Document document = window.controller().document();
    if (runHeadless(document, table) != 0 || table.pointCount() != kLong) {
        std::fprintf(stderr, "resize_bench: the run stored %ld points, not %ld\n",
                     table.pointCount(), kLong);
        return 1;
    }
    window.controller().table() = table;

    std::vector<double> longTimes, shortTimes;
    resizeSeconds(window);  // warms the caches and the fonts
    for (int r = 0; r < repetitions; ++r) {
        window.controller().table().setPointCount(kLong);
        longTimes.push_back(resizeSeconds(window));
        window.controller().table().setPointCount(kShort);
        shortTimes.push_back(resizeSeconds(window));
    }
    const double l = median(longTimes), s = median(shortTimes);
    std::printf("resize_long_cpu_s %.6f\nresize_short_cpu_s %.6f\nresize_ratio %.2f\n", l, s,
                l / s);
    return 0;
}
