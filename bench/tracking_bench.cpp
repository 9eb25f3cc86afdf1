// The mark follower beside the decoder on the same video: each image is decoded, then the mark
// followed in it, and the processor time of each side is added up (the whole process's, since
// the decoder works on threads of its own). Prints the two totals and their ratio; exits 2 when
// the mark is lost, since a ratio of a following that stopped would say nothing.
//
//   tracking_bench VIDEO X Y [IMAGES]   (the mark's centre at X, Y in image 0; IMAGES default 600)

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "tracking/mark_follower.h"
#include "video/frame_source.h"

namespace {

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "tracking_bench VIDEO X Y [IMAGES]\n");
        return 64;
    }
    using namespace velmora;
    try {
        auto source = openVideoFile(argv[1]);
        const long images = std::min(source->frameCount(), argc > 4 ? std::atol(argv[4]) : 600L);
        tracking::MarkFollower follower;
        double decoding = 0;
        double following = 0;
        for (long k = 0; k < images; ++k) {
            const double t0 = processSeconds();
            const VideoImage& image = source->frame(k);
            const double t1 = processSeconds();
            const tracking::ImageView grey =
                tracking::viewOf(image.width, image.height, image.pixels.data());
            bool found = true;
            if (k == 0) {
                found = follower.seed(grey, {std::atof(argv[2]), std::atof(argv[3])});
            } else {
                found = follower.next(grey).has_value();
            }
            const double t2 = processSeconds();
            decoding += t1 - t0;
            following += t2 - t1;
            if (!found) {
                std::fprintf(stderr, "tracking_bench: mark lost at image %ld (score %.3f)\n", k,
                             follower.lastScore());
                return 2;
            }
        }
        std::printf("images %ld\ndecoding_cpu_s %.3f\nfollowing_cpu_s %.3f\ntracking_ratio %.3f\n",
                    images, decoding, following, decoding > 0 ? following / decoding : 0.0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tracking_bench: %s\n", error.what());
        return 2;
    }
    return 0;
}
