// A real drag with the mouse on the drawing of the real window places a force.
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "core/control_keys.h"
#include "support/main_window_fixture.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::ui::MainWindow;

class CanvasDragTest : public QObject {
    Q_OBJECT

private:
    static void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons held) {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

private slots:
    void dragOnTheCanvasAddsAForce() {
        QTemporaryDir dir;
        const auto shown = velmora::test::shownMainWindow(dir);
        MainWindow& window = *shown;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* canvas = window.canvas();
        const auto& forces = window.controller().forces().list;
        QCOMPARE(forces.count, 0);

        velmora::test::answerNextInputBox("F1");
        window.menuAction(key::mnuajout)->trigger();
        QCOMPARE(window.statusPanel(1)->text(),
                 QString("Click gauche pour positionner l'origine du vecteur force, puis étirer "
                         "le vecteur avec la souris"));

        // Press in the middle of the drawing, drag 200 pixels right and 100 up, release.
        const QPoint start(canvas->width() / 2, canvas->height() / 2);
        const QPoint end = start + QPoint(200, -100);
        send(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step) {
            send(canvas, QEvent::MouseMove, start + (end - start) * step / 4, Qt::NoButton,
                 Qt::LeftButton);
        }
        send(canvas, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);

        QCOMPARE(forces.count, 1);
        QCOMPARE(QString::fromStdString(forces.at(1).name), QString("F1"));
        // The 12000 × 8010 units fill the canvas across or down, whichever comes first, with
        // as many units per pixel across as down: the drag's 200 pixels right and 100 up give
        // a force twice as long across as up.
        const double unitsPerPixel = std::max(12000.0 / canvas->width(), 8010.0 / canvas->height());
        const double sF = window.controller().state().frame.forceScale;
        QVERIFY(qAbs(forces.at(1).fx - 200 * unitsPerPixel * sF) < 3 * unitsPerPixel * sF);
        QVERIFY(qAbs(forces.at(1).fy - 100 * unitsPerPixel * sF) < 3 * unitsPerPixel * sF);
        QCOMPARE(window.statusPanel(1)->text(),
                 QString("Click gauche pour sélectionner une option"));
    }

    // A force dragged out and then moved leaves nothing where it was: the old arrow, its name
    // and its head are erased to the last pixel, whatever its direction.
    void movingAForceLeavesNoTraceOfIt() {
        for (const QPoint stretch : {QPoint(160, 0), QPoint(157, -83), QPoint(-121, 67)}) {
            QTemporaryDir dir;
            const auto shown = velmora::test::shownMainWindow(dir);
            MainWindow& window = *shown;
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QWidget* canvas = window.canvas();
            const QPoint start(canvas->width() / 2, canvas->height() / 2);
            const QPoint end = start + stretch;
            velmora::test::answerNextInputBox("F1");
            window.menuAction(key::mnuajout)->trigger();
            send(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
            for (int step = 1; step <= 4; ++step) {
                send(canvas, QEvent::MouseMove, start + stretch * step / 4, Qt::NoButton,
                     Qt::LeftButton);
            }
            send(canvas, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
            QCOMPARE(window.controller().forces().list.count, 1);

            velmora::test::answerNextInputBox("F1");
            window.menuAction(key::mnudeplaceforce)->trigger();
            const QPoint away = start + QPoint(-350, 250);
            send(canvas, QEvent::MouseButtonPress, away, Qt::LeftButton, Qt::LeftButton);
            send(canvas, QEvent::MouseButtonRelease, away, Qt::LeftButton, Qt::NoButton);

            // Around where the force was (its head, its name above the middle), only the
            // background is left.
            const QImage& image = window.surface().image();
            const QRgb back = image.pixel(start + QPoint(0, -150));
            const QRect was = QRect(start, end).normalized().adjusted(-30, -40, 30, 30);
            int left = 0;
            for (int y = was.top(); y <= was.bottom(); ++y) {
                for (int x = was.left(); x <= was.right(); ++x) left += image.pixel(x, y) != back;
            }
            QCOMPARE(left, 0);
        }
    }
};

QTEST_MAIN(CanvasDragTest)
#include "canvas_drag_test.moc"
