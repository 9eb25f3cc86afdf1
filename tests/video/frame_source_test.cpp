// The FFmpeg frame source on videos made by the `ffmpeg` command, each image carrying its frame
// number: the frame asked for is the frame given, stepping forward and by random seeks, in every
// container and codec the module meets.
#include "video/frame_source.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/error_report.h"
#include "core/vb_error.h"
#include "support/test_videos.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TestVideo;

#define SKIP_WITHOUT_FFMPEG()                                                         \
    if (!test::ffmpegAvailable()) {                                                   \
        GTEST_SKIP() << "the ffmpeg command is missing (scripts/setup installs it): " \
                        "no test video can be made";                                  \
    }

int numberOf(const VideoImage& image) {
    return test::paintedFrameNumber(image.pixels.data(), image.width, image.height);
}

TestVideo elementaryMpeg1() {
    return {"elementary.m1v",
            {"-c:v", "mpeg1video", "-q:v", "2", "-bf", "2", "-g", "12", "-f", "mpeg1video"},
            25};
}

TestVideo hevcMov() {
    return {"hevc.mov",
            {"-c:v", "libx265", "-tag:v", "hvc1", "-x265-params", "log-level=error", "-crf", "12",
             "-pix_fmt", "yuv420p"},
            30};
}

// Long groups of pictures with B frames: a seek lands far from the frame it looks for.
TestVideo longGop(TestVideo video, const char* name) {
    video.name = name;
    video.frames = 240;
    for (std::size_t i = 0; i + 1 < video.options.size(); ++i) {
        if (video.options[i] == "-g") video.options[i + 1] = "48";
    }
    return video;
}

struct Case {
    const char* label;
    TestVideo video;
};

std::vector<Case> formats() {
    return {
        {"MJPEG AVI 25", test::mjpegAvi(25)},
        {"raw AVI 25", test::rawAvi(25)},
        {"MPEG-1 25", test::mpeg1(25)},
        {"MPEG-1 30", test::mpeg1(30)},
        {"MPEG-1 elementary stream", elementaryMpeg1()},
        {"H.264 MP4 25", test::h264Mp4(25)},
        {"H.264 MP4 30", test::h264Mp4(30)},
        {"HEVC MOV 30", hevcMov()},
        {"MPEG-1 long GOP", longGop(test::mpeg1(25), "mpeg-long.mpg")},
        {"H.264 long GOP", longGop(test::h264Mp4(30), "h264-long.mp4")},
    };
}

TEST(FrameSource, GivesEveryFrameExactlyForwardAndByRandomSeeks) {
    SKIP_WITHOUT_FFMPEG();
    for (const Case& c : formats()) {
        SCOPED_TRACE(c.label);
        const auto source = openVideoFile(test::cachedTestVideo(c.video));
        ASSERT_EQ(source->frameCount(), c.video.frames);
        EXPECT_NEAR(source->frameDuration(), 1.0 / c.video.rate, 1e-9);
        EXPECT_TRUE(source->evenlySpaced());
        EXPECT_EQ(source->width(), c.video.width);
        EXPECT_EQ(source->height(), c.video.height);
        for (long k = 0; k < source->frameCount(); ++k) {
            ASSERT_EQ(numberOf(source->frame(k)), k) << "forward";
            EXPECT_NEAR(source->frameTime(k), c.video.time(k), 1e-9);
        }
        std::mt19937 random(13);
        std::uniform_int_distribution<long> any(0, source->frameCount() - 1);
        for (int i = 0; i < 60; ++i) {
            const long k = any(random);
            ASSERT_EQ(numberOf(source->frame(k)), k) << "seek " << i;
        }
        // The last frame, which an MPEG decoder gives up only at the end of the file, then the
        // first again.
        const long last = source->frameCount() - 1;
        EXPECT_EQ(numberOf(source->frame(last)), last);
        EXPECT_EQ(numberOf(source->frame(0)), 0);
    }
}

TEST(FrameSource, SteppingForwardDecodesOnlyTheNextFrame) {
    SKIP_WITHOUT_FFMPEG();
    for (const Case& c : formats()) {
        SCOPED_TRACE(c.label);
        const auto source = openVideoFile(test::cachedTestVideo(c.video));
        source->frame(c.video.frames / 2);
        for (long k = c.video.frames / 2 + 1; k < c.video.frames / 2 + 10; ++k) {
            const long before = source->framesDecoded();
            ASSERT_EQ(numberOf(source->frame(k)), k);
            EXPECT_EQ(source->framesDecoded() - before, 1) << "frame " << k;
        }
    }
}

// Opening a video opens the file once and reads its packets once to count them; all that is
// decoded besides is the first frame and the last group of pictures (to make sure the end is
// whole), the group before it at most when a seek lands after its key frame.
TEST(FrameSource, OpeningReadsTheFileOnceAndDecodesOnlyItsEnds) {
    SKIP_WITHOUT_FFMPEG();
    const struct {
        Case format;
        long group;  // frames decoded to check the end: from the last key frame with a timestamp
    } cases[] = {
        {{"MJPEG AVI", test::mjpegAvi(25)}, 1},
        {{"H.264 MP4", test::h264Mp4(25)}, 12},
        {{"H.264 long GOP", longGop(test::h264Mp4(30), "h264-long.mp4")}, 48},
        // Small MPEG-1 pictures share packets and the key frames after the first carry no
        // timestamp of their own: the end is checked from the start, still with one opening.
        {{"MPEG-1", test::mpeg1(25)}, 41},
    };
    // Frames a decoder holds back before it gives the first (its reordering of B frames).
    constexpr long kHeldBack = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.label);
        const auto source = openVideoFile(test::cachedTestVideo(c.format.video));
        ASSERT_EQ(source->frameCount(), c.format.video.frames);
        EXPECT_EQ(source->inputsOpened(), 1);
        EXPECT_LE(source->packetsRead(), c.format.video.frames + c.group + kHeldBack);
        EXPECT_LE(source->framesDecoded(), 1 + 2 * c.group);
        // Reaching the first frame then reads only from the start of the file.
        const long read = source->packetsRead();
        EXPECT_EQ(numberOf(source->frame(0)), 0);
        EXPECT_LE(source->packetsRead() - read, c.group + kHeldBack);
    }
}

TEST(FrameSource, FramesThatAreNotEvenlySpacedKeepTheirOwnTimes) {
    SKIP_WITHOUT_FFMPEG();
    TestVideo video{"uneven.mkv", {"-c:v", "libx264", "-crf", "12", "-pix_fmt", "yuv420p"}, 25};
    video.oddFrameDelay = 0.01;
    const auto source = openVideoFile(test::cachedTestVideo(video));
    EXPECT_FALSE(source->evenlySpaced());
    ASSERT_EQ(source->frameCount(), video.frames);
    // The mean interval: the span of the video over its intervals.
    EXPECT_NEAR(source->frameDuration(), 0.04, 1e-9);
    for (long k = 0; k < source->frameCount(); ++k) {
        EXPECT_NEAR(source->frameTime(k), video.time(k), 1e-9) << k;
        EXPECT_EQ(numberOf(source->frame(k)), k);
    }
}

TEST(FrameSource, AFileItCannotReadIsAnErrorOfTheTableNeverACrash) {
    SKIP_WITHOUT_FFMPEG();
    const fs::path folder = fs::path(::testing::TempDir()) / "velmora-bad-videos";
    fs::create_directories(folder);
    std::ofstream(folder / "text.avi") << "ce n'est pas une vidéo\n";
    std::ofstream(folder / "empty.mpg");
    struct Bad {
        fs::path path;
        int error;
    };
    const Bad cases[] = {
        {folder / "missing.avi", err::kFileNotFound},
        {folder / "text.avi", err::kBadFileFormat},
        {folder / "empty.mpg", err::kBadFileFormat},
        {folder, err::kPathFileAccess},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            openVideoFile(c.path.string());
            ADD_FAILURE() << "opened";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

// Names that the libraries would read as URLs open the local file of that name, relative to the
// current folder, and nothing else: not the file behind "file:", not two files joined, not the
// network.
TEST(FrameSource, ANameIsTheLocalFileItNamesNeverAUrl) {
    SKIP_WITHOUT_FFMPEG();
    const TestVideo made = test::mjpegAvi(25);
    std::ifstream in(test::cachedTestVideo(made), std::ios::binary);
    const std::string video((std::istreambuf_iterator<char>(in)), {});
    const std::string text = "ce n'est pas une vidéo\n";
    const fs::path folder = fs::path(::testing::TempDir()) / "velmora-url-names";
    fs::remove_all(folder);
    fs::create_directories(folder / "http:" / "host");
    struct Name {
        const char* name;
        const std::string& content;
        long frames;  // 0: refused as a file the decoder cannot read
    };
    const Name cases[] = {
        {"file:a.mpg", text, 0},
        {"concat:a.mpg|a.mpg", text, 0},
        {"file:b.avi", video, made.frames},
        {"http://host/x.avi", video, made.frames},
    };
    std::ofstream(folder / "a.mpg", std::ios::binary) << video;
    for (const Name& c : cases) std::ofstream(folder / c.name, std::ios::binary) << c.content;
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    for (const Name& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const auto source = openVideoFile(c.name);
            EXPECT_EQ(source->frameCount(), c.frames);
            EXPECT_EQ(numberOf(source->frame(c.frames - 1)), c.frames - 1);
        } catch (const VbError& e) {
            EXPECT_EQ(c.frames, 0) << e.what();
            EXPECT_EQ(e.number(), err::kBadFileFormat);
        }
    }
    fs::current_path(before);
}

// An MJPEG AVI whose images claim 16000 × 16000 pixels: in its headers and its pictures, or in
// its pictures only. Either is refused without making room for one such image (a gigabyte):
// from the headers, with the size in the message; from the pictures, as images that cannot be
// decoded.
TEST(FrameSource, ImagesLargerThan8KAreRefusedBeforeTheyAreDecoded) {
    SKIP_WITHOUT_FFMPEG();
    std::ifstream in(test::cachedTestVideo(test::mjpegAvi(25)), std::ios::binary);
    const std::string small((std::istreambuf_iterator<char>(in)), {});
    const auto put = [](std::string& bytes, std::size_t at, int value, int size, bool big) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (big ? size - 1 - i : i);
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> shift) & 0xFF);
        }
    };
    const auto patched = [&](bool headers) {
        std::string bytes = small;
        if (headers) {
            // The main AVI header's width and height, and the stream's bitmap header's.
            const std::size_t avih = bytes.find("avih") + 8;
            put(bytes, avih + 32, 16000, 4, false);
            put(bytes, avih + 36, 16000, 4, false);
            const std::size_t strf = bytes.find("strf") + 8;
            put(bytes, strf + 4, 16000, 4, false);
            put(bytes, strf + 8, 16000, 4, false);
        }
        // Each picture's start-of-frame segment: height, then width.
        const std::string sof("\xFF\xC0\x00\x11\x08", 5);
        for (std::size_t at = bytes.find(sof); at != std::string::npos;
             at = bytes.find(sof, at + 1)) {
            put(bytes, at + 5, 16000, 2, true);
            put(bytes, at + 7, 16000, 2, true);
        }
        return bytes;
    };
    const fs::path folder = fs::path(::testing::TempDir()) / "velmora-large-videos";
    fs::create_directories(folder);
    for (bool headers : {true, false}) {
        SCOPED_TRACE(headers ? "declared in the headers" : "in the pictures only");
        const fs::path path = folder / (headers ? "declared.avi" : "pictures.avi");
        std::ofstream(path, std::ios::binary) << patched(headers);
        try {
            const auto source = openVideoFile(path.string());
            EXPECT_FALSE(headers) << "opened";
            source->frame(0);
            ADD_FAILURE() << "decoded";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), err::kBadFileFormat);
            if (headers) {
                EXPECT_EQ(errorMessageFor(e)->text,
                          "Images trop grandes : 16000 × 16000 pixels (au plus 7680 × 4320)");
            }
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        EXPECT_LT(usage.ru_maxrss, 300 * 1024) << "kilobytes at the peak";
    }
}

// A video cut short has lost frames: those it still holds are numbered in the order they are
// shown, the same whichever way they are reached, or it is a file the decoder cannot read.
TEST(FrameSource, ATruncatedVideoGivesTheFramesItHoldsOrAnError) {
    SKIP_WITHOUT_FFMPEG();
    const fs::path folder = fs::path(::testing::TempDir()) / "velmora-cut-videos";
    fs::create_directories(folder);
    for (const TestVideo& video : {test::mpeg1(25), test::h264Mp4(25), test::mjpegAvi(25)}) {
        SCOPED_TRACE(video.name);
        std::ifstream in(test::cachedTestVideo(video), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const fs::path cut = folder / video.name;
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() * 6 / 10);
        try {
            const auto source = openVideoFile(cut.string());
            EXPECT_LE(source->frameCount(), video.frames);
            std::vector<int> forward;
            for (long k = 0; k < source->frameCount(); ++k) {
                forward.push_back(numberOf(source->frame(k)));
                EXPECT_GE(forward.back(), k);
                if (k > 0) {
                    EXPECT_GT(forward.back(), forward[static_cast<std::size_t>(k - 1)]);
                }
            }
            for (long k = source->frameCount() - 1; k >= 0; k -= 3) {
                EXPECT_EQ(numberOf(source->frame(k)), forward[static_cast<std::size_t>(k)]);
            }
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), err::kBadFileFormat);
        }
    }
}

// Files whose packets promise frames the decoder cannot give: the count is that of the frames that
// can be shown, every one of them is reached, and the missing end is announced.
TEST(FrameSource, ADamagedEndIsAnnouncedAndNeverCounted) {
    SKIP_WITHOUT_FFMPEG();
    const auto bytesOf = [](const TestVideo& video) {
        std::ifstream in(test::cachedTestVideo(video), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const auto putBig = [](std::string& bytes, std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes[at + static_cast<std::size_t>(i)] =
                static_cast<char>((value >> (8 * (size - 1 - i))) & 0xFF);
        }
    };
    // The last pictures of an MJPEG AVI declare images larger than any accepted.
    std::string oversized = bytesOf(test::mjpegAvi(25));
    const std::string sof("\xFF\xC0\x00\x11\x08", 5);
    std::vector<std::size_t> pictures;
    for (std::size_t at = oversized.find(sof); at != std::string::npos;
         at = oversized.find(sof, at + 1)) {
        pictures.push_back(at);
    }
    ASSERT_GT(pictures.size(), 5u);
    for (std::size_t i = pictures.size() - 5; i < pictures.size(); ++i) {
        putBig(oversized, pictures[i] + 5, 16000, 2);
        putBig(oversized, pictures[i] + 7, 16000, 2);
    }
    // An MP4 whose samples all last 0 ticks, and one whose time scale is 0.
    const std::string mp4 = bytesOf(test::h264Mp4(25));
    std::string zeroDelta = mp4;
    putBig(zeroDelta, zeroDelta.find("stts") + 16, 0, 4);
    std::string zeroScale = mp4;
    const std::size_t mdhd = zeroScale.find("mdhd");
    ASSERT_EQ(zeroScale[mdhd + 4], 0) << "a version 0 media header";
    putBig(zeroScale, mdhd + 16, 0, 4);

    const fs::path folder = fs::path(::testing::TempDir()) / "velmora-damaged-ends";
    fs::create_directories(folder);
    const struct {
        const char* name;
        const std::string& bytes;
    } cases[] = {{"oversized-end.avi", oversized},
                 {"zero-delta.mp4", zeroDelta},
                 {"zero-scale.mp4", zeroScale}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        try {
            const auto source = openVideoFile(path.string());
            const long count = source->frameCount();
            ASSERT_GE(count, 1);
            EXPECT_LT(count, 41);
            EXPECT_NE(source->notice().find("endommagée"), std::string::npos) << source->notice();
            // The last frame first, as `--frame` asks for it straight after opening.
            EXPECT_GE(numberOf(source->frame(count - 1)), 0);
            for (long k = 0; k < count; ++k) EXPECT_GE(numberOf(source->frame(k)), 0) << k;
        } catch (const VbError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_EQ(openVideoFile(test::cachedTestVideo(test::mjpegAvi(25)))->notice(), "");
}

// Where decoding the last group of pictures would cost more than the rest of the opening (large
// images, one key frame for the whole video), whole packets are trusted: only the first frame is
// decoded, and the last is still there when asked for. A copy cut short, whose last packet comes
// incomplete, still has its end decoded and announced.
TEST(FrameSource, ALongLastGroupIsDecodedOnlyWhenItsPacketsAreInDoubt) {
    SKIP_WITHOUT_FFMPEG();
    TestVideo video{"long-group-640.mp4",
                    {"-c:v", "libx264", "-preset", "ultrafast", "-g", "100", "-pix_fmt", "yuv420p",
                     "-movflags", "+faststart"},
                    25};
    video.frames = 60;
    video.width = 640;
    video.height = 480;
    const std::string path = test::cachedTestVideo(video);
    {
        const auto source = openVideoFile(path);
        ASSERT_EQ(source->frameCount(), video.frames);
        EXPECT_EQ(source->framesDecoded(), 1);
        EXPECT_EQ(source->notice(), "");
        EXPECT_EQ(numberOf(source->frame(video.frames - 1)), video.frames - 1);
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const fs::path cut = fs::path(::testing::TempDir()) / "velmora-long-group-cut.mp4";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() * 7 / 10);
    const auto source = openVideoFile(cut.string());
    const long count = source->frameCount();
    ASSERT_GE(count, 1);
    EXPECT_LT(count, video.frames);
    EXPECT_GT(source->framesDecoded(), 1);
    EXPECT_NE(source->notice().find("endommagée"), std::string::npos) << source->notice();
    EXPECT_EQ(numberOf(source->frame(count - 1)), count - 1);
}

}  // namespace
}  // namespace velmora
