// The trajectory window is wired: it shows beside the video once the scale is set, its menus
// mirror the module (the display menu only in 2-point mode, the zoom only in the relative
// display), a real drag on its drawing measures with the ruler in the window's own units, a
// real resize stretches the drawing, and Esc reaches the print wait.
#include "ui/video_trajectory_window.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "core/control_keys.h"
#include "support/main_window_fixture.h"
#include "support/test_videos.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::ui::MainWindow;
using velmora::ui::VideoTrajectoryWindow;
using velmora::ui::VideoWindow;

// init opens the 25-per-second AVI in a fresh main window, sets the scale with a real drag and
// waits for the trajectory window that this shows; the two windows are found by object name among
// the main window's children.
class VideoTrajectoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The skip comes before any window is built, so cleanup finds nothing to delete.
        if (!velmora::test::ffmpegAvailable()) {
            QSKIP("the ffmpeg command is missing (scripts/setup installs it): no test video");
        }
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = velmora::test::shownMainWindow(*m_dir);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_video = m_window->findChild<VideoWindow*>("traiteavi");
        m_trajectory = m_window->findChild<VideoTrajectoryWindow*>("trajectoire");
        QVERIFY(m_video && m_trajectory);
        m_window->openFile(velmora::test::cachedTestVideo(velmora::test::mjpegAvi(25)));
        QVERIFY(QTest::qWaitForWindowExposed(m_video));
        setScaleByDrag();
        QVERIFY(QTest::qWaitForWindowExposed(m_trajectory));
    }

    // The video and trajectory windows are children of the main window and go with it; the window
    // is deleted before its directory.
    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    void itShowsWithItsMenusMirrored() {
        QCOMPARE(m_trajectory->windowTitle(), QString::fromUtf8("Trajectoire (vidéo)"));
        // In 1-point mode both menus are hidden; the video window's 2-point action shows the
        // display menu, and the relative display makes the options menu visible.
        QVERIFY(!m_trajectory->menu(key::mnuafficher)->menuAction()->isVisible());
        QVERIFY(!m_trajectory->menu(key::mnuoptions)->menuAction()->isVisible());
        QVERIFY(m_trajectory->action(key::mnutailleréduite)->isChecked());
        QCOMPARE(m_trajectory->action(key::mnuzoom2)->text(), QString("&zoomX2"));
        m_video->action(key::mnu2points)->trigger();
        QVERIFY(m_trajectory->menu(key::mnuafficher)->menuAction()->isVisible());
        QVERIFY(m_trajectory->action(key::mnules2points)->isChecked());
        m_trajectory->action(key::mnurelatif)->trigger();
        QVERIFY(m_trajectory->action(key::mnurelatif)->isChecked());
        // Choosing the relative display unchecks the 2-point display: the two are checked one at a
        // time.
        QVERIFY(!m_trajectory->action(key::mnules2points)->isChecked());
        QVERIFY(m_trajectory->menu(key::mnuoptions)->menuAction()->isVisible());
        QVERIFY(!m_trajectory->action(key::mnuquadrillage)->isVisible());
        QVERIFY(!m_trajectory->action(key::mnuzoomreduit)->isEnabled());
        m_trajectory->action(key::mnufermer)->trigger();
        QVERIFY(!m_trajectory->isVisible());
    }

    void aRealDragMeasuresWithTheRuler() {
        auto* canvas = m_trajectory->canvas();
        const QPoint from(40, 60);
        const QPoint to(140, 60);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        // The ruler's label shows as soon as the button is pressed, before any move.
        QVERIFY(m_trajectory->rulerLabel()->isVisible());
        QTest::mouseMove(canvas, to);
        // A move carrying the held left button is sent straight to the canvas as well, so it
        // surely sees a drag with the button down.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
        auto& c = m_window->controller();
        const double length = c.video().trajectoryWindow.rulerLength;
        // 100 pixels across in the window's units, x divided by the x-factor, times the scale.
        const QPointF a = m_trajectory->surface().toUnits(QPointF(from));
        const QPointF b = m_trajectory->surface().toUnits(QPointF(to));
        // Both points share y = 60, so only the x difference counts: taken in the window's units,
        // divided by the x-factor and multiplied by the length scale.
        const double expected =
            c.state().frame.lengthScale * (b.x() - a.x()) / c.video().state.xFactor;
        QVERIFY(std::abs(length - expected) < 1e-9);
        QVERIFY(length > 0);
        QVERIFY(!m_trajectory->rulerValue()->text().isEmpty());
    }

    void aResizeStretchesTheDrawing() {
        auto& surface = m_trajectory->surface();
        const auto& t = m_window->controller().video().trajectoryWindow;
        const double w = t.loadWidth * t.magnification;
        // The corner of the drawing in loaded units, magnified, and mapped to pixels before and
        // after the resize.
        const double h = (t.loadHeight - 615) * t.magnification;
        const QPointF corner = surface.toPixels(w, h);
        m_trajectory->resize(m_trajectory->width() + 100, m_trajectory->height());
        // The wait lets the resize and the layout that follows be handled before mapping again.
        QTest::qWait(50);
        const QPointF wider = surface.toPixels(w, h);
        // The fixed coordinate system still spans the whole drawing, wider across only.
        QVERIFY(wider.x() > corner.x() + 50);
        QVERIFY(std::abs(wider.y() - corner.y()) < 1);
        QVERIFY(std::abs(wider.x() - m_trajectory->canvas()->width()) <= 1);
    }

    void escapeReachesThePrintWait() {
        // Esc sent to the trajectory window must set the print wait from 1 back to 0.
        m_window->controller().interaction().printWait = 1;
        QTest::keyClick(m_trajectory, Qt::Key_Escape);
        QCOMPARE(m_window->controller().interaction().printWait, 0);
    }

private:
    // "&Echelle", a drag of 100 video pixels across, "3" typed in the input box.
    void setScaleByDrag() {
        m_video->action(key::mnuechelle)->trigger();
        // The timer is queued before the drag, because the release opens a modal input box whose
        // own event loop fires it.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->setTextValue("3");
            box->accept();
        });
        QWidget* media = m_video->media();
        // Press and release on the same row, 100 pixels apart across the picture.
        QTest::mousePress(media, Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
        QTest::mouseRelease(media, Qt::LeftButton, Qt::NoModifier, QPoint(120, 60));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Found in init and owned by the main window, they are not deleted here.
    VideoWindow* m_video = nullptr;
    VideoTrajectoryWindow* m_trajectory = nullptr;
};

QTEST_MAIN(VideoTrajectoryWindowTest)
#include "video_trajectory_window_test.moc"
