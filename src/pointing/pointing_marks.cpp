/*
 * Holds the geometry shared by pointing windows: moving rows of a MeasureTable onto the line
 * through image 0, and drawing crosses, dotted segments and the y-orientation sign. The drawing
 * helpers only pass computed coordinates to Surface::line and Surface::point. dottedPoints is kept
 * apart from drawDottedLine, so the dot positions can be computed without a surface.
 */
#include "pointing/pointing_marks.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

struct Stroke {
    double x1, y1, x2, y2;
};
// Six strokes per sign: an axis and its two arrow-head strokes, twice. kUpSign is kDownSign
// mirrored about y = 250, so 70 becomes 430 and 130 becomes 370.
constexpr Stroke kDownSign[] = {{100, 100, 400, 100}, {400, 100, 350, 70}, {400, 100, 350, 130},
                                {100, 100, 100, 400}, {100, 400, 70, 350}, {100, 400, 130, 350}};
constexpr Stroke kUpSign[] = {{100, 400, 400, 400}, {400, 400, 350, 370}, {400, 400, 350, 430},
                              {100, 400, 100, 100}, {100, 100, 70, 150},  {100, 100, 130, 150}};

// Spacing of the dots: the segment's extent divided by this, rounded.
constexpr double kDots = 20;

}  // namespace

void alignMarks(MeasureTable& m, long last, bool twoPoints, bool horizontal) {
    // Row 0 is the reference and is never changed. `last` is clamped to kRows - 1, so a larger
    // count cannot index past the table, and a `last` of 0 or less changes nothing.
    for (long i = 1; i <= std::min<long>(last, MeasureTable::kRows - 1); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (horizontal) {
            m.y1[k] = m.y1[0];
            if (twoPoints) m.y2[k] = m.y2[0];
        } else {
            m.x1[k] = m.x1[0];
            if (twoPoints) m.x2[k] = m.x2[0];
        }
    }
}

void drawCross(Surface& surface, double x, double y, double half, Colour colour) {
    surface.line(x - half, y, x + half, y, colour);
    surface.line(x, y - half, x, y + half, colour);
}

void drawTinyCross(Surface& surface, double x, double y, Colour colour) {
    surface.line(x - 0.2, y, x + 0.2, y, colour);
    surface.line(x, y - 0.5, x, y + 0.5, colour);
}

std::vector<std::pair<double, double>> dottedPoints(double xA, double yA, double xB, double yB) {
    std::vector<std::pair<double, double>> dots;
    // Non-finite ends give no dots, because the slope and the dot count would be meaningless.
    if (!std::isfinite(xA) || !std::isfinite(yA) || !std::isfinite(xB) || !std::isfinite(yB)) {
        return dots;
    }
    // The dots are counted from A rather than added up, so that rounding never adds or drops one.
    double step = std::nearbyint((xB - xA) / kDots);
    // Steps by x when the x extent is at least about 30 units. For example, A = (0, 0) and B =
    // (200, 50) give a step of 10, a slope of 0.25 and n = 20: 21 dots from x = 0 to 200, the last
    // one exactly B.
    if (std::abs(step) >= 2) {
        const double slope = (yB - yA) / (xB - xA);
        // When B lies left of A, both the extent and the step are negative, so n stays positive
        // and the dots still run from A to B.
        const long n = std::lround(std::floor((xB - xA) / step));
        for (long i = 0; i <= n; ++i) {
            const double x = xA + static_cast<double>(i) * step;
            dots.emplace_back(x, yA + (x - xA) * slope);
        }
        return dots;
    }
    step = std::nearbyint((yB - yA) / kDots);
    // A y extent of about 10 units or less rounds to a step of 0. That means no dots, and it also
    // rules out dividing by zero on the next line.
    if (step == 0) return dots;
    const double slope = (xB - xA) / (yB - yA);
    const long n = std::lround(std::floor((yB - yA) / step));
    for (long i = 0; i <= n; ++i) {
        const double y = yA + static_cast<double>(i) * step;
        dots.emplace_back(xA + (y - yA) * slope, y);
    }
    return dots;
}

void drawDottedLine(Surface& surface, double xA, double yA, double xB, double yB, Colour colour) {
    for (const auto& [x, y] : dottedPoints(xA, yA, xB, yB)) surface.point(x, y, colour);
}

void drawOrientationStrokes(Surface& surface, bool yDownward, Colour colour) {
    // Chooses the stroke table by orientation, then draws every stroke of it.
    for (const Stroke& s : yDownward ? kDownSign : kUpSign) {
        surface.line(s.x1, s.y1, s.x2, s.y2, colour);
    }
}

}  // namespace velmora
