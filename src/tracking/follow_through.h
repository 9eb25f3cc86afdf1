#pragma once

#include <functional>
#include <optional>

#include "tracking/mark_follower.h"

namespace velmora::tracking {

// One image of a following: its number, its time (s), where the mark is and how well it matched.
struct FollowedImage {
    long image = 0;
    double time = 0;
    PixelPoint position;
    double score = 0;
};

// How a following ended: at the last image asked for, or lost at `lostImage` (its best score
// `lostScore` too weak, or the mark out of the picture), or refused at once because the template
// box around the start does not fit in the first image.
struct FollowOutcome {
    enum class End { Done, Lost, BadStart } end = End::Done;
    long lostImage = -1;
    double lostScore = 0;
};

// Where the images come from: a view of the picture of image k (valid until the next call), and
// its time in seconds.
struct ImageSeries {
    std::function<ImageView(long image)> picture;
    std::function<double(long image)> time;
};

// Follows the mark centred at `start` in image `from` through image `to` (included), calling
// `found` for every image, the first one included (where the mark is the start itself, score 1),
// as soon as it is known. `stop`, when given, is asked before each image: true ends the following
// there, as done.
FollowOutcome followThrough(const ImageSeries& images, long from, long to, PixelPoint start,
                            const FollowSettings& settings,
                            const std::function<void(const FollowedImage&)>& found,
                            const std::function<bool()>& stop = {});

}  // namespace velmora::tracking
