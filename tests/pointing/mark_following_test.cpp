// Following marks in the pointing windows as a user does it: one click on the ball of a generated
// throw, then the marks of every image found and recorded as clicks, compared with the ball's
// known centre; a hidden ball stops the following and one click sets it off again.

#include "pointing/mark_following.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/key_codes.h"
#include "pointing/mark_table.h"
#include "support/image_fixture.h"
#include "support/test_videos.h"
#include "support/video_fixture.h"

namespace velmora {
namespace {

using test::FallingDot;
using test::TestVideo;

// One metre is 1000 twips in every test: a mark's position in twips is 1000 times its value.
constexpr double kTwipsPerMetre = 1000;

struct Truth {
    double x, y;  // source pixels, a pixel covering [x, x + 1)
};

// The worst distance (source pixels) between the first marks of `images` and the truth.
double worstError(const MeasureTable& m, const std::vector<long>& images,
                  const std::function<Truth(long)>& truth) {
    double worst = 0;
    for (long k : images) {
        const auto i = static_cast<std::size_t>(k);
        EXPECT_TRUE(hasMark(m, k, false)) << "image " << k;
        const double x = m.x1[i] * kTwipsPerMetre / kTwipsPerSourcePixel;
        const double y = m.y1[i] * kTwipsPerMetre / kTwipsPerSourcePixel;
        const Truth t = truth(k);
        worst = std::max(worst, std::hypot(x - t.x, y - t.y));
    }
    return worst;
}

std::vector<long> range(long from, long to) {
    std::vector<long> out;
    for (long k = from; k <= to; ++k) out.push_back(k);
    return out;
}

// Steps as the window's timer does, on a context made afresh for each step as the window's
// events make it, until the following stops; how many images it followed.
template <class MakeContext>
long followToEnd(MakeContext context) {
    for (long steps = 0;; ++steps) {
        auto c = context();
        if (!followStep(c)) return steps;
    }
}

class VideoFollowingTest : public test::VideoTest {
protected:
    VideoFollowingTest() { realFiles = true; }

    // The video opened, a scale of 1 m for 1000 twips, following armed.
    void openAndArm(const TestVideo& video, const FallingDot& ball) {
        openVideo(test::cachedTestVideo(video, ball));
        setScale(0, 0, 1000, 0, "1");
        menu(key::mnusuivre);
    }
    void clickBall(const FallingDot& ball, double t) {
        click(ball.x(t) * kTwipsPerSourcePixel, ball.y(t) * kTwipsPerSourcePixel);
    }
    long runFollowing() {
        return followToEnd([this] { return ctx(); });
    }
    FollowPhase phase() { return vs().following.phase; }
};

TEST_F(VideoFollowingTest, OneClickFollowsAWholeThrowToAQuarterOfAPixel) {
    if (!test::ffmpegAvailable()) GTEST_SKIP() << "the ffmpeg command makes the videos";
    struct Case {
        TestVideo format;
        int noise;
        bool textured;
    };
    for (const Case& c : {Case{test::h264Mp4(), 0, false}, Case{test::mjpegAvi(), 12, true}}) {
        const FallingDot ball = test::thrownBall(c.textured);
        const TestVideo video =
            test::throwVideo(c.format, c.noise > 0 ? "noisy" : "plain", c.noise);
        SCOPED_TRACE(video.name);
        openAndArm(video, ball);
        clickBall(ball, 0);
        EXPECT_EQ(phase(), FollowPhase::Running);
        EXPECT_EQ(runFollowing(), video.frames - 1);
        EXPECT_EQ(phase(), FollowPhase::Off);
        const double worst = worstError(marks(), range(0, video.frames - 1), [&](long k) {
            return Truth{ball.x(video.time(k)), ball.y(video.time(k))};
        });
        EXPECT_LE(worst, 0.25);
        // Counted as pointed as clicks count them: the return and the exports see every image.
        EXPECT_EQ(count(), video.frames);
        EXPECT_TRUE(m_user.messages.empty()) << m_user.messages.front().text;
    }
}

TEST_F(VideoFollowingTest, AHiddenBallStopsTheFollowingWhichOneClickResumes) {
    if (!test::ffmpegAvailable()) GTEST_SKIP() << "the ffmpeg command makes the videos";
    TestVideo video = test::throwVideo(test::h264Mp4(), "hidden");
    video.hiddenFrom = 14;
    video.hiddenTo = 18;
    const FallingDot ball = test::thrownBall();
    openAndArm(video, ball);
    clickBall(ball, 0);
    runFollowing();
    // Stopped on the first image without the ball, which is shown, and a click is asked for.
    EXPECT_EQ(phase(), FollowPhase::AwaitingClick);
    EXPECT_EQ(vs().image, 14);
    ASSERT_EQ(m_user.messages.size(), 1U);
    EXPECT_NE(m_user.messages[0].text.find("image 14"), std::string::npos);
    EXPECT_EQ(m_user.messages[0].title, kFollowTitle);
    EXPECT_FALSE(hasMark(marks(), 14, false));
    // The user steps to where the ball shows again and clicks it once.
    for (int i = 0; i < 4; ++i) next();
    ASSERT_EQ(vs().image, 18);
    clickBall(ball, video.time(18));
    EXPECT_EQ(phase(), FollowPhase::Running);
    runFollowing();
    EXPECT_EQ(phase(), FollowPhase::Off);
    std::vector<long> followed = range(0, 13);
    for (long k : range(18, video.frames - 1)) followed.push_back(k);
    const double worst = worstError(marks(), followed, [&](long k) {
        return Truth{ball.x(video.time(k)), ball.y(video.time(k))};
    });
    EXPECT_LE(worst, 0.25);
    for (long k : range(14, 17)) EXPECT_FALSE(hasMark(marks(), k, false)) << k;
}

TEST_F(VideoFollowingTest, EscAClickOrClosingTheWindowStopsItAndTheMarksFoundStay) {
    if (!test::ffmpegAvailable()) GTEST_SKIP() << "the ffmpeg command makes the videos";
    const FallingDot ball = test::thrownBall();
    const TestVideo video = test::throwVideo(test::h264Mp4(), "plain");
    enum class Stop { Esc, Click, Close };
    for (const Stop how : {Stop::Esc, Stop::Click, Stop::Close}) {
        SCOPED_TRACE(static_cast<int>(how));
        openAndArm(video, ball);
        clickBall(ball, 0);
        for (int i = 0; i < 5; ++i) {
            VideoContext c = ctx();
            ASSERT_TRUE(followStep(c));
        }
        if (how == Stop::Esc) {
            VideoContext c = ctx();
            pointingKeyDown(c, key::kEscape);
            EXPECT_EQ(phase(), FollowPhase::Off);
        } else if (how == Stop::Click) {
            // The click that stops it points nothing.
            click(10, 10);
            EXPECT_EQ(phase(), FollowPhase::Off);
        } else {
            menu(key::mnufermer);
        }
        VideoContext c = ctx();
        EXPECT_FALSE(followStep(c));
        EXPECT_EQ(phase(), FollowPhase::Off);
        EXPECT_TRUE(hasMark(marks(), 5, false));
        EXPECT_FALSE(hasMark(marks(), 6, false));
    }
}

TEST_F(VideoFollowingTest, TheSelectionsEndEndsTheFollowing) {
    if (!test::ffmpegAvailable()) GTEST_SKIP() << "the ffmpeg command makes the videos";
    const FallingDot ball = test::thrownBall();
    openVideo(test::cachedTestVideo(test::throwVideo(test::h264Mp4(), "plain"), ball));
    video().media.setSelectionEnd(10);
    setScale(0, 0, 1000, 0, "1");
    menu(key::mnusuivre);
    clickBall(ball, 0);
    EXPECT_EQ(runFollowing(), 10);
    EXPECT_TRUE(hasMark(marks(), 10, false));
    EXPECT_FALSE(hasMark(marks(), 11, false));
}

TEST_F(VideoFollowingTest, RefusedBeforeTheScaleAndTheBoxMustFitTheImage) {
    if (!test::ffmpegAvailable()) GTEST_SKIP() << "the ffmpeg command makes the videos";
    const FallingDot ball = test::thrownBall();
    openVideo(test::cachedTestVideo(test::throwVideo(test::h264Mp4(), "plain"), ball));
    menu(key::mnusuivre);
    EXPECT_EQ(phase(), FollowPhase::Off);
    ASSERT_EQ(m_user.messages.size(), 1U);
    EXPECT_NE(m_user.messages[0].text.find("Echelle"), std::string::npos);
    setScale(0, 0, 1000, 0, "1");
    menu(key::mnusuivre);
    // A click at the image's corner: the template's box would leave the image.
    click(15, 15);
    EXPECT_EQ(phase(), FollowPhase::AwaitingClick);
    EXPECT_EQ(m_user.messages.size(), 2U);
    EXPECT_FALSE(hasMark(marks(), 0, false));
}

// A drag around the mark draws the template's box: the mark is its middle.
TEST_F(VideoFollowingTest, ADragDrawsTheTemplatesBox) {
    if (!test::ffmpegAvailable()) GTEST_SKIP() << "the ffmpeg command makes the videos";
    const FallingDot ball = test::thrownBall();
    const TestVideo video = test::throwVideo(test::h264Mp4(), "plain");
    openAndArm(video, ball);
    const double r = 15;  // pixels from the centre to the box's side
    press((ball.x(0) - r) * kTwipsPerSourcePixel, (ball.y(0) - r) * kTwipsPerSourcePixel);
    release((ball.x(0) + r) * kTwipsPerSourcePixel, (ball.y(0) + r) * kTwipsPerSourcePixel);
    EXPECT_EQ(vs().following.followers[0].settings().box, 31);
    EXPECT_EQ(runFollowing(), video.frames - 1);
    EXPECT_LE(worstError(marks(), range(0, video.frames - 1),
                         [&](long k) {
                             return Truth{ball.x(video.time(k)), ball.y(video.time(k))};
                         }),
              0.25);
}

// Pictures painted with a disc on a given path, over a noisy background, as a numbered series.
class PaintedSeries : public test::FakePictures {
public:
    static constexpr int kWidth = 320, kHeight = 240;
    FallingDot ball = test::thrownBall();
    double dt = 0.04;
    int noise = 0;
    std::map<std::string, long> numbers;

    std::optional<DecodedPicture> decode(const std::string& path) override {
        const auto it = numbers.find(path);
        if (it == numbers.end()) return std::nullopt;
        decoded.push_back(path);
        const double t = static_cast<double>(it->second) * dt;
        DecodedPicture into{kWidth, kHeight, {}};
        into.pixels.assign(static_cast<std::size_t>(kWidth * kHeight), 0);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Four by four samples of each pixel [x, x + 1) × [y, y + 1) inside the disc.
                int inside = 0;
                for (int s = 0; s < 16; ++s) {
                    const double px = x + (s % 4 + 0.5) / 4 - ball.x(t);
                    const double py = y + (s / 4 + 0.5) / 4 - ball.y(t);
                    if (px * px + py * py <= ball.radius * ball.radius) ++inside;
                }
                const unsigned hash = static_cast<unsigned>(x * 7919 + y * 104729 +
                                                            static_cast<int>(it->second) * 1299709);
                const double background = 60 + (noise > 0 ? (hash % 97) % (2 * noise) : 0);
                const auto level = static_cast<std::uint32_t>(
                    std::lround(background + (200 - background) * inside / 16.0));
                into.pixels[static_cast<std::size_t>(y * kWidth + x)] =
                    0xFF000000U | level << 16 | level << 8 | level;
            }
        }
        return into;
    }
};

class PictureFollowingTest : public test::ImageTest {
protected:
    PictureFollowingTest() { module().files = &series; }

    // A series of `n` pictures lancer1.bmp, lancer2.bmp, ...
    void makeSeries(long n) {
        series.size = {PaintedSeries::kWidth, PaintedSeries::kHeight};
        for (long k = 0; k < n; ++k) {
            const std::string name = "lancer" + std::to_string(k + 1) + ".bmp";
            series.files.insert(name);
            series.numbers[name] = k;
        }
    }
    long runFollowing() {
        return followToEnd([this] { return ctx(); });
    }
    FollowPhase phase() { return is().following.phase; }
    PaintedSeries series;
};

TEST_F(PictureFollowingTest, FollowsAPictureSeriesFromTheOrigin) {
    for (const int noise : {0, 12}) {
        series = PaintedSeries{};
        series.noise = noise;
        makeSeries(30);
        openPicture("lancer1.bmp");
        setScale(0, 0, 1000, 0, "1");
        menu(key::mnuorigine);
        menu(key::mnusuivre);
        const FallingDot& ball = series.ball;
        click(ball.x(0) * kTwipsPerSourcePixel, ball.y(0) * kTwipsPerSourcePixel);
        EXPECT_EQ(runFollowing(), 29) << noise;
        ASSERT_FALSE(series.loaded.empty());
        EXPECT_EQ(series.loaded.back(), "lancer30.bmp");
        const double worst = worstError(marks(), range(0, 29), [&](long k) {
            return Truth{ball.x(k * series.dt), ball.y(k * series.dt)};
        });
        EXPECT_LE(worst, 0.25) << noise;
        // Images 0 to count carry marks, as clicks leave them.
        EXPECT_EQ(is().count, 29) << noise;
    }
}

// The window's keys and the following's share Esc and the steps: Esc stops a following that is
// on before it reaches the armed tool, and a step ends a following that runs rather than move its
// images under it.
TEST_F(PictureFollowingTest, EscAndTheStepKeysGoToTheFollowingFirst) {
    makeSeries(12);
    openPicture("lancer1.bmp");
    setScale(0, 0, 1000, 0, "1");
    menu(key::mnuorigine);
    const FallingDot& ball = series.ball;
    const auto clickAt = [&](long k) {
        click(ball.x(k * series.dt) * kTwipsPerSourcePixel,
              ball.y(k * series.dt) * kTwipsPerSourcePixel);
    };
    const auto key = [&](int code) {
        ImageContext c = ctx();
        pointingKeyDown(c, code);
    };
    // The origin by hand, and the arrow on to image 1, which the following awaits.
    clickAt(0);
    key(key::kRight);
    ASSERT_EQ(is().image, 1);
    ASSERT_EQ(series.loaded.back(), "lancer2.bmp");
    menu(key::mnusuivre);
    ASSERT_EQ(phase(), FollowPhase::AwaitingClick);
    key(key::kEscape);
    EXPECT_EQ(phase(), FollowPhase::Off);
    EXPECT_EQ(is().armed, PointingTool::Point);
    menu(key::mnusuivre);
    clickAt(1);
    ASSERT_EQ(phase(), FollowPhase::Running);
    for (int i = 0; i < 3; ++i) {
        ImageContext c = ctx();
        ASSERT_TRUE(followStep(c));
    }
    // Images 2 to 4 followed; the arrow ends the following, whose next step does nothing.
    key(key::kRight);
    EXPECT_EQ(phase(), FollowPhase::Off);
    {
        ImageContext c = ctx();
        EXPECT_FALSE(followStep(c));
    }
    EXPECT_TRUE(hasMark(marks(), 4, false));
    EXPECT_FALSE(hasMark(marks(), 5, false));
    EXPECT_FALSE(hasMark(marks(), 6, false));
}

TEST_F(PictureFollowingTest, TheSettingsAreAskedInTurnAndAWrongAnswerKeepsTheValue) {
    makeSeries(3);
    openPicture("lancer1.bmp");
    const char sep = state().decimalSeparator();
    const std::string half = std::string("0") + sep + "5";
    m_user.inputs = {half, "2", "20"};
    menu(key::mnuparamsuivi);
    const tracking::FollowSettings& s = is().following.settings;
    EXPECT_DOUBLE_EQ(s.minScore, 0.5);
    // 2 is no share of the image: refused, the blend stays 0.
    EXPECT_DOUBLE_EQ(s.blendRate, 0);
    // The box keeps a middle pixel.
    EXPECT_EQ(s.box, 21);
    ASSERT_EQ(m_user.messages.size(), 2U);  // the series' time step, then the refusal
    EXPECT_EQ(m_user.messages[1].text, "Saisie incorrecte");
}

}  // namespace
}  // namespace velmora
