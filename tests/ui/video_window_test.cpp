// The video window is wired: "&Ouvrir" of the main window shows the video at its own size, a real
// drag on the picture with the distance typed in the real input box sets the scale, clicks on a
// picture shown smaller than the video are read in the video's own pixels, the position bar and
// the arrows move the video, and a menu click reaches its command.
#include "ui/video_window.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "core/control_keys.h"
#include "support/main_window_fixture.h"
#include "support/test_videos.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::kTwipsPerSourcePixel;
using velmora::ui::MainWindow;
using velmora::ui::VideoWindow;

class VideoWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        if (!velmora::test::ffmpegAvailable()) {
            QSKIP("the ffmpeg command is missing (scripts/setup installs it): no test video");
        }
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = velmora::test::shownMainWindow(*m_dir);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_video = m_window->findChild<VideoWindow*>("traiteavi");
        QVERIFY(m_video);
        m_path = velmora::test::cachedTestVideo(velmora::test::mjpegAvi(25));
        m_window->openFile(m_path);
        QVERIFY(QTest::qWaitForWindowExposed(m_video));
    }

    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    void theVideoIsShownAtItsOwnSizeWithItsFirstFrame() {
        QVERIFY(m_video->isVisible());
        QCOMPARE(m_video->windowTitle(), QString::fromUtf8("Traitement vidéo"));
        const QRectF shown = m_video->media()->imageRect();
        QCOMPARE(shown.size(), QSizeF(160, 120));
        QCOMPARE(m_video->statusPanel(2)->text(), QString("dt = 40 ms"));
        QCOMPARE(m_video->statusPanel(4)->text(), QString("y vers le bas"));
        QCOMPARE(m_video->statusPanel(1)->text(), QString::fromStdString(m_path));
        const QImage grabbed = m_video->media()->grab().toImage();
        QVERIFY(qGray(grabbed.pixel(11, 9)) < 40);  // bit 0 of frame 0: dark
    }

    void aRealDragAndTheTypedDistanceSetTheScale() {
        setScaleByDrag();
        auto& module = m_window->controller().video();
        QVERIFY(module.state.armed == velmora::PointingTool::Point);
        // 100 pixels of the video are 3 m.
        QVERIFY(std::abs(m_window->controller().state().frame.lengthScale -
                         3 / (100 * kTwipsPerSourcePixel)) < 1e-3 / kTwipsPerSourcePixel);
        QCOMPARE(m_video->statusPanel(3)->text(), QString("Echelle : 3.0 m"));
    }

    void clicksOnASmallerPictureAreReadInTheVideosPixels() {
        setScaleByDrag();
        // Shown at half its size, the video still measures in its own pixels.
        m_video->resize(m_video->width(), m_video->height() - m_video->media()->height() + 60);
        QTest::qWait(50);
        const QRectF shown = m_video->media()->imageRect();
        QCOMPARE(shown.height(), 60.0);
        const QPoint at((shown.left() + 40), (shown.top() + 25));  // video pixel (81, 51)
        QTest::mouseClick(m_video->media(), Qt::LeftButton, Qt::NoModifier, at);
        const auto& marks = m_window->controller().document().measures;
        const double s = m_window->controller().state().frame.lengthScale;
        QVERIFY(std::abs(marks.x1[0] / s / kTwipsPerSourcePixel - 81) < 1.01);
        QVERIFY(std::abs(marks.y1[0] / s / kTwipsPerSourcePixel - 51) < 1.01);
        // The click advanced the video to its next image.
        QCOMPARE(m_window->controller().video().media.position(), 1L);
        QCOMPARE(m_video->findChild<QLineEdit*>("TxtvalN")->text(), QString("1"));
    }

    void thePositionBarAndTheArrowsMoveTheVideo() {
        auto& media = m_window->controller().video().media;
        auto* bar = m_video->positionBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 2, 10));
        QCOMPARE(media.position(), media.frameCount() - 1);
        const velmora::VideoImage* image = media.image();
        QCOMPARE(
            velmora::test::paintedFrameNumber(image->pixels.data(), image->width, image->height),
            static_cast<int>(media.frameCount() - 1));
        QTest::mouseClick(m_video->findChild<QToolButton*>("Picarriere"), Qt::LeftButton);
        QCOMPARE(media.position(), media.frameCount() - 2);
    }

    // Zoomed, Enter points where the pointer is, read through the zoom; the arrow keys, Page
    // Up, Home and End move the video.
    void theKeysPointAtThePointerAndStep() {
        setScaleByDrag();
        auto& media = m_window->controller().video().media;
        auto* view = m_video->media();
        view->zoomAbout(4, view->imageRect().center());
        const QPoint pointer = view->imageRect().center().toPoint() + QPoint(3, 1);
        velmora::test::enterAtPointer(*m_window, view, pointer, 0);
        QCOMPARE(media.position(), 1L);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(media.position(), 2L);
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(media.position(), 1L);
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(media.position(), media.selectionEnd());
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(media.position(), media.selectionStart());
    }

    void aMenuClickReachesItsCommand() {
        m_video->action(key::mnu2points)->trigger();
        QVERIFY(m_window->controller().video().state.twoPoints);
        QVERIFY(m_video->action(key::mnu2points)->isChecked());
        QVERIFY(!m_video->action(key::mnu1point)->isChecked());
        QCOMPARE(m_video->statusPanel(5)->text(), QString("2 points"));
        QVERIFY(m_video->action(key::mnusecondpoint)->isVisible());
        m_video->action(key::mnufermer)->trigger();
        QVERIFY(!m_video->isVisible());
    }

private:
    // "&Echelle", a drag of 100 video pixels across, "3" typed in the input box.
    void setScaleByDrag() {
        m_video->action(key::mnuechelle)->trigger();
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->setTextValue("3");
            box->accept();
        });
        QWidget* media = m_video->media();
        QTest::mousePress(media, Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
        QTest::mouseRelease(media, Qt::LeftButton, Qt::NoModifier, QPoint(120, 60));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    VideoWindow* m_video = nullptr;
    std::string m_path;
};

QTEST_MAIN(VideoWindowTest)
#include "video_window_test.moc"
