// The video libraries are loaded only when a video is first opened: the program starts, shows its
// main window and runs a simulation (in the window and in the batch mode) without them in the
// process, and opening a video then loads them and decodes its frames.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "core/control_keys.h"
#include "support/main_window_fixture.h"
#include "support/test_videos.h"
#include "ui/command_line.h"
#include "video/frame_source.h"

namespace key = velmora::key;

namespace {

// Whether a shared library whose file name starts with `name` is mapped into this process.
bool loaded(const char* name) {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) qFatal("no /proc/self/maps");
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        if (slash >= 0 && line.mid(slash + 1).startsWith(name)) return true;
    }
    return false;
}

const char* const kVideoLibraries[] = {"libavformat.so", "libavcodec.so", "libswscale.so",
                                       "libavutil.so"};

}  // namespace

class VideoOnDemandTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: nothing has opened a video yet.
    void startsAndRunsWithoutTheVideoLibraries() {
        QTemporaryDir home;
        auto window = velmora::test::shownMainWindow(home);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->openFile(VELMORA_SOURCE_DIR "/tests/data/scenes/field_b_cyclotron.dat");
        window->menuAction(key::mnutracé)->trigger();
        QVERIFY(window->controller().table().pointCount() > 0);

        std::ostringstream out, messages;
        const auto request = velmora::ui::parseCommandLine(
            {"--batch", VELMORA_SOURCE_DIR "/data/examples/projectile.dat", "--run"});
        QCOMPARE(velmora::ui::runBatch(request, out, messages), velmora::ui::kExitOk);
        QVERIFY2(messages.str().empty(), messages.str().c_str());

        for (const char* library : kVideoLibraries) QVERIFY2(!loaded(library), library);
    }

    void openingAVideoLoadsThemAndDecodes() {
        if (!velmora::test::ffmpegAvailable()) {
            QSKIP("the ffmpeg command is missing (scripts/setup installs it): no test video");
        }
        const velmora::test::TestVideo video = velmora::test::mjpegAvi(25);
        const std::string path = velmora::test::cachedTestVideo(video);
        const auto source = velmora::openVideoFile(path);
        QCOMPARE(source->frameCount(), static_cast<long>(video.frames));
        QCOMPARE(source->width(), video.width);
        const velmora::VideoImage& image = source->frame(17);
        QCOMPARE(velmora::test::paintedFrameNumber(image.pixels.data(), image.width, image.height),
                 17);
        QVERIFY(loaded("libavcodec.so"));
        QVERIFY(loaded("libavformat.so"));
    }
};

QTEST_MAIN(VideoOnDemandTest)
#include "video_on_demand_test.moc"
