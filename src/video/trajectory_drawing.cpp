/*
 * Draws on the trajectory window's surface: the orientation signs, mark crosses, the scale segment
 * with its label, small crosses and dotted lines, and the marks of one image in their colours.
 * Coordinates are in twips. The x of crosses and segments is multiplied by the window's x-factor
 * f, while y is drawn as given, so the drawing narrows only horizontally. drawImageMarks reads the
 * shared MeasureTable in metres and divides by the main window's lengthScale.
 */
#include "video/trajectory_drawing.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {

// The two signs, as strokes from (100, 100) for y downward and from (100, 400) for y upward.
struct Stroke {
    double x1, y1, x2, y2;
};
// The vertical strokes of the two signs are the same line drawn in opposite directions.
constexpr Stroke kDownSign[] = {{100, 100, 400, 100}, {400, 100, 350, 70}, {400, 100, 350, 130},
                                {100, 100, 100, 400}, {100, 400, 70, 350}, {100, 400, 130, 350}};
constexpr Stroke kUpSign[] = {{100, 400, 400, 400}, {400, 400, 350, 370}, {400, 400, 350, 430},
                              {100, 400, 100, 100}, {100, 100, 70, 150},  {100, 100, 130, 150}};

template <std::size_t N>
void drawStrokes(Surface& surface, const Stroke (&strokes)[N], Colour colour) {
    for (const Stroke& s : strokes) surface.line(s.x1, s.y1, s.x2, s.y2, colour);
}

bool hasMark(double x, double y) { return x != 0 || y != 0; }

}  // namespace

void drawMarkCross(Surface& surface, double f, double x, double y, Colour colour) {
    // Only the centre's x is scaled by f, so a cross keeps its size whatever the factor.
    surface.line(f * x - kMarkCrossHalf, y, f * x + kMarkCrossHalf, y, colour);
    surface.line(f * x, y - kMarkCrossHalf, f * x, y + kMarkCrossHalf, colour);
}

void drawOrientationSign(Surface& surface, bool yDownward) {
    if (yDownward) {
        // The other sign is wiped in the background colour before the chosen one is drawn; the
        // reverse order would wipe the vertical stroke that both signs share.
        drawStrokes(surface, kUpSign, surface.backColour());
        drawStrokes(surface, kDownSign, kCurrentMarkColour);
    } else {
        drawStrokes(surface, kDownSign, surface.backColour());
        drawStrokes(surface, kUpSign, kCurrentMarkColour);
    }
}

void drawScaleSegment(Surface& surface, double f, const ScaleSegment& segment, Colour colour) {
    // This overload labels the segment with its distance in metres.
    drawScaleSegment(surface, f, segment, colour, segment.distanceText + " m");
}

void drawScaleSegment(Surface& surface, double f, const ScaleSegment& segment, Colour colour,
                      const std::string& label) {
    drawMarkCross(surface, f, segment.x0, segment.y0, colour);
    drawMarkCross(surface, f, segment.x1, segment.y1, colour);
    surface.line(f * segment.x0, segment.y0, f * segment.x1, segment.y1, colour);
    // The label starts at the segment's midpoint, its x scaled like the ends.
    surface.setCurrentPosition(f * (segment.x0 + segment.x1) / 2, (segment.y0 + segment.y1) / 2);
    surface.setForeColour(colour);
    surface.text(label);
}

void drawCross(Surface& surface, double x, double y, double half, Colour colour) {
    surface.line(x - half, y, x + half, y, colour);
    surface.line(x, y - half, x, y + half, colour);
}

void drawTinyCross(Surface& surface, double x, double y, Colour colour) {
    surface.line(x - 0.2, y, x + 0.2, y, colour);
    surface.line(x, y - 0.5, x, y + 0.5, colour);
}

void drawDottedLine(Surface& surface, double xA, double yA, double xB, double yB, Colour colour) {
    constexpr double kDots = 20;
    if (!std::isfinite(xA) || !std::isfinite(yA) || !std::isfinite(xB) || !std::isfinite(yB)) {
        return;
    }
    // Stepping along x needs at least two units per dot, with halves rounding to even: a run of 50
    // gives 2.5, then 2.
    double step = std::nearbyint((xB - xA) / kDots);
    if (std::abs(step) >= 2) {
        const double slope = (yB - yA) / (xB - xA);
        // The dots are counted rather than accumulated: xA 0 and xB 210 give a step of 10 (10.5
        // rounds to even), n 21, and 22 dots from 0 to 210.
        const long n = std::lround(std::floor((xB - xA) / step));
        for (long i = 0; i <= n; ++i) {
            const double x = xA + static_cast<double>(i) * step;
            surface.point(x, yA + (x - xA) * slope, colour);
        }
        return;
    }
    step = std::nearbyint((yB - yA) / kDots);
    // A run too short in both directions draws nothing.
    if (step == 0) return;
    const double slope = (xB - xA) / (yB - yA);
    const long n = std::lround(std::floor((yB - yA) / step));
    for (long i = 0; i <= n; ++i) {
        const double y = yA + static_cast<double>(i) * step;
        surface.point(xA + (y - yA) * slope, y, colour);
    }
}

Colour markColour(VideoContext& ctx, bool second) {
    const IniSettings& ini = ctx.state.ini;
    // In two-point mode the first mark takes the velocity colour; a second mark, and every
    // single-point mark, takes the trajectory colour.
    if (ctx.vs().twoPoints && !second) return ini.velocityColour;
    return ini.trajectoryColour;
}

namespace {

// The marks in use of image i that it has, each in `colour` or else in its normal colour.
void drawMarks(VideoContext& ctx, long i, std::optional<Colour> colour) {
    // Images outside the table's rows have no marks to draw.
    if (i < 0 || i >= MeasureTable::kRows) return;
    const auto k = static_cast<std::size_t>(i);
    const double s = ctx.state.frame.lengthScale;
    const double f = ctx.vs().xFactor;
    Surface& surface = *ctx.video.trajectory;
    const MeasureTable& m = ctx.marks;
    if (hasMark(m.x1[k], m.y1[k])) {
        drawMarkCross(surface, f, m.x1[k] / s, m.y1[k] / s,
                      colour.value_or(markColour(ctx, false)));
    }
    if (ctx.vs().twoPoints && hasMark(m.x2[k], m.y2[k])) {
        drawMarkCross(surface, f, m.x2[k] / s, m.y2[k] / s, colour.value_or(markColour(ctx, true)));
    }
}

}  // namespace

void drawImageMarks(VideoContext& ctx, long i) { drawMarks(ctx, i, std::nullopt); }

void drawImageMarks(VideoContext& ctx, long i, Colour colour) { drawMarks(ctx, i, colour); }

}  // namespace velmora
