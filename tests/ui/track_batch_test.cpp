// The batch mode of following a mark: one line "image t x y score" per image, the marks where the
// generated ball really is, exit 2 with the lines before it when the mark is lost, a picture
// series followed as a video is, and the options checked before anything runs.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "support/test_videos.h"
#include "ui/command_line.h"

using velmora::ui::CommandLine;
using velmora::ui::parseCommandLine;
using velmora::ui::runBatch;

namespace {

// One parsed output record. image is a long so it compares directly with the frame numbers given
// to --from.
struct Line {
    long image = 0;
    double t = 0, x = 0, y = 0, score = 0;
};

// Extraction stops at the first record that does not read five numbers, so any non-numeric text in
// the output ends the count there. For example, "3 0.12 100.5 40.2 1" gives one Line.
std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    Line l;
    while (in >> l.image >> l.t >> l.x >> l.y >> l.score) lines.push_back(l);
    return lines;
}

// The ball's centre at image `from`, written as the user would type it: to a tenth of a pixel.
std::string startAt(const velmora::test::FallingDot& ball, double t) {
    char text[64];
    // %.1f rounds each coordinate to a tenth in the X,Y form --track expects, so 123.46 and 78.04
    // become "123.5,78.0". That rounding is at most 0.05 pixel on each axis.
    std::snprintf(text, sizeof text, "%.1f,%.1f", ball.x(t), ball.y(t));
    return text;
}

}  // namespace

class TrackBatchTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before every slot, so without ffmpeg every test is skipped, including the
    // option-parsing one, which opens no video.
    void init() {
        if (!velmora::test::ffmpegAvailable()) {
            QSKIP("the ffmpeg command is missing (scripts/setup installs it): no test video");
        }
    }

    // With --from 3 and --to 30 both included, 30 − 3 + 1 = 28 lines are expected, numbered 3 to
    // 30. The first line must carry a score of exactly 1.
    void followsTheBallThroughTheVideoAndPrintsALineAnImage() {
        const auto video = velmora::test::throwVideo(velmora::test::h264Mp4(), "disc-plain");
        const auto ball = velmora::test::thrownBall();
        const std::string path = velmora::test::cachedTestVideo(video, ball);
        std::ostringstream out, messages;
        const int status =
            runBatch(parseCommandLine({"--batch", path, "--track", startAt(ball, video.time(3)),
                                       "--from", "3", "--to", "30", "--box", "25"}),
                     out, messages);
        QCOMPARE(status, velmora::ui::kExitOk);
        QVERIFY2(messages.str().empty(), messages.str().c_str());
        const std::vector<Line> lines = linesOf(out.str());
        QCOMPARE(lines.size(), std::size_t{28});
        QCOMPARE(lines.front().score, 1.0);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            QCOMPARE(l.image, static_cast<long>(3 + i));
            // Each line's t must be the video's own time for that image, not one counted from the
            // start of tracking.
            QVERIFY(std::abs(l.t - video.time(l.image)) < 1e-9);
            // The start is typed to a tenth of a pixel; the marks after it follow from there.
            QVERIFY2(std::hypot(l.x - ball.x(l.t), l.y - ball.y(l.t)) < 0.4, out.str().c_str());
            QVERIFY(l.score >= 0.6);
        }
    }

    // The ball is hidden from image 14 to image 18, and tracking starts at 0 with no --to. Images
    // 0 to 13 give 14 lines on out before the run stops with kExitFileError and a message naming
    // image 14.
    void aLostMarkExitsTwoAfterTheLinesBeforeIt() {
        auto video = velmora::test::throwVideo(velmora::test::h264Mp4(), "hidden");
        video.hiddenFrom = 14;
        video.hiddenTo = 18;
        const auto ball = velmora::test::thrownBall();
        const std::string path = velmora::test::cachedTestVideo(video, ball);
        std::ostringstream out, messages;
        const int status = runBatch(
            parseCommandLine({"--batch", path, "--track", startAt(ball, 0), "--from", "0"}), out,
            messages);
        QCOMPARE(status, velmora::ui::kExitFileError);
        QCOMPARE(linesOf(out.str()).size(), std::size_t{14});
        QVERIFY2(messages.str().find("marque perdue à l'image 14") != std::string::npos,
                 messages.str().c_str());
    }

    // ffmpeg writes the video's frames as lancer1.png, lancer2.png and so on, starting at 1. The
    // paths are single-quoted for the shell. The batch is pointed at the first picture and must
    // follow the series without being told its length.
    void followsAPictureSeriesFromItsFirstPicture() {
        const auto video = velmora::test::throwVideo(velmora::test::rawAvi(), "disc-plain");
        const auto ball = velmora::test::thrownBall();
        const std::string path = velmora::test::cachedTestVideo(video, ball);
        QTemporaryDir dir;
        const std::string pictures = QDir(dir.path()).filePath("lancer%d.png").toStdString();
        const std::string command =
            "ffmpeg -nostdin -v error -i '" + path + "' -start_number 1 '" + pictures + "'";
        // A non-zero status from the shell command fails the test before the batch runs.
        QCOMPARE(std::system(command.c_str()), 0);
        std::ostringstream out, messages;
        const std::string first = QDir(dir.path()).filePath("lancer1.png").toStdString();
        const int status = runBatch(
            parseCommandLine({"--batch", first, "--track", startAt(ball, 0), "--from", "0"}), out,
            messages);
        QCOMPARE(status, velmora::ui::kExitOk);
        const std::vector<Line> lines = linesOf(out.str());
        QCOMPARE(lines.size(), std::size_t{36});
        for (const Line& l : lines) {
            // A picture series is 25 images per second until the user says otherwise.
            QVERIFY(std::abs(l.t - 0.04 * static_cast<double>(l.image)) < 1e-9);
            const double truth = video.time(l.image);
            // The position is checked against the ball at the video's time for image n. This ties
            // image n of the series to the video's frame n, which ffmpeg wrote as lancer(n+1).png.
            QVERIFY2(std::hypot(l.x - ball.x(truth), l.y - ball.y(truth)) < 0.4, out.str().c_str());
        }
    }

    // Each bad command line must turn into Usage mode with an error holding the given French
    // fragment. The cases are: --track without --from, --from without --track, a semicolon between
    // X and Y, --box 3, --to before --from, and --track combined with --run.
    void optionsAreCheckedBeforeAnythingRuns() {
        struct Case {
            std::vector<std::string> arguments;
            const char* error;
        };
        const Case cases[] = {
            {{"--batch", "v.mp4", "--track", "10,20"}, "--track demande --from K"},
            {{"--batch", "v.mp4", "--from", "2"}, "ne servent qu'avec --track"},
            {{"--batch", "v.mp4", "--track", "10;20", "--from", "0"}, "--track demande X,Y"},
            {{"--batch", "v.mp4", "--track", "10,20", "--from", "0", "--box", "3"},
             "--box demande"},
            {{"--batch", "v.mp4", "--track", "10,20", "--from", "5", "--to", "4"},
             "--to demande une image après"},
            {{"--batch", "v.mp4", "--track", "10,20", "--from", "0", "--run"},
             "--track ne sert qu'avec"},
        };
        for (const Case& c : cases) {
            const CommandLine line = parseCommandLine(c.arguments);
            QCOMPARE(line.mode, CommandLine::Mode::Usage);
            QVERIFY2(line.error.find(c.error) != std::string::npos, line.error.c_str());
        }
        // The accepted line shows the parsed fields: X keeps its fraction, --from and --to become
        // longs, and --box becomes an int.
        const CommandLine good = parseCommandLine(
            {"--batch", "v.mp4", "--track", "10.5,20", "--from", "4", "--to", "9", "--box", "21"});
        QCOMPARE(good.mode, CommandLine::Mode::Batch);
        QCOMPARE(good.trackX, 10.5);
        QCOMPARE(good.trackFrom, 4L);
        QCOMPARE(good.trackTo, 9L);
        QCOMPARE(good.trackBox, 21);
    }

    void aBoxLeavingThePictureOrAnImageOutsideTheVideoExitsTwo() {
        const auto video = velmora::test::throwVideo(velmora::test::h264Mp4(), "disc-plain");
        const std::string path = velmora::test::cachedTestVideo(video, velmora::test::thrownBall());
        struct Case {
            std::vector<std::string> arguments;
            const char* message;
        };
        // A box around x = 2 crosses the picture's left edge at image 0. --from 36 asks for an
        // image the message reports by number. Both must exit with kExitFileError, the same status
        // as a lost mark.
        const Case cases[] = {
            {{"--batch", path, "--track", "2,100", "--from", "0"}, "sort de l'image 0"},
            {{"--batch", path, "--track", "100,100", "--from", "36"}, "image 36"},
        };
        for (const Case& c : cases) {
            std::ostringstream out, messages;
            QCOMPARE(runBatch(parseCommandLine(c.arguments), out, messages),
                     velmora::ui::kExitFileError);
            QVERIFY2(messages.str().find(c.message) != std::string::npos, messages.str().c_str());
        }
    }
};

QTEST_MAIN(TrackBatchTest)
#include "track_batch_test.moc"
