/*
 * Drives one MarkFollower over a numbered run of images. It seeds the follower on the first image,
 * then asks it about each later image in order. Each position is handed to the callback as soon as
 * it is found, and the run stops at the first loss or when asked to stop.
 */
#include "tracking/follow_through.h"

namespace velmora::tracking {

FollowOutcome followThrough(const ImageSeries& images, long from, long to, PixelPoint start,
                            const FollowSettings& settings,
                            const std::function<void(const FollowedImage&)>& found,
                            const std::function<bool()>& stop) {
    MarkFollower follower(settings);
    FollowOutcome outcome;
    if (!follower.seed(images.picture(from), start)) {
        outcome.end = FollowOutcome::End::BadStart;
        outcome.lostImage = from;
        return outcome;
    }
    found(FollowedImage{from, images.time(from), start, 1.0});
    for (long k = from + 1; k <= to; ++k) {
        // The stop check comes before the image is read, so a stop leaves the outcome at its
        // default, Done.
        if (stop && stop()) break;
        const std::optional<FollowStep> step = follower.next(images.picture(k));
        if (!step) {
            outcome.end = FollowOutcome::End::Lost;
            outcome.lostImage = k;
            outcome.lostScore = follower.lastScore();
            return outcome;
        }
        found(FollowedImage{k, images.time(k), step->position, step->score});
    }
    return outcome;
}

}  // namespace velmora::tracking
