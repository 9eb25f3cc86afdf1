/*
 * Makes test videos by painting each frame as RGB bytes in memory and piping them into an ffmpeg
 * process, whose codec and container come from the TestVideo's options and name. Each frame
 * carries its own number as a row of dark or light squares, which paintedFrameNumber reads back
 * from a decoded image. Each frame also shows a dot whose centre follows FallingDot at the frame's
 * time, shaded by the share of each pixel it covers. cachedTestVideo builds a video once into a
 * temporary folder and renames it into place, and the format and ball helpers give the settings
 * the tests use.
 */
#include "support/test_videos.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::test {

namespace {

// The frame number: 10 bits, least significant first, as squares of this side along the top.
constexpr int kBits = 10;
// Squares of 12 pixels start every 15 pixels from x = 5, on rows 3 to 14: the ten squares end at x
// = 151.
constexpr int kSquare = 12;
constexpr int kPitch = 15;
constexpr int kFirstX = 5;
constexpr int kTop = 3;
// Grey level of the background, to which noise is added.
constexpr unsigned char kBackground = 40;
constexpr unsigned char kDark = 0;
constexpr unsigned char kLight = 255;

// Wraps a word in single quotes for the shell, closing, escaping and reopening around each quote
// inside it: it's becomes 'it'\''s'.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

// Noise of a pixel of a frame in [−amplitude, amplitude], the same at every run.
int noiseAt(int x, int y, long frame, int amplitude) {
    // An amplitude of 0 or less gives no noise at all.
    if (amplitude <= 0) return 0;
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093U ^
                      static_cast<std::uint32_t>(y) * 19349663U ^
                      static_cast<std::uint32_t>(frame) * 83492791U;
    h ^= h >> 13;
    h *= 0x5bd1e995U;
    h ^= h >> 15;
    // The remainder modulo 2·amplitude + 1, shifted down by amplitude: with an amplitude of 3 the
    // result is one of −3 to 3.
    return static_cast<int>(h % static_cast<std::uint32_t>(2 * amplitude + 1)) - amplitude;
}

// One image of the video as RGB bytes: the background, the squares of `frame`, the dot drawn
// with the share of each pixel it covers so that its centre is exact to a fraction of a pixel.
std::vector<unsigned char> paint(const TestVideo& video, const FallingDot& dot, long frame) {
    const int w = video.width;
    const int h = video.height;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w * h * 3), kBackground);
    auto set = [&](int x, int y, double value) {
        // All three channels get the same grey. The clamp keeps noisy values below 0 or above 255
        // inside a byte.
        const std::size_t i = static_cast<std::size_t>((y * w + x) * 3);
        rgb[i] = rgb[i + 1] = rgb[i + 2] =
            static_cast<unsigned char>(std::clamp(value, 0.0, 255.0));
    };
    if (video.noise > 0) {
        for (int y = 0; y < h; ++y) {
            // Painted only when there is noise; otherwise the buffer already holds the plain
            // background.
            for (int x = 0; x < w; ++x) set(x, y, kBackground + noiseAt(x, y, frame, video.noise));
        }
    }
    for (int bit = 0; bit < kBits; ++bit) {
        // Bit b lights square b: frame 5 lights squares 0 and 2. Only the low ten bits are
        // painted, so frame 1024 shows as 0.
        const unsigned char value = (frame >> bit) & 1 ? kLight : kDark;
        for (int y = kTop; y < kTop + kSquare; ++y) {
            for (int x = kFirstX + bit * kPitch; x < kFirstX + bit * kPitch + kSquare; ++x) {
                set(x, y, value);
            }
        }
    }
    // Hidden frames keep their number and background but show no dot. The defaults of −1 hide
    // none.
    if (frame >= video.hiddenFrom && frame < video.hiddenTo) return rgb;
    const double t = video.time(frame);
    const double cx = dot.x(t);
    const double cy = dot.y(t);
    // Each pixel is sampled on a 4 × 4 grid, giving coverage in steps of 1/16.
    constexpr int kSamples = 4;
    // The box holds the dot plus one pixel on each side, clamped to the image.
    const int x0 = std::max(0, static_cast<int>(cx - dot.radius) - 1);
    const int x1 = std::min(w - 1, static_cast<int>(cx + dot.radius) + 1);
    // The box never starts above row 17, two rows under the squares, so the dot cannot spoil the
    // painted number.
    const int y0 = std::max(kTop + kSquare + 2, static_cast<int>(cy - dot.radius) - 1);
    const int y1 = std::min(h - 1, static_cast<int>(cy + dot.radius) + 1);
    constexpr double kMid = 140;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double background = kBackground + noiseAt(x, y, frame, video.noise);
            int inside = 0;
            double ball = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Pixel (x, y) covers [x, x + 1) × [y, y + 1).
                    const double px = x + (sx + 0.5) / kSamples - cx;
                    const double py = y + (sy + 0.5) / kSamples - cy;
                    if (px * px + py * py > dot.radius * dot.radius) continue;
                    ++inside;
                    // A textured ball is mid-grey where the sample lies in one pair of opposite
                    // quarters around the centre (px·py ≤ 0) and light in the other pair.
                    ball += dot.textured && px * py <= 0 ? kMid : kLight;
                }
            }
            if (inside == 0) continue;
            // A pixel half covered by the light disc, 8 of 16 samples, becomes 40 + 0.5 × (255 −
            // 40) = 147.5, floored to 147.
            const double share = static_cast<double>(inside) / (kSamples * kSamples);
            const double shade = ball / inside;
            // Truncated to a grey level, as the pictures of the first tests were made.
            set(x, y, std::floor(background + share * (shade - background)));
        }
    }
    return rgb;
}

}  // namespace

// True when the ffmpeg -version command exits with status 0.
bool ffmpegAvailable() { return std::system("ffmpeg -version > /dev/null 2>&1") == 0; }

std::string makeTestVideo(const std::filesystem::path& folder, const TestVideo& video,
                          const FallingDot& dot) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / video.name).string();
    const std::string log = (folder / (video.name + ".log")).string();
    std::ostringstream command;
    // Raw RGB frames of the given size and rate are read from standard input.
    command << "ffmpeg -nostdin -v error -y -f rawvideo -pix_fmt rgb24 -s " << video.width << 'x'
            << video.height << " -r " << video.rate << " -i -";
    // Each frame's time in seconds is N / rate, plus the delay for odd N, expressed in ticks of
    // 1/1000 s. This matches TestVideo::time, and passthrough keeps those times instead of making
    // the rate even.
    if (video.oddFrameDelay != 0) {
        // Every frame at its own time; the container keeps them as they are.
        command << " -vf "
                << quoted("settb=1/1000,setpts=(N/" + std::to_string(video.rate) + "+mod(N\\,2)*" +
                          std::to_string(video.oddFrameDelay) + ")/TB")
                << " -fps_mode passthrough -enc_time_base 1:1000";
    }
    for (const auto& option : video.options) command << ' ' << quoted(option);
    // ffmpeg's errors go to a log file beside the video, which is read back if the command fails.
    command << ' ' << quoted(path) << " 2> " << quoted(log);
    // A command that stops early must not end the test with SIGPIPE: its complaint is reported.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    FILE* pipe = popen(command.str().c_str(), "w");
    if (pipe == nullptr) {
        std::signal(SIGPIPE, previous);
        throw std::runtime_error("ffmpeg cannot be started");
    }
    for (long k = 0; k < video.frames; ++k) {
        const auto rgb = paint(video, dot, k);
        std::fwrite(rgb.data(), 1, rgb.size(), pipe);
    }
    // pclose gives the command's wait status, so any nonzero exit or abnormal end counts as
    // failure.
    const int status = pclose(pipe);
    std::signal(SIGPIPE, previous);
    if (status != 0) {
        std::ifstream in(log);
        std::ostringstream text;
        text << in.rdbuf();
        throw std::runtime_error("ffmpeg failed for " + video.name + ": " + text.str());
    }
    // The log is kept only when it is quoted in a failure.
    std::filesystem::remove(log);
    return path;
}

std::string cachedTestVideo(const TestVideo& video, const FallingDot& dot) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "velmora-test-videos-1";
    const std::filesystem::path path = folder / video.name;
    // An existing file is reused without checking its contents, so the name alone must tell videos
    // apart.
    if (std::filesystem::exists(path)) return path.string();
    // Made under a name of its own, then renamed: test programs running side by side never see
    // half a video.
    TestVideo part = video;
    // The process id keeps the partial files of programs running side by side apart. The rename
    // happens within one folder.
    part.name = "part-" + std::to_string(getpid()) + "-" + video.name;
    const std::string made = makeTestVideo(folder, part, dot);
    std::filesystem::rename(made, path);
    return path.string();
}

int paintedFrameNumber(const std::uint32_t* pixels, int width, int height) {
    // Images narrower than 155 or shorter than 15 pixels cannot hold the squares.
    if (width < kFirstX + kBits * kPitch || height < kTop + kSquare) return -1;
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        // Only the centre pixel of each square is read: x = 11 + 15·bit, y = 9.
        const int x = kFirstX + bit * kPitch + kSquare / 2;
        const int y = kTop + kSquare / 2;
        const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
        // Average of the red, green and blue bytes of a 0xFFRRGGBB word.
        const int grey = (static_cast<int>((p >> 16) & 0xFF) + static_cast<int>((p >> 8) & 0xFF) +
                          static_cast<int>(p & 0xFF)) /
                         3;
        // A square is clearly dark or light; anything between is no painted number.
        if (grey > 200) {
            number |= 1 << bit;
        } else if (grey > 60) {
            return -1;
        }
    }
    return number;
}

// The rate is part of each file name, so the same format at two rates is cached as two videos.
TestVideo mjpegAvi(int rate) {
    return {"mjpeg" + std::to_string(rate) + ".avi",
            {"-c:v", "mjpeg", "-q:v", "2", "-pix_fmt", "yuvj420p"},
            rate};
}

TestVideo rawAvi(int rate) {
    return {"raw" + std::to_string(rate) + ".avi", {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}, rate};
}

TestVideo mpeg1(int rate) {
    return {"mpeg" + std::to_string(rate) + ".mpg",
            {"-c:v", "mpeg1video", "-q:v", "2", "-bf", "2", "-g", "12", "-f", "mpeg"},
            rate};
}

TestVideo h264Mp4(int rate) {
    return {
        "h264-" + std::to_string(rate) + ".mp4",
        {"-c:v", "libx264", "-preset", "veryfast", "-crf", "12", "-g", "12", "-pix_fmt", "yuv420p"},
        rate};
}

// Thrown right at 180 px/s and up at 220 px/s under 400 px/s², the ball peaks at t = 0.55 s at y =
// 120.6 − 121 + 60.5 = 60.1. By t = 1.4 s, the last of 36 frames at 25 per second, it is at
// (282.3, 204.6), inside the 320 × 240 picture.
FallingDot thrownBall(bool textured) {
    FallingDot ball;
    ball.x0 = 30.3;
    ball.y0 = 120.6;
    ball.vx = 180;
    ball.vy = -220;
    ball.g = 400;
    ball.radius = 9;
    ball.textured = textured;
    return ball;
}

TestVideo throwVideo(TestVideo format, const std::string& tag, int noise) {
    // The tag goes into the name, so variants of noise or texture are cached apart.
    format.name = "throw-" + tag + "-" + format.name;
    format.width = 320;
    format.height = 240;
    format.frames = 36;
    format.noise = noise;
    return format;
}

}  // namespace velmora::test
