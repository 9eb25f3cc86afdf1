// A dot falling with a known g, filmed by the ffmpeg command at 25 and 30 images per second in
// AVI, MPEG-1 and MP4: pointing its centre in every image shown and returning the marks to the
// main window gives g within 1 %, without typing the time interval.
#include <gtest/gtest.h>

#include <cmath>

#include "core/control_keys.h"
#include "core/number_format.h"
#include "pointing/time_base_warnings.h"
#include "support/test_videos.h"
#include "support/video_fixture.h"

namespace velmora {
namespace {

using test::FallingDot;
using test::TestVideo;

constexpr double kG = 9.81;
// 100 pixels of the image across, the scale segment.
constexpr double kSegmentPixels = 100;

class VideoPhysicsTest : public test::VideoTest {
protected:
    VideoPhysicsTest() { realFiles = true; }

    const FallingDot dot;
    // Metres per pixel of the film, so that the dot falls with g.
    const double metresPerPixel = kG / dot.g;

    // The frame number painted into the image the window shows.
    long paintedShown() {
        const VideoImage* image = video().media.image();
        return test::paintedFrameNumber(image->pixels.data(), image->width, image->height);
    }

    // Opens the video, sets the scale on 100 pixels and points the dot's centre (or, as second
    // mark, the dot and first a fixed point) in every image the window steps to. Returns the
    // number of images pointed.
    long pointEveryImage(const TestVideo& video, bool twoMarks) {
        openVideo(test::cachedTestVideo(video));
        EXPECT_TRUE(win()[kVideoWindow].visible);
        setScale(0, 0, kSegmentPixels * kTwipsPerSourcePixel, 0,
                 formatGeneral(kSegmentPixels * metresPerPixel, '.'));
        if (twoMarks) menu(key::mnu2points);
        const long fpi = vs().framesPerImage;
        const long first = position();
        const long images = (video.frames - 1 - first) / fpi + 1;
        for (long n = 0; n < images; ++n) {
            const long frame = paintedShown();
            // The image shown is the frame of image n, whatever the container and codec.
            EXPECT_EQ(frame, first + n * fpi) << "image " << n;
            const double t = video.time(frame);
            if (twoMarks) click(140 * kTwipsPerSourcePixel, 100 * kTwipsPerSourcePixel);
            click(dot.x(t) * kTwipsPerSourcePixel, dot.y(t) * kTwipsPerSourcePixel);
        }
        return images;
    }

    // The accelerations inside the table (the ends use one-sided differences) are g downward,
    // the horizontal ones zero, the horizontal velocity the dot's.
    void expectFreeFall(long images) {
        ASSERT_EQ(table().pointCount(), images - 1);
        for (long k = 2; k <= images - 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(table().ay(k), -kG, 0.01 * kG);
            EXPECT_NEAR(table().ax(k), 0, 0.01 * kG);
            EXPECT_NEAR(table().vx(k), dot.vx * metresPerPixel, 0.01 * dot.vx * metresPerPixel);
        }
    }
};

#define SKIP_WITHOUT_FFMPEG()                                                         \
    if (!test::ffmpegAvailable()) {                                                   \
        GTEST_SKIP() << "the ffmpeg command is missing (scripts/setup installs it): " \
                        "no test video can be made";                                  \
    }

TEST_F(VideoPhysicsTest, PointingTheFallingDotGivesGAtBothRatesInEveryFormat) {
    SKIP_WITHOUT_FFMPEG();
    const TestVideo videos[] = {test::mjpegAvi(25), test::rawAvi(25), test::mjpegAvi(30),
                                test::mpeg1(25),    test::mpeg1(30),  test::h264Mp4(25),
                                test::h264Mp4(30)};
    for (const TestVideo& video : videos) {
        SCOPED_TRACE(video.name);
        m_user.messages.clear();
        const long images = pointEveryImage(video, false);
        // Nothing to tell but the MPEG-1 file's time base, read one frame in three.
        for (const auto& shown : m_user.messages) EXPECT_EQ(shown.text, kMpegDefaultFramesMessage);
        EXPECT_NEAR(state().dt, static_cast<double>(vs().framesPerImage) / video.rate, 1e-12);
        menu(key::mnupremierpoint);
        expectFreeFall(images);
        EXPECT_TRUE(state().measuredData);
        EXPECT_EQ(win()[kVideoWindow].value, kWindowMinimised);
    }
}

TEST_F(VideoPhysicsTest, TheSecondMarkIsReturnedRelativeToItsOwnFirstPosition) {
    SKIP_WITHOUT_FFMPEG();
    const long images = pointEveryImage(test::h264Mp4(30), true);
    menu(key::mnusecondpoint);
    expectFreeFall(images);
    // The fixed first mark: at rest.
    menu(key::mnupremierpoint);
    for (long k = 0; k < images; ++k) {
        EXPECT_EQ(table().x(k), 0);
        EXPECT_EQ(table().ay(k), 0);
    }
}

TEST_F(VideoPhysicsTest, FramesNotEvenlySpacedAreTimedByTheirTimestamps) {
    SKIP_WITHOUT_FFMPEG();
    TestVideo video{"uneven.mkv", {"-c:v", "libx264", "-crf", "12", "-pix_fmt", "yuv420p"}, 25};
    video.oddFrameDelay = 0.01;
    const long images = pointEveryImage(video, false);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, kUnevenFramesMessage);
    menu(key::mnupremierpoint);
    expectFreeFall(images);
}

}  // namespace
}  // namespace velmora
