// Following a mark: the sub-pixel peak against surfaces whose peak is known, and the follower on
// generated videos of a ball whose centre is known to a fraction of a pixel in every image.

#include "tracking/mark_follower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fitting/least_squares.h"
#include "support/test_videos.h"
#include "tracking/correlation.h"
#include "video/frame_source.h"

namespace velmora::tracking {
namespace {

ScoreMap quadraticMap(int w, int h, double px, double py, double cross) {
    ScoreMap map{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double dx = x - px, dy = y - py;
            map.values.push_back(
                static_cast<float>(0.9 - 0.05 * dx * dx - 0.08 * dy * dy - cross * dx * dy));
        }
    }
    return map;
}

TEST(SubpixelPeak, FindsThePeakOfAQuadraticSurfaceBetweenCells) {
    struct Case {
        double x, y, cross;
    };
    for (const Case& c : {Case{4.3, 3.6, 0}, Case{4.5, 3.5, 0}, Case{3.8, 2.2, 0.02},
                          Case{5.0, 3.0, -0.03}, Case{1.4, 4.9, 0.01}}) {
        const std::optional<MapPeak> peak = subpixelPeak(quadraticMap(9, 7, c.x, c.y, c.cross));
        ASSERT_TRUE(peak.has_value());
        // The scores are floats: the fit is exact to their precision.
        EXPECT_NEAR(peak->x, c.x, 1e-4) << c.x << ',' << c.y;
        EXPECT_NEAR(peak->y, c.y, 1e-4) << c.x << ',' << c.y;
    }
}

TEST(SubpixelPeak, AtTheEdgeRefinesAlongTheOtherDirectionOnly) {
    // The best cell is on the left edge: x stays on it, y is still refined.
    const std::optional<MapPeak> peak = subpixelPeak(quadraticMap(6, 6, -0.4, 2.3, 0));
    ASSERT_TRUE(peak.has_value());
    EXPECT_EQ(peak->x, 0);
    EXPECT_NEAR(peak->y, 2.3, 1e-4);
    EXPECT_FALSE(subpixelPeak(ScoreMap{}).has_value());
}

TEST(Correlation, ScoresOneWhereTheTemplateWasCutAndLessElsewhere) {
    GreyImage area{12, 10, {}};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x)
            area.values.push_back(static_cast<float>((x * 7 + y * 13) % 17));
    }
    const GreyImage templ = cropOf(area, 5, 3, 4, 4);
    const ScoreMap map = correlate(area, templ);
    ASSERT_EQ(map.width, 9);
    ASSERT_EQ(map.height, 7);
    EXPECT_NEAR(map.at(5, 3), 1.0, 1e-4);
    EXPECT_LT(map.at(0, 0), 0.99);
    // A template larger than the area gives no map.
    EXPECT_EQ(correlate(templ, area).width, 0);
}

GreyImage greyFrame(FrameSource& source, long k) {
    const VideoImage& image = source.frame(k);
    return greyOf(image.width, image.height, image.pixels.data());
}

struct Followed {
    std::vector<double> t, x, y;
    double meanError = 0;
    long lostAt = -1;
};

// Seeds the follower with a click on the ball's true centre in image `from`, then follows it to
// the end; the mean distance to the true centres of the images followed.
Followed follow(FrameSource& source, const test::TestVideo& video, const test::FallingDot& ball,
                long from, MarkFollower& follower) {
    Followed out;
    const double t0 = video.time(from);
    EXPECT_TRUE(follower.seed(greyFrame(source, from), {ball.x(t0), ball.y(t0)}));
    double errors = 0;
    long count = 0;
    for (long k = from + 1; k < source.frameCount(); ++k) {
        const std::optional<FollowStep> step = follower.next(greyFrame(source, k));
        if (!step) {
            out.lostAt = k;
            break;
        }
        const double t = source.frameTime(k);
        errors += std::hypot(step->position.x - ball.x(t), step->position.y - ball.y(t));
        ++count;
        out.t.push_back(t);
        out.x.push_back(step->position.x);
        out.y.push_back(step->position.y);
    }
    out.meanError = count > 0 ? errors / count : 1e9;
    return out;
}

TEST(MarkFollower, FollowsABallThroughWholeThrowsToAQuarterOfAPixel) {
    if (!test::ffmpegAvailable()) GTEST_SKIP() << "the ffmpeg command makes the videos";
    struct Case {
        test::TestVideo format;
        bool textured;
        int noise;
    };
    const std::vector<Case> cases = {
        {test::h264Mp4(), false, 0}, {test::h264Mp4(), true, 12},   {test::mpeg1(), false, 12},
        {test::mpeg1(), true, 0},    {test::mjpegAvi(), false, 12}, {test::mjpegAvi(), true, 0},
    };
    for (const Case& c : cases) {
        const std::string tag =
            std::string(c.textured ? "ball" : "disc") + (c.noise > 0 ? "-noisy" : "-plain");
        const test::TestVideo video = test::throwVideo(c.format, tag, c.noise);
        const test::FallingDot ball = test::thrownBall(c.textured);
        auto source = openVideoFile(test::cachedTestVideo(video, ball));
        MarkFollower follower;
        const Followed f = follow(*source, video, ball, 0, follower);
        SCOPED_TRACE(video.name);
        EXPECT_EQ(f.lostAt, -1) << "score " << follower.lastScore();
        EXPECT_EQ(static_cast<long>(f.x.size()), video.frames - 1);
        EXPECT_LE(f.meanError, 0.25);
        // The acceleration measured from the followed marks is the ball's own.
        const fitting::FitResult fit = fitting::fitSeries(fitting::ModelKind::Quadratic, f.t, f.y);
        EXPECT_NEAR(2 * fit.values[0], ball.g, 0.005 * ball.g);
    }
}

TEST(MarkFollower, StopsWhereTheMarkIsHiddenAndResumesAfterOneClick) {
    if (!test::ffmpegAvailable()) GTEST_SKIP() << "the ffmpeg command makes the videos";
    test::TestVideo video = test::throwVideo(test::h264Mp4(), "hidden");
    video.hiddenFrom = 14;
    video.hiddenTo = 18;
    const test::FallingDot ball = test::thrownBall();
    auto source = openVideoFile(test::cachedTestVideo(video, ball));
    MarkFollower follower;
    const Followed before = follow(*source, video, ball, 0, follower);
    EXPECT_EQ(before.lostAt, 14);
    EXPECT_LT(follower.lastScore(), follower.settings().minScore);
    EXPECT_LE(before.meanError, 0.25);
    // The user clicks the ball where it shows again; following goes on to the end.
    const Followed after = follow(*source, video, ball, 18, follower);
    EXPECT_EQ(after.lostAt, -1);
    EXPECT_EQ(static_cast<long>(after.x.size()), video.frames - 19);
    EXPECT_LE(after.meanError, 0.25);
}

TEST(MarkFollower, RefusesASeedWhoseBoxLeavesThePicture) {
    GreyImage image{40, 30, std::vector<float>(40 * 30, 50.0F)};
    MarkFollower follower(FollowSettings{11, 0.6, 0, 8});
    EXPECT_FALSE(follower.seed(image, {3, 15}));
    EXPECT_FALSE(follower.seeded());
    EXPECT_FALSE(follower.next(image).has_value());
    EXPECT_TRUE(follower.seed(image, {20, 15}));
}

}  // namespace
}  // namespace velmora::tracking
