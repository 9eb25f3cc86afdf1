// The last images a pointing window was shown are kept: stepping back to one of them does not
// reach the file again, what is kept stays within its bounds, and a frame that cannot be decoded
// leaves the image shown before intact.

#include "video/cached_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vb_error.h"
#include "support/video_fixture.h"

namespace velmora {
namespace {

// The fake video of the pointing tests, counting the frames it is asked for.
class CountingSource : public test::FakeSource {
public:
    using FakeSource::FakeSource;
    const VideoImage& frame(long k) override {
        asked.push_back(k);
        return FakeSource::frame(k);
    }
    std::string notice() const override { return damagedEnd; }
    std::vector<long> asked;
    std::string damagedEnd;
};

struct Kept {
    CachedFrames frames;
    CountingSource* source;
};

Kept keep(test::FakeVideo video) {
    auto source = std::make_unique<CountingSource>(video);
    CountingSource* raw = source.get();
    return Kept{CachedFrames(std::move(source)), raw};
}

TEST(CachedFrames, StepsBackAndForthWithoutAskingTheFileAgain) {
    auto [frames, source] = keep(test::FakeVideo{});
    for (long k : {10, 11, 10, 11, 12, 11, 9}) {
        EXPECT_EQ(frames.frame(k).pixels[0], static_cast<std::uint32_t>(k)) << "frame " << k;
    }
    EXPECT_EQ(source->asked, (std::vector<long>{10, 11, 12, 9}));
    EXPECT_EQ(frames.frameCount(), 100);
    // What the file says of itself (a damaged end) reaches the window through the kept images.
    EXPECT_EQ(frames.notice(), "");
    source->damagedEnd = "La fin de la vidéo est endommagée";
    EXPECT_EQ(frames.notice(), source->damagedEnd);
}

TEST(CachedFrames, KeepsAtMostFourImagesAndItsBytesButAlwaysTwo) {
    auto [small, smallSource] = keep(test::FakeVideo{});
    for (long k = 0; k < 10; ++k) small.frame(k);
    EXPECT_EQ(small.imagesKept(), CachedFrames::kMostImages);
    small.frame(6);  // the oldest kept
    small.frame(5);  // dropped
    EXPECT_EQ(smallSource->asked.back(), 5);

    // Images of 3000 x 3000 pixels (36 MB each): two are over the byte budget, yet the one
    // shown and the one before it are kept.
    test::FakeVideo large;
    large.width = 3000;
    large.height = 3000;
    auto [big, bigSource] = keep(large);
    for (long k = 0; k < 4; ++k) big.frame(k);
    EXPECT_EQ(big.imagesKept(), 2u);
    big.frame(2);
    EXPECT_EQ(bigSource->asked.size(), 4u);
}

TEST(CachedFrames, AFrameThatFailsLeavesTheImageShownBefore) {
    auto [frames, source] = keep(test::FakeVideo{});
    for (long k = 0; k < 4; ++k) frames.frame(k);
    const VideoImage& shown = frames.frame(3);
    EXPECT_THROW(frames.frame(500), VbError);
    EXPECT_EQ(shown.pixels[0], 3u);
    EXPECT_EQ(frames.imagesKept(), 4u);
}

}  // namespace
}  // namespace velmora
