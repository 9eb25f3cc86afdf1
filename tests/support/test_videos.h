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
    double g = 62.5;  // pixels per second squared
    double radius = 5;

    double x(double t) const { return x0 + vx * t; }
    double y(double t) const { return y0 + 0.5 * g * t * t; }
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

}  // namespace velmora::test
