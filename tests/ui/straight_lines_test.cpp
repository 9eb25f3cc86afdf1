// Horizontal and vertical lines, and the crosses of trajectory markers, are written into the
// surface's image without the painter: the picture must be the painter's own to the pixel, in the
// order the lines were drawn, whatever the fractions of a pixel at their ends, next to whole pixels
// and at the image's edges.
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
    void linesAreThePaintersToThePixel_data() {
        QTest::addColumn<bool>("upward");
        QTest::newRow("y down") << false;
        QTest::newRow("y up") << true;
    }

    void linesAreThePaintersToThePixel() {
        QFETCH(bool, upward);
        const QSize size(160, 100);
        QtSurface surface(size, 1.0);
        // One drawing unit a pixel, y growing down the image or up it.
        if (upward) {
            surface.setScale(0, size.height(), size.width(), 0);
        } else {
            surface.setScale(0, 0, size.width(), size.height());
        }
        // Where the painter draws a point of drawing units.
        const auto onImage = [&](double x, double y) {
            return QPointF(x, upward ? size.height() - y : y);
        };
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
            QPen pen(velmora::ui::toQColor(colour));
            pen.setWidthF(1);
            pen.setCosmetic(true);
            painter.setPen(pen);
            if (kind >= 80 && kind < 90) {
                // A trajectory's marker, drawn at once: the painter's two lines.
                const double h = l / 2;
                surface.cross(x, y, h, colour);
                QCOMPARE(surface.currentX(), x);
                QCOMPARE(surface.currentY(), y + h);
                painter.drawLine(QLineF(onImage(x - h, y), onImage(x + h, y)));
                painter.drawLine(QLineF(onImage(x, y - h), onImage(x, y + h)));
            } else {
                QLineF line;
                if (kind < 40) {
                    line = QLineF(x, y, x + l, y);
                } else if (kind < 80) {
                    line = QLineF(x, y, x, y + l);
                } else {
                    line = QLineF(x, y, x + l, y + l / 3);  // the painter's: the order must hold
                }
                if (pick(random) < 50) line = QLineF(line.p2(), line.p1());
                surface.line(line.x1(), line.y1(), line.x2(), line.y2(), colour);
                painter.drawLine(
                    QLineF(onImage(line.x1(), line.y1()), onImage(line.x2(), line.y2())));
            }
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
