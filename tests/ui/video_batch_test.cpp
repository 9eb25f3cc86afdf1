// The batch mode of a video: --info prints what the frame source reads of it, --frame K --render
// writes image K as the video window shows it, a file the decoder cannot read exits 2 with the
// message.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "support/test_videos.h"
#include "ui/command_line.h"

using velmora::ui::parseCommandLine;
using velmora::ui::runBatch;

namespace {

// The braced list becomes the vector of words that parseCommandLine takes, each string copied.
std::vector<std::string> words(std::initializer_list<std::string> list) { return list; }

}  // namespace

// Each case calls runBatch on parsed arguments with string streams for the output and the
// messages, then checks the exit code and both streams.
class VideoBatchTest : public QObject {
    Q_OBJECT

private slots:
    // QSKIP here skips the test about to run, before any test video is asked for.
    void init() {
        if (!velmora::test::ffmpegAvailable()) {
            QSKIP("the ffmpeg command is missing (scripts/setup installs it): no test video");
        }
    }

    void infoPrintsFramesDurationAndSize() {
        struct Case {
            velmora::test::TestVideo video;
            const char* expected;
        };
        // Both videos have 41 frames of 160x120; the frame duration is one over the rate given:
        // 1/30 s printed as 0.0333333333333333, 1/25 s as 0.04.
        const Case cases[] = {
            {velmora::test::mpeg1(30),
             "frames: 41\nframe_duration: 0.0333333333333333\n"
             "size: 160x120\n"},
            {velmora::test::mjpegAvi(25), "frames: 41\nframe_duration: 0.04\nsize: 160x120\n"},
        };
        for (const Case& c : cases) {
            const std::string path = velmora::test::cachedTestVideo(c.video);
            std::ostringstream out;
            std::ostringstream messages;
            // Standard output must match exactly, line breaks included, and nothing may go to the
            // message stream.
            QCOMPARE(runBatch(parseCommandLine(words({"--batch", path, "--info"})), out, messages),
                     velmora::ui::kExitOk);
            QCOMPARE(out.str(), std::string(c.expected));
            QVERIFY(messages.str().empty());
        }
    }

    void frameIsRenderedAtTheVideosOwnSize() {
        QTemporaryDir dir;
        const std::string path = velmora::test::cachedTestVideo(velmora::test::h264Mp4(30));
        const std::string png = dir.filePath("image.png").toStdString();
        std::ostringstream out;
        std::ostringstream messages;
        QCOMPARE(
            runBatch(parseCommandLine(words({"--batch", path, "--frame", "37", "--render", png})),
                     out, messages),
            velmora::ui::kExitOk);
        QImage image(QString::fromStdString(png));
        QCOMPARE(image.size(), QSize(160, 120));
        // In RGB32 each pixel takes four bytes, so no row has padding and constBits can be read as
        // width times height packed pixels.
        image = image.convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
        // The frame number painted into each image, read back from the pixels, shows that frame 37
        // itself was decoded and not a neighbour.
        QCOMPARE(velmora::test::paintedFrameNumber(pixels, image.width(), image.height()), 37);
    }

    void failuresExitWithTheirMessage() {
        QTemporaryDir dir;
        const QString text = dir.filePath("texte.avi");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("pas une vidéo");
        file.close();
        const std::string video = velmora::test::cachedTestVideo(velmora::test::mjpegAvi(25));
        struct Case {
            std::vector<std::string> arguments;
            const char* message;
        };
        // Three failures: a text file with a video extension, a missing file, and frame 41 of a
        // 41-frame video, whose frames run 0 to 40.
        const Case cases[] = {
            {{"--batch", text.toStdString(), "--info"}, "Gestion des erreurs: Format de fichier"},
            {{"--batch", dir.filePath("absente.mpg").toStdString(), "--info"},
             "Gestion des erreurs: Fichier introuvable"},
            {{"--batch", video, "--frame", "41", "--render", dir.filePath("x.png").toStdString()},
             "Gestion des erreurs: Indice en dehors des limites"},
        };
        for (const Case& c : cases) {
            std::ostringstream out;
            std::ostringstream messages;
            QCOMPARE(runBatch(parseCommandLine(c.arguments), out, messages),
                     velmora::ui::kExitFileError);
            // rfind at position 0 is a starts-with test: the message must begin with the text,
            // whatever follows it.
            QVERIFY2(messages.str().rfind(c.message, 0) == 0, messages.str().c_str());
            // A failure writes only to the message stream.
            QVERIFY(out.str().empty());
        }
    }

    void videoOptionsAreCheckedWhenParsed() {
        using Mode = velmora::ui::CommandLine::Mode;
        // These errors are caught in parseCommandLine, before any file is opened: --frame without
        // --render, a negative frame, and --info with --run all give Usage.
        QCOMPARE(parseCommandLine(words({"--batch", "a.avi", "--frame", "3"})).mode, Mode::Usage);
        QCOMPARE(parseCommandLine(words({"--batch", "a.avi", "--frame", "-1", "--render", "x.png"}))
                     .mode,
                 Mode::Usage);
        QCOMPARE(parseCommandLine(words({"--batch", "a.avi", "--info", "--run"})).mode,
                 Mode::Usage);
        const auto line =
            parseCommandLine(words({"--batch", "a.avi", "--frame", "12", "--render", "x.png"}));
        QCOMPARE(line.mode, Mode::Batch);
        QCOMPARE(line.frame, 12L);
    }
};

QTEST_MAIN(VideoBatchTest)
#include "video_batch_test.moc"
