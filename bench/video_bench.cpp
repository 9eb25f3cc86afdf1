// Speed of the video module's frame source on 640×480 MPEG-1 and H.264 files: the next image (the
// window stepping through the video) and a random image (a typed image number, a click on the
// position bar), beside the `ffmpeg` command extracting the same frames. Prints the ratios at the
// end: the next image must take under a third of the frame duration, a random image less than
// the command-line tool. On a 1080p H.264 file with long groups of pictures, "Précédent" right
// after "Suivant" through the pointing windows' source (the last images kept) beside the frame
// source alone, which must seek back and decode the group again: the ratio must be at least 5.
//
//   video_bench [--benchmark_repetitions=N]
//
// The videos are made with the ffmpeg command in a temporary folder when the benchmark starts.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "video/cached_frames.h"
#include "video/frame_source.h"

namespace {

namespace fs = std::filesystem;
using velmora::FrameSource;

constexpr int kRate = 25;
constexpr int kSeconds = 12;
constexpr int kFrames = kRate * kSeconds;
constexpr int kRandomFrames = 40;

struct Clip {
    const char* name;
    const char* extension;
    const char* options;
    std::string path;
};

Clip kClips[] = {
    {"mpeg1", "mpg", "-c:v mpeg1video -q:v 3 -bf 2 -g 12 -f mpeg", {}},
    // A phone's long groups of pictures: a key frame every two seconds.
    {"h264", "mp4", "-c:v libx264 -preset veryfast -crf 23 -g 50 -pix_fmt yuv420p", {}},
};

// The same frames for every contender, none asked twice in a row.
std::vector<long> randomFrames() {
    std::mt19937 random(2024);
    std::uniform_int_distribution<long> any(0, kFrames - 1);
    std::vector<long> frames;
    while (frames.size() < kRandomFrames) {
        const long k = any(random);
        if (frames.empty() || frames.back() != k) frames.push_back(k);
    }
    return frames;
}

const std::vector<long> kRandom = randomFrames();

// A phone's 1080p video with a key frame every ten seconds, the worst case of stepping back.
Clip kLongGop{"h264-1080p",
              "mp4",
              "-c:v libx264 -preset ultrafast -crf 28 -g 250 -keyint_min 250 -sc_threshold 0 "
              "-pix_fmt yuv420p",
              {}};
constexpr int kLongGopFrames = 250;
constexpr int kBackSteps = 8;

bool makeClips(const fs::path& folder) {
    fs::create_directories(folder);
    for (Clip& clip : kClips) {
        clip.path = (folder / (std::string(clip.name) + "." + clip.extension)).string();
        const std::string command =
            "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=640x480:rate=" +
            std::to_string(kRate) + " -t " + std::to_string(kSeconds) + " " + clip.options + " '" +
            clip.path + "'";
        if (std::system(command.c_str()) != 0) return false;
    }
    kLongGop.path = (folder / "h264-1080p.mp4").string();
    const std::string command =
        "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=1920x1080:rate=" +
        std::to_string(kRate) + " -frames:v " + std::to_string(kLongGopFrames) + " " +
        kLongGop.options + " '" + kLongGop.path + "'";
    return std::system(command.c_str()) == 0;
}

// Extracts frame k with the command-line tool, decoded to raw pixels and thrown away, as a
// script would get one image out of a video.
void commandFrame(const Clip& clip, long k) {
    char time[32];
    std::snprintf(time, sizeof time, "%.6f", static_cast<double>(k) / kRate);
    const std::string command = "ffmpeg -nostdin -v error -ss " + std::string(time) + " -i '" +
                                clip.path + "' -frames:v 1 -f rawvideo -pix_fmt bgra -y /dev/null";
    if (std::system(command.c_str()) != 0) std::abort();
}

void BM_OursNext(benchmark::State& state, const Clip* clip) {
    const auto source = velmora::openVideoFile(clip->path);
    long k = 0;
    source->frame(0);
    for (auto _ : state) {
        if (++k >= source->frameCount()) {
            state.PauseTiming();
            k = 0;
            source->frame(0);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(source->frame(k).pixels.data());
    }
}

void BM_OursRandom(benchmark::State& state, const Clip* clip) {
    const auto source = velmora::openVideoFile(clip->path);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(source->frame(kRandom[i++ % kRandom.size()]).pixels.data());
    }
}

void BM_CommandNext(benchmark::State& state, const Clip* clip) {
    long k = 0;
    for (auto _ : state) commandFrame(*clip, ++k % kFrames);
}

void BM_CommandRandom(benchmark::State& state, const Clip* clip) {
    std::size_t i = 0;
    for (auto _ : state) commandFrame(*clip, kRandom[i++ % kRandom.size()]);
}

// "Précédent" right after "Suivant", in the middle of a group of pictures: only the step back is
// timed, through the frame source alone or with the last images kept.
void BM_Back(benchmark::State& state, bool kept) {
    std::unique_ptr<FrameSource> source = velmora::openVideoFile(kLongGop.path);
    if (kept) source = velmora::cachedFrames(std::move(source));
    long k = 100;
    source->frame(k);
    for (auto _ : state) {
        state.PauseTiming();
        source->frame(k + 1);  // "Suivant"
        state.ResumeTiming();
        benchmark::DoNotOptimize(source->frame(k).pixels.data());  // "Précédent"
        state.PauseTiming();
        k = k + 1 < kLongGopFrames - 1 ? k + 1 : 100;
        source->frame(k);
        state.ResumeTiming();
    }
}

// Keeps the time per image of every benchmark (the median with repetitions) while the console
// shows them as usual.
class LatencyReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> milliseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.function_name;
            const double ms = run.GetAdjustedRealTime() *
                              benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                              benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median || m_medianOf.count(name) == 0) milliseconds[name] = ms;
            if (median) m_medianOf.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::set<std::string> m_medianOf;
};

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder = fs::temp_directory_path() / "velmora-video-bench";
    if (!makeClips(folder)) {
        std::fprintf(stderr, "video_bench: the ffmpeg command could not make the videos\n");
        return 2;
    }
    for (const Clip& clip : kClips) {
        const std::string name = clip.name;
        benchmark::RegisterBenchmark(("ours/next/" + name).c_str(), BM_OursNext, &clip)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("ours/random/" + name).c_str(), BM_OursRandom, &clip)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("ffmpeg/next/" + name).c_str(), BM_CommandNext, &clip)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(kRandomFrames);
        benchmark::RegisterBenchmark(("ffmpeg/random/" + name).c_str(), BM_CommandRandom, &clip)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(kRandomFrames);
    }
    benchmark::RegisterBenchmark("source/back/h264-1080p", BM_Back, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(kBackSteps);
    benchmark::RegisterBenchmark("kept/back/h264-1080p", BM_Back, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(kBackSteps);
    benchmark::Initialize(&argc, argv);
    LatencyReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double frameMs = 1000.0 / kRate;
    std::printf("\nMilliseconds per image, 640x480, %d frames (frame duration %.0f ms):\n", kFrames,
                frameMs);
    std::printf("  %-8s %10s %10s %12s   %10s %10s %12s\n", "video", "next", "ffmpeg", "next/frame",
                "random", "ffmpeg", "random/ffmpeg");
    for (const Clip& clip : kClips) {
        const std::string name = clip.name;
        auto& ms = reporter.milliseconds;
        const double next = ms["ours/next/" + name];
        const double commandNext = ms["ffmpeg/next/" + name];
        const double random = ms["ours/random/" + name];
        const double commandRandom = ms["ffmpeg/random/" + name];
        std::printf("  %-8s %10.2f %10.2f %12.3f   %10.2f %10.2f %12.3f\n", clip.name, next,
                    commandNext, next / frameMs, random, commandRandom,
                    commandRandom > 0 ? random / commandRandom : 0.0);
    }
    const double sourceBack = reporter.milliseconds["source/back/h264-1080p"];
    const double keptBack = reporter.milliseconds["kept/back/h264-1080p"];
    std::printf(
        "\n\"Précédent\" after \"Suivant\", 1920x1080 H.264, a key frame every %d images:\n",
        kLongGopFrames);
    std::printf("  frame source alone %.2f ms, last images kept %.3f ms: %.0f times faster\n",
                sourceBack, keptBack, keptBack > 0 ? sourceBack / keptBack : 0.0);
    std::printf(
        "Targets: next/frame under 0.333; random/ffmpeg under 1; back at least 5 times "
        "faster.\n");
    return 0;
}
