// Videos made at run time with the `ffmpeg` command: a dot falling with a known acceleration and
// the frame number painted into each image as a row of black and white squares, so that a test
// can tell which frame it is shown and where the dot's centre is in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

// The dot's motion in the image's pixels, y downward: uniform across, uniformly accelerated down.
struct FallingDot {
    double x0 = 20;   // pixels
    double y0 = 25;   // pixels
    double vx = 40;   // pixels per second
    double vy = 0;    // pixels per second, downward (negative: thrown upward)
    double g = 62.5;  // pixels per second squared
    double radius = 5;
    // A ball with a pattern (light and mid-grey quarters, like a beach ball) instead of a plain
    // light disc.
    bool textured = false;

    double x(double t) const { return x0 + vx * t; }
    double y(double t) const { return y0 + vy * t + 0.5 * g * t * t; }
};

struct TestVideo {
    std::string name;                  // file name, with the extension that picks the container
    std::vector<std::string> options;  // ffmpeg's output options (codec, pixel format, ...)
    int rate = 25;                     // images per second
    int frames = 41;
    int width = 160;
    int height = 120;
    // Odd frames shown this many seconds late, so that the intervals alternate (0 for a video
    // whose frames are evenly spaced).
    double oddFrameDelay = 0;
    // Grey levels of noise added to every pixel, different in each image (0: a plain background).
    int noise = 0;
    // Frames from `hiddenFrom` up to `hiddenTo` (excluded) show no dot, as when the mark passes
    // behind something.
    long hiddenFrom = -1;
    long hiddenTo = -1;

    // When frame k is shown, in seconds.
    double time(long k) const {
        return static_cast<double>(k) / rate + (k % 2 == 1 ? oddFrameDelay : 0.0);
    }
};

// Whether the `ffmpeg` command can be run.
bool ffmpegAvailable();

// Writes `video` into `folder` and returns its full path; throws std::runtime_error with ffmpeg's
// complaint when the command fails.
std::string makeTestVideo(const std::filesystem::path& folder, const TestVideo& video,
                          const FallingDot& dot = FallingDot{});

// The same video, made once and kept for the tests that follow (in a folder of the system's
// temporary folder named after the painting's version), so that each test program does not
// encode it again. Videos of different contents must have different names.
std::string cachedTestVideo(const TestVideo& video, const FallingDot& dot = FallingDot{});

// The frame number painted into an image of 0xFFRRGGBB words, or -1 when the squares cannot be
// read (an image of another video).
int paintedFrameNumber(const std::uint32_t* pixels, int width, int height);

// The usual formats of the tests: AVI (MJPEG and uncompressed), MPEG-1 and H.264 MP4.
TestVideo mjpegAvi(int rate = 25);
TestVideo rawAvi(int rate = 25);
TestVideo mpeg1(int rate = 25);
TestVideo h264Mp4(int rate = 25);

// A ball thrown across a 320 × 240 picture, up then down, its centre between pixels: what the
// tests of following a mark follow.
FallingDot thrownBall(bool textured = false);
// `format` made 320 × 240 and 36 images long for the thrown ball, named after `tag`, with `noise`
// grey levels of noise on every pixel.
TestVideo throwVideo(TestVideo format, const std::string& tag, int noise = 0);

}  // namespace velmora::test
