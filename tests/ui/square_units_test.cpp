// Drawing units are square: as many pixels per unit across as down at every size of the drawing,
// so that a circle is round and a 45° line is drawn at 45°. The window, the mouse and the batch
// mode's pictures all draw and convert through QtSurface; the controls placed beside the drawing
// line up with it.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "core/control_keys.h"
#include "qtgui/qt_surface.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::ui::MainWindow;
using velmora::ui::QtSurface;

namespace {

constexpr velmora::Colour kWhite = velmora::rgb(255, 255, 255);
constexpr velmora::Colour kRed = velmora::rgb(255, 0, 0);
constexpr velmora::Colour kBlue = velmora::rgb(0, 0, 255);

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

QImage drawn(QtSurface& surface) { return surface.image().copy(); }

}  // namespace

class SquareUnitsTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1600x1000") << QSize(1600, 1000) << 1.0;
        QTest::newRow("1024x768") << QSize(1024, 768) << 1.0;
        QTest::newRow("wide 1500x400") << QSize(1500, 400) << 1.0;
        QTest::newRow("tall 500x1200") << QSize(500, 1200) << 1.0;
        QTest::newRow("1600x1000 at device ratio 2") << QSize(1600, 1000) << 2.0;
    }

    // A 1000-unit line is as long across as down, and the 12000 × 8010 units fill the image
    // across or down, whichever comes first, from its top-left corner.
    void sizes() {
        QFETCH(QSize, pixels);
        QFETCH(qreal, ratio);
        QtSurface surface(pixels, ratio);
        surface.setScale(0, 0, 12000, 8010);
        surface.setBackColour(kWhite);
        surface.clear();
        surface.line(2000, 3000, 3000, 3000, kRed);
        surface.line(5000, 2000, 5000, 3000, kBlue);
        const QImage image = drawn(surface);
        const QRect across = boxOf(image, Qt::red);
        const QRect down = boxOf(image, Qt::blue);
        QVERIFY(std::abs(across.width() - down.height()) <= 1);
        const double pixelsPerUnit =
            std::min(pixels.width() / 12000.0, pixels.height() / 8010.0) * ratio;
        QVERIFY(std::abs(across.width() - 1000 * pixelsPerUnit) <= 2);

        const QPointF corner = surface.toPixels(12000, 8010);
        QVERIFY(corner.x() <= pixels.width() + 1e-9 && corner.y() <= pixels.height() + 1e-9);
        QVERIFY(std::abs(corner.x() - pixels.width()) < 1e-9 ||
                std::abs(corner.y() - pixels.height()) < 1e-9);
        QCOMPARE(surface.toPixels(0, 0), QPointF(0, 0));
    }

    void roundTrip_data() {
        QTest::addColumn<QRectF>("window");  // left, top, right, bottom as a rect's corners
        QTest::newRow("the whole drawing") << QRectF(QPointF(0, 0), QPointF(12000, 8010));
        QTest::newRow("a zoomed part") << QRectF(QPointF(3000, 2000), QPointF(6000, 4002.5));
        QTest::newRow("y upward") << QRectF(QPointF(-50, 100), QPointF(50, -20));
    }

    // A pointer position comes back to the units it was drawn at, whatever the coordinate system.
    void roundTrip() {
        QFETCH(QRectF, window);
        QtSurface surface(QSize(1300, 700), 1.0);
        surface.setScale(window.left(), window.top(), window.right(), window.bottom());
        for (double fx : {0.0, 0.25, 0.5, 1.0}) {
            for (double fy : {0.0, 0.3, 1.0}) {
                const double x = window.left() + fx * window.width();
                const double y = window.top() + fy * window.height();
                const QPointF back = surface.toUnits(surface.toPixels(x, y));
                QVERIFY(std::abs(back.x() - x) < 1e-9 * std::max(1.0, std::abs(x)));
                QVERIFY(std::abs(back.y() - y) < 1e-9 * std::max(1.0, std::abs(y)));
            }
        }
        // Square in pixels too: the same number of pixels for a unit across and down.
        const QPointF o = surface.toPixels(window.left(), window.top());
        const QPointF ax = surface.toPixels(window.left() + 1, window.top());
        const QPointF ay = surface.toPixels(window.left(), window.top() + 1);
        QCOMPARE(std::abs(ax.x() - o.x()), std::abs(ay.y() - o.y()));
    }

    // A trajectory around a circle, drawn point by point as a run draws it, is round, and so is
    // a circle drawn as one, in a wide picture and a tall one.
    void circlesAreRound_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("wide") << QSize(1400, 500);
        QTest::newRow("tall") << QSize(500, 1400);
    }

    void circlesAreRound() {
        QFETCH(QSize, pixels);
        QtSurface surface(pixels, 1.0);
        surface.setScale(0, 0, 12000, 8010);
        surface.setBackColour(kWhite);
        surface.clear();
        for (int i = 0; i < 2000; ++i) {
            const double a = 2 * M_PI * i / 2000;
            surface.point(4000 + 3000 * std::cos(a), 4000 + 3000 * std::sin(a), kBlue);
        }
        surface.circle(9000, 4000, 1500, kRed, 0, 0);
        const QImage image = drawn(surface);
        const QRect trajectory = boxOf(image, Qt::blue);
        const QRect circle = boxOf(image, Qt::red);
        QVERIFY(std::abs(trajectory.width() - trajectory.height()) <= 1);
        QVERIFY(std::abs(circle.width() - circle.height()) <= 1);
        QVERIFY(std::abs(trajectory.width() - 2 * circle.width()) <= 3);
    }

    // What the widget must show again is what was drawn, not the whole image.
    void theChangedPartIsKept() {
        QtSurface surface(QSize(1200, 800), 1.0);
        surface.setScale(0, 0, 12000, 8010);
        surface.clear();
        QCOMPARE(surface.takeDirtyRect(), QRect(0, 0, 1200, 800));
        QVERIFY(surface.takeDirtyRect().isEmpty());
        surface.line(6000, 4000, 6500, 4200, kRed);
        surface.point(100, 100, kBlue);
        const QRect dirty = surface.takeDirtyRect();
        for (const QPointF& p : {surface.toPixels(6000, 4000), surface.toPixels(6500, 4200),
                                 surface.toPixels(100, 100)}) {
            QVERIFY(dirty.contains(p.toPoint()));
        }
        QVERIFY(dirty.width() < 700 && dirty.height() < 450);
    }

    // A resize keeps the picture in the part that remains and fills the rest with the back
    // colour, whether or not anything was drawn yet, and a clear fills it all.
    void resizingKeepsThePictureAndFillsTheRest() {
        const QColor grey = velmora::ui::toQColor(velmora::kLightGrey);
        const QColor white(Qt::white), blue(Qt::blue), red(Qt::red);
        QtSurface fresh(QSize(40, 30), 1.0);  // made in light grey
        fresh.setBackColour(kWhite);
        fresh.resizeImage(QSize(60, 50), 1.0);
        QImage image = drawn(fresh);
        QCOMPARE(boxOf(image, grey), QRect(0, 0, 40, 30));
        QCOMPARE(image.pixelColor(45, 10), white);
        QCOMPARE(image.pixelColor(10, 45), white);

        QtSurface surface(QSize(40, 30), 1.0);
        surface.setScale(0, 0, 40, 30);
        surface.setBackColour(kBlue);
        surface.clear();
        surface.resizeImage(QSize(60, 50), 1.0);
        QCOMPARE(boxOf(drawn(surface), blue), QRect(0, 0, 60, 50));
        surface.point(10.5, 10.5, kRed);
        const QRect dot = boxOf(drawn(surface), red);
        QCOMPARE(dot.size(), QSize(1, 1));
        surface.setBackColour(kWhite);
        surface.resizeImage(QSize(80, 70), 1.0);
        image = drawn(surface);
        QCOMPARE(boxOf(image, red), dot);
        QCOMPARE(boxOf(image, blue), QRect(0, 0, 60, 50));
        QCOMPARE(image.pixelColor(70, 60), white);
        surface.clear();
        QCOMPARE(boxOf(drawn(surface), white), QRect(0, 0, 80, 70));
    }

    // A window resized again before it is first on screen (as a window manager maximising it
    // does) draws its scene once it is shown, at the size it is shown at: the picture is the one
    // a redraw at that size makes.
    void resizesBeforeShowingDrawAtTheShownSize() {
        QTemporaryDir dir;
        MainWindow window(velmora::iniLocationIn(dir.path().toStdString()));
        window.load();
        window.resize(QSize(1024, 768));
        QSignalSpy drawings(window.canvas(), &velmora::ui::Canvas::resized);
        window.show();
        window.resize(QSize(1300, 900));
        QCOMPARE(drawings.count(), 0);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.surface().image().size(),
                     window.canvas()->size() * window.canvas()->devicePixelRatioF());
        QVERIFY(drawings.count() >= 1);
        const QImage shown = window.surface().image();
        window.controller().resize(window.controller().window());
        QVERIFY(window.surface().image() == shown);
    }

    // The scale box ends where the drawing area ends, at any size of the window.
    void controlsLineUpWithTheDrawing_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1600x1000") << QSize(1600, 1000);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("wide 1500x700") << QSize(1500, 700);
    }

    void controlsLineUpWithTheDrawing() {
        QFETCH(QSize, size);
        QTemporaryDir dir;
        MainWindow window(velmora::iniLocationIn(dir.path().toStdString()));
        window.load();
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.surface().image().size(),
                     window.canvas()->size() * window.canvas()->devicePixelRatioF());
        const velmora::WorldFrame& f = window.controller().state().frame;
        const QPointF areaRight = window.surface().toPixels(f.drawRight, f.drawBottom);
        const QRect scaleBox = window.control(key::cadreechelle)->geometry();
        QVERIFY2(std::abs(scaleBox.right() + 1 - areaRight.x()) <= 1.5,
                 qPrintable(QString("scale box ends at %1, the area at %2")
                                .arg(scaleBox.right() + 1)
                                .arg(areaRight.x())));
    }
};

QTEST_MAIN(SquareUnitsTest)
#include "square_units_test.moc"
