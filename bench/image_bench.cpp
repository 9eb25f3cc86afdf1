// What the user waits for in the image window: "&Suivant" loading the next picture of a numbered
// series and showing it with its marks, against decoding the same file alone with QImage. The
// main window opens on the offscreen platform at 1600×1000, a series made here is opened through
// "&Ouvrir" as the user would, and each "Suivant" is timed until the picture box has painted.
//
//   image_bench [REPETITIONS]

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/control_keys.h"
#include "ui/image_window.h"
#include "ui/main_window.h"

namespace {

using namespace velmora;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Pictures 1 to `count` of a series: a ball lower in each, on a textured background so that
// the compressed formats have real work to do.
void makeSeries(const QString& folder, const QString& stem, const char* format, QSize size,
                int count) {
    for (int k = 1; k <= count; ++k) {
        QImage picture(size, QImage::Format_RGB32);
        QPainter p(&picture);
        for (int y = 0; y < size.height(); y += 16) {
            for (int x = 0; x < size.width(); x += 16) {
                p.fillRect(x, y, 16, 16, QColor((x * 7 + y) % 256, (y * 3) % 256, (x + k) % 256));
            }
        }
        p.setBrush(Qt::red);
        p.drawEllipse(QPointF(size.width() / 2.0, size.height() * k / (count + 2.0)), 20, 20);
        p.end();
        picture.save(QString("%1/%2%3.%4").arg(folder, stem).arg(k).arg(format), format);
    }
}

struct Timing {
    double suivant;  // ms, "Suivant" until painted
    double decode;   // ms, QImage alone
};

Timing timeSeries(ui::MainWindow& window, const QString& folder, const QString& stem,
                  const char* format, int count) {
    const QString first = QString("%1/%2%3.%4").arg(folder, stem).arg(1).arg(format);
    window.openFile(first.toStdString());
    window.sync();
    QCoreApplication::processEvents();
    auto* image = window.findChild<ui::ImageWindow*>("traitebmp");
    QAction* next = image != nullptr ? image->action(key::mnusuivant) : nullptr;
    if (next == nullptr) {
        std::fprintf(stderr, "image_bench: the image window did not open %s\n", qPrintable(first));
        std::exit(2);
    }
    std::vector<double> suivant, decode;
    for (int k = 2; k <= count; ++k) {
        // "Suivant" is offered once the origin is pointed; the timing is the same before.
        next->setEnabled(true);
        QElapsedTimer clock;
        clock.start();
        next->trigger();
        image->picture()->repaint();
        QCoreApplication::processEvents();
        suivant.push_back(clock.nsecsElapsed() / 1e6);

        const QString path = QString("%1/%2%3.%4").arg(folder, stem).arg(k).arg(format);
        clock.restart();
        const QImage alone(path);
        decode.push_back(clock.nsecsElapsed() / 1e6);
        if (alone.isNull()) std::exit(2);
    }
    return {median(suivant), median(decode)};
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? std::max(3, args[1].toInt() + 1) : 8;

    QTemporaryDir home;
    QTemporaryDir pictures;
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

    struct Case {
        const char* name;
        const char* stem;
        const char* format;
        QSize size;
    };
    const Case cases[] = {
        {"640x480 BMP (a school camera's series)", "chute", "bmp", QSize(640, 480)},
        {"4000x3000 JPEG (a phone's photos)", "photo", "jpg", QSize(4000, 3000)},
    };
    std::printf("Medians of %d steps of \"Suivant\", window 1600x1000 on the %s platform\n",
                count - 1, qPrintable(QGuiApplication::platformName()));
    for (const Case& c : cases) {
        makeSeries(pictures.path(), c.stem, c.format, c.size, count);
        const Timing t = timeSeries(window, pictures.path(), c.stem, c.format, count);
        std::printf("\n%s:\n", c.name);
        std::printf("  \"Suivant\" until painted %8.1f ms\n", t.suivant);
        std::printf("  QImage decode alone     %8.1f ms\n", t.decode);
        std::printf("  window / decode         %8.2f\n", t.suivant / t.decode);
    }
    return 0;
}
