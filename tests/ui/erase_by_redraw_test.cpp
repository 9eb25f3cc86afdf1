// The persistent picture is erased by drawing again in the background colour: that only works if
// nothing is smoothed. A line, a name and a force deleted through its command must leave no
// trace, not even a grey ghost.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "core/control_keys.h"
#include "qtgui/qt_surface.h"
#include "session/main_controller.h"
#include "support/scripted_user.h"

namespace key = velmora::key;

using velmora::ui::QtSurface;

class EraseByRedrawTest : public QObject {
    Q_OBJECT

private slots:
    // The same line and text are drawn twice with the same coordinates and default font, first in
    // black and then in the surface's background colour. The second pass must restore every pixel
    // the first one changed, so any smoothing that spreads into neighbouring pixels would leave a
    // difference from the blank copy.
    void aLineAndANameDrawnAgainInTheBackgroundGo() {
        QtSurface surface(QSize(800, 534), 1.0);
        surface.setScale(0, 0, velmora::kDrawingWidth, velmora::kDrawingHeight);
        surface.clear();
        // A deep copy of the cleared image, taken before any drawing, so later drawing on the
        // surface cannot alter the reference.
        const QImage blank = surface.image().copy();
        for (velmora::Colour colour : {velmora::kBlack, surface.backColour()}) {
            surface.line(1000, 1000, 7000, 3500, colour);
            surface.setForeColour(colour);
            surface.setFont(velmora::FontSpec{});
            surface.setCurrentPosition(4000, 2200);
            surface.text("Fg");
        }
        QCOMPARE(surface.image(), blank);
    }

    // A force is drawn and then deleted through its command. The image after deletion must equal
    // the snapshot taken before the force existed.
    void aDeletedForceLeavesNoTrace() {
        QtSurface surface(QSize(1200, 801), 1.0);
        velmora::test::ScriptedUser user;
        QTemporaryDir settings;
        velmora::MainController controller(surface, user,
                                           velmora::iniLocationIn(settings.path().toStdString()));
        controller.load("9.81");
        velmora::WindowMetrics metrics;
        // At 15 twips a pixel, 18000 × 12015 twips match the 1200 × 801 surface.
        metrics.clientWidthTwips = 18000;
        metrics.clientHeightTwips = 12015;
        metrics.maximised = true;
        controller.resize(metrics);
        controller.command(key::mnupos);
        controller.pointerPress(1, 0, 4000, 4000);
        controller.pointerRelease(1, 0, 4000, 4000);
        // Taken after the command and click above, so whatever they drew is part of the reference.
        const QImage before = surface.image().copy();

        // Queued before the command, so the answer is waiting when the command asks the scripted
        // user.
        user.inputs.push_back("F");
        controller.command(key::mnuajout);
        controller.pointerPress(1, 0, 5000, 5000);
        controller.pointerMove(1, 0, 7300, 3100);
        controller.pointerRelease(1, 0, 7300, 3100);
        QCOMPARE(controller.forces().list.count, 1);
        // Proves the force really drew something, so the equality checked after deletion is not
        // trivial.
        QVERIFY(surface.image() != before);

        user.inputs.push_back("F");
        controller.command(key::mnusuppr);
        QCOMPARE(controller.forces().list.count, 0);
        QCOMPARE(surface.image(), before);
    }
};

QTEST_MAIN(EraseByRedrawTest)
#include "erase_by_redraw_test.moc"
