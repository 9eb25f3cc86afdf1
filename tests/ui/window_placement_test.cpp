// The pointing windows open beside each other and beside what the main window must keep in
// view: the trajectory window never covers the video it shows the marks of, and neither covers
// the main window's menu bar or its parameter dialog, on a large screen or a small one.
#include "ui/window_placement.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/control_keys.h"
#include "support/main_window_fixture.h"
#include "support/test_videos.h"
#include "ui/main_window.h"
#include "ui/video_window.h"

namespace key = velmora::key;

using velmora::ui::freePlace;

namespace {

long long covered(const QRect& a, const QRect& b) {
    const QRect c = a.intersected(b);
    return c.isEmpty() ? 0 : static_cast<long long>(c.width()) * c.height();
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placesClearOfWhatMustStayInView_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("preferred");
        // The main window's menu bar and parameter dialog, and the video window at the left.
        for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
            const QString at = QStringLiteral("%1x%2 ").arg(screen.width()).arg(screen.height());
            const QRect s(QPoint(0, 0), screen);
            QTest::newRow(qPrintable(at + "trajectory over the video"))
                << s << QSize(300, 330) << QPoint(150, 300);
            QTest::newRow(qPrintable(at + "window over the menu bar"))
                << s << QSize(240, 200) << QPoint(40, 0);
            QTest::newRow(qPrintable(at + "window at the screen's edge"))
                << s << QSize(260, 280) << QPoint(screen.width() - 100, screen.height() - 50);
        }
    }

    void placesClearOfWhatMustStayInView() {
        QFETCH(QRect, screen);
        QFETCH(QSize, size);
        QFETCH(QPoint, preferred);
        const std::vector<QRect> keepClear = {QRect(0, 28, screen.width(), 24),
                                              QRect(240, 160, 267, 185), QRect(0, 52, 700, 560)};
        const QPoint at = freePlace(screen, size, keepClear, preferred);
        const QRect placed(at, size);
        QVERIFY(screen.contains(placed));
        for (const QRect& r : keepClear) QVERIFY(!placed.intersects(r));
    }

    // Where nothing is free, the window covers the least it can, still on the screen.
    void coversTheLeastWhenNothingIsFree() {
        const QRect screen(0, 0, 1024, 768);
        const std::vector<QRect> keepClear = {QRect(0, 0, 800, 768)};
        const QSize size(400, 300);
        const QPoint at = freePlace(screen, size, keepClear, QPoint(100, 100));
        const QRect placed(at, size);
        QVERIFY(screen.contains(placed));
        QCOMPARE(covered(placed, keepClear[0]), 176LL * 300);
    }

    // The real windows: the trajectory window opens beside the video window, not over it.
    void theTrajectoryWindowOpensBesideTheVideo() {
        if (!velmora::test::ffmpegAvailable()) QSKIP("the ffmpeg command is missing");
        QTemporaryDir dir;
        auto window = velmora::test::shownMainWindow(dir, QSize(800, 600));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* video = window->findChild<velmora::ui::VideoWindow*>("traiteavi");
        window->openFile(velmora::test::cachedTestVideo(velmora::test::mjpegAvi(25)));
        QVERIFY(QTest::qWaitForWindowExposed(video));
        video->action(key::mnutrajectoire)->trigger();
        auto* trajectory = window->findChild<QWidget*>("trajectoire");
        QVERIFY(trajectory);
        QTRY_VERIFY(trajectory->isVisible());
        QVERIFY2(!trajectory->frameGeometry().intersects(video->frameGeometry()),
                 qPrintable(QStringLiteral("trajectory %1,%2 %3x%4 over the video %5,%6 %7x%8")
                                .arg(trajectory->x())
                                .arg(trajectory->y())
                                .arg(trajectory->width())
                                .arg(trajectory->height())
                                .arg(video->x())
                                .arg(video->y())
                                .arg(video->width())
                                .arg(video->height())));
        const QRect menuBar(window->menuBar()->mapToGlobal(QPoint(0, 0)),
                            window->menuBar()->size());
        QVERIFY(!trajectory->frameGeometry().intersects(menuBar));
        QVERIFY(!video->frameGeometry().intersects(menuBar));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
