// Horizontal and vertical lines are written into the surface's image without the painter: the
// picture must be the painter's own to the pixel, in the order the lines were drawn, whatever the
// fractions of a pixel at their ends, next to whole pixels and at the image's edges.
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <random>

#include "qtgui/qt_surface.h"

using velmora::ui::QtSurface;

class StraightLinesTest : public QObject {
    Q_OBJECT

private slots:
    void linesAreThePaintersToThePixel() {
        const QSize size(160, 100);
        QtSurface surface(size, 1.0);
        // One drawing unit a pixel.
        surface.setScale(0, 0, size.width(), size.height());
        surface.setBackColour(velmora::rgb(255, 255, 255));
        surface.clear();

        QImage expected(size, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, false);

        const velmora::Colour colours[] = {velmora::kBlack, velmora::rgb(200, 30, 40),
                                           velmora::rgb(20, 160, 90)};
        std::mt19937 random(7);
        std::uniform_real_distribution<double> position(-4, 164);
        std::uniform_real_distribution<double> length(0, 30);
        std::uniform_int_distribution<int> pick(0, 99);
        // Ends just before, on and just after a whole pixel, where rounding could differ.
        const double nudges[] = {-0.5, -1.0 / 64, -1e-9, 0, 1e-9, 1.0 / 128, 0.5};
        const auto nudged = [&](double v) {
            if (pick(random) < 40) return v;
            return std::round(v) + nudges[static_cast<std::size_t>(pick(random)) % 7];
        };
        for (int i = 0; i < 20000; ++i) {
            const velmora::Colour colour = colours[pick(random) % 3];
            const int kind = pick(random);
            const double x = nudged(position(random)), y = nudged(position(random) * 0.6);
            const double l = kind < 5 ? length(random) / 100 : nudged(length(random));
            QLineF line;
            if (kind < 45) {
                line = QLineF(x, y, x + l, y);
            } else if (kind < 90) {
                line = QLineF(x, y, x, y + l);
            } else {
                line = QLineF(x, y, x + l, y + l / 3);  // the painter's: the order must hold
            }
            if (pick(random) < 50) line = QLineF(line.p2(), line.p1());
            surface.line(line.x1(), line.y1(), line.x2(), line.y2(), colour);
            QPen pen(velmora::ui::toQColor(colour));
            pen.setWidthF(1);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.drawLine(line);
            // Compared often, before later lines cover a wrong pixel.
            if (i % 50 == 49) {
                painter.end();
                QVERIFY2(surface.image() == expected, qPrintable(QString("line %1").arg(i)));
                painter.begin(&expected);
                painter.setRenderHint(QPainter::Antialiasing, false);
            }
        }
    }
};

QTEST_MAIN(StraightLinesTest)
#include "straight_lines_test.moc"
