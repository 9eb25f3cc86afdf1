#pragma once

#include <optional>

#include "tracking/correlation.h"
#include "tracking/grey_image.h"

namespace velmora::tracking {

// A position in source pixels, x to the right and y downward as in the picture; decimals for the
// fraction of a pixel. A pixel's centre is at its whole coordinates.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// Where the best score of `map` lies to a fraction of a cell: the whole cell of the highest score,
// moved by the peak of the quadratic surface fitted (least squares) to the 3 × 3 scores around it,
// so that a mark between two pixels is found between them. At the map's edge, or where the
// surface has no peak, the fit is made along each direction alone, and the cell itself is kept
// where even that fails. The offset never exceeds one cell.
struct MapPeak {
    double x = 0;
    double y = 0;
    float score = 0;
};
std::optional<MapPeak> subpixelPeak(const ScoreMap& map);

// What the user may set of the follower.
struct FollowSettings {
    // Width and height of the template box, in source pixels: a ball of a school video is a few
    // tens of pixels wide, and the box should hold it with a little of what surrounds it.
    int box = 31;
    // Below this score the match is too weak to trust: following stops and asks for a click.
    double minScore = 0.6;
    // How much of each new match is blended into the template (0: the first one is kept), for a
    // mark that slowly turns or changes in the light.
    double blendRate = 0;
    // The search window reaches this far around the predicted position, in source pixels, at
    // least: the mark's speed in pixels per image is added to it.
    int searchMargin = 24;
};

// One image's result: where the mark is and how well it matched.
struct FollowStep {
    PixelPoint position;
    double score = 0;
};

// Follows one mark from image to image by normalised cross-correlation of a template: the mark
// is looked for in a window around where its last velocity takes it, the best match refined to a
// fraction of a pixel. The caller hands the images in order.
class MarkFollower {
public:
    explicit MarkFollower(FollowSettings settings = {}) : m_settings(settings) {}

    // Starts (or starts again, after a correction) on the mark centred at `at` in `image`: its
    // box becomes the template. False when the box does not fit inside the image.
    bool seed(const ImageView& image, PixelPoint at);
    bool seed(const GreyImage& image, PixelPoint at) { return seed(viewOf(image), at); }
    // The mark in the next image, or nothing when it is lost: its best score is below the
    // threshold, or the window it would be looked for in leaves the image. The follower stays
    // where it was, so that a click can seed it again.
    std::optional<FollowStep> next(const ImageView& image);
    std::optional<FollowStep> next(const GreyImage& image) { return next(viewOf(image)); }

    bool seeded() const { return !m_template.empty(); }
    const FollowSettings& settings() const { return m_settings; }
    // The last score found, even when too weak to keep.
    double lastScore() const { return m_lastScore; }

private:
    FollowSettings m_settings;
    GreyImage m_template;
    // The mark's centre from the template's top left.
    PixelPoint m_offset;
    PixelPoint m_last;
    PixelPoint m_velocity;
    double m_lastScore = 0;
};

}  // namespace velmora::tracking
