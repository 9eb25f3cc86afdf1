/*
 * Draws the image window's picture overlay: the orientation sign, the scale segment with its
 * length, a cross for each mark of the shared MeasureTable and a "G" at the origin mark.
 * redrawPicture rebuilds the whole overlay after picture.clear(). It turns marks stored in metres
 * back into twips by dividing them by the main window's lengthScale. The helpers above it each
 * draw one element. dottedPoints computes the dots of a dotted line without any surface, and
 * drawDotted plots them.
 */
#include "video/image_drawing.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

struct Stroke {
    double x1, y1, x2, y2;
};
// The two signs as line strokes in twips; drawImageSign picks one by the y orientation.
constexpr Stroke kDownSign[] = {{100, 100, 400, 100}, {400, 100, 350, 70}, {400, 100, 350, 130},
                                {100, 100, 100, 400}, {100, 400, 70, 350}, {100, 400, 130, 350}};
constexpr Stroke kUpSign[] = {{100, 400, 400, 400}, {400, 400, 350, 370}, {400, 400, 350, 430},
                              {100, 400, 100, 100}, {100, 100, 70, 150},  {100, 100, 130, 150}};

// Rounding as the program does everywhere: a half goes to the even integer.
double roundEven(double v) { return std::nearbyint(v); }

// Unset rows of the table hold zeros, so a mark at exactly (0, 0) is taken as absent.
bool hasMark(double x, double y) { return x != 0 || y != 0; }

}  // namespace

void drawImageCross(Surface& surface, double x, double y, double half, Colour colour) {
    surface.line(x - half, y, x + half, y, colour);
    surface.line(x, y - half, x, y + half, colour);
}

std::vector<std::pair<double, double>> dottedPoints(double xA, double yA, double xB, double yB) {
    std::vector<std::pair<double, double>> dots;
    // About 20 dots per segment. Stepping along x needs at least two units per dot, and halves
    // round to even: a run of 30 gives 1.5, then 2, and steps along x, while a run of 10 gives
    // 0.5, then 0, and falls through to y.
    const double kx = roundEven((xB - xA) / 20);
    if (std::abs(kx) >= 2) {
        // The loop's direction follows the sign of kx, and the end is included when a step lands
        // on it: xA 0 and xB 200 give kx 10 and 21 dots.
        for (double x = xA; kx > 0 ? x <= xB : x >= xB; x += kx) {
            dots.emplace_back(x, yA + (x - xA) * (yB - yA) / (xB - xA));
        }
        return dots;
    }
    const double ky = roundEven((yB - yA) / 20);
    // Both runs are too short, which includes a segment of zero length, so no dots are returned.
    if (ky == 0) return dots;
    for (double y = yA; ky > 0 ? y <= yB : y >= yB; y += ky) {
        dots.emplace_back(xA + (y - yA) * (xB - xA) / (yB - yA), y);
    }
    return dots;
}

void drawDotted(Surface& surface, double xA, double yA, double xB, double yB, Colour colour) {
    for (const auto& [x, y] : dottedPoints(xA, yA, xB, yB)) surface.point(x, y, colour);
}

void drawImageSign(Surface& surface, bool yDownward) {
    for (const Stroke& s : yDownward ? kDownSign : kUpSign) {
        surface.line(s.x1, s.y1, s.x2, s.y2, kImageSignColour);
    }
}

void drawMeasuredSegment(Surface& surface, double x0, double y0, double x1, double y1,
                         const std::string& text, Colour colour) {
    drawImageCross(surface, x0, y0, kSegmentEndHalf, colour);
    drawImageCross(surface, x1, y1, kSegmentEndHalf, colour);
    surface.line(x0, y0, x1, y1, colour);
    // The distance label starts at the segment's midpoint.
    surface.setCurrentPosition((x0 + x1) / 2, (y0 + y1) / 2);
    surface.setForeColour(colour);
    surface.text(text + " m");
}

void drawOriginLetter(ImageContext& ctx, double x, double y) {
    Surface& picture = *ctx.module.picture;
    // Centres the letter on x by half its width and sets it off from the origin cross by the
    // cross's half size.
    picture.setCurrentPosition(x - picture.textWidth("G") / 2, y + kImageMarkHalf);
    picture.setForeColour(ctx.textColour);
    picture.text("G");
}

void redrawPicture(ImageContext& ctx) {
    Surface& picture = *ctx.module.picture;
    const ImageState& is = ctx.is();
    const MeasureTable& m = ctx.marks;
    const double s = ctx.state.frame.lengthScale;
    const Colour field = ctx.state.ini.fieldColour;
    const Colour velocity = ctx.state.ini.velocityColour;
    picture.clear();
    drawImageSign(picture, is.yDownward);
    if (is.scale.isSet()) {
        drawMeasuredSegment(picture, is.scale.x0, is.scale.y0, is.scale.x1, is.scale.y1,
                            is.scale.distanceText, ctx.pointerColour);
    }
    // Without a length scale the marks can't be converted, so only the sign and the segment are
    // drawn.
    if (s == 0) return;
    // Images 0 to count carry marks, capped at the table's last row: a count of 3 draws rows 0 to
    // 3.
    const long last = std::min<long>(is.count, MeasureTable::kRows - 1);
    for (long i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The current image's crosses take the field and velocity colours, and every other image's
        // crosses take the text colour.
        const bool current = i == is.image;
        if (hasMark(m.x1[k], m.y1[k])) {
            drawImageCross(picture, m.x1[k] / s, m.y1[k] / s, kImageMarkHalf,
                           current ? field : ctx.textColour);
        }
        if (is.twoPoints && hasMark(m.x2[k], m.y2[k])) {
            drawImageCross(picture, m.x2[k] / s, m.y2[k] / s, kImageMarkHalf,
                           current ? velocity : ctx.textColour);
        }
    }
    // The letter labels image 0's first mark, the point every measure is taken from.
    if (hasMark(m.x1[0], m.y1[0])) drawOriginLetter(ctx, m.x1[0] / s, m.y1[0] / s);
}

}  // namespace velmora
