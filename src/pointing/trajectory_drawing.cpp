/*
 * Draws marks, the scale segment and the orientation sign on Surfaces, multiplying x by the
 * window's x-factor f and leaving y as given. drawImageMarks reads an image's row in the measure
 * table and divides the stored positions by the frame's length scale. It then draws each mark the
 * image has, in a forced colour or in the colour markColour picks.
 */
#include "pointing/trajectory_drawing.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {}  // namespace

void drawMarkCross(Surface& surface, double f, double x, double y, Colour colour) {
    surface.line(f * x - kMarkCrossHalf, y, f * x + kMarkCrossHalf, y, colour);
    surface.line(f * x, y - kMarkCrossHalf, f * x, y + kMarkCrossHalf, colour);
}

void drawOrientationSign(Surface& surface, bool yDownward) {
    // The erase comes first because both signs share the vertical stroke along x = 100. Drawing
    // the current sign last keeps that stroke visible.
    drawOrientationStrokes(surface, !yDownward, surface.backColour());
    drawOrientationStrokes(surface, yDownward, kCurrentMarkColour);
}

void drawScaleSegment(Surface& surface, double f, const ScaleSegment& segment, Colour colour) {
    drawScaleSegment(surface, f, segment, colour, segment.distanceText + " m");
}

void drawScaleSegment(Surface& surface, double f, const ScaleSegment& segment, Colour colour,
                      const std::string& label) {
    drawMarkCross(surface, f, segment.x0, segment.y0, colour);
    drawMarkCross(surface, f, segment.x1, segment.y1, colour);
    surface.line(f * segment.x0, segment.y0, f * segment.x1, segment.y1, colour);
    // The label starts at the segment's midpoint, with x scaled by f like the ends.
    surface.setCurrentPosition(f * (segment.x0 + segment.x1) / 2, (segment.y0 + segment.y1) / 2);
    surface.setForeColour(colour);
    surface.text(label);
}

Colour markColour(VideoContext& ctx, bool second) {
    const IniSettings& ini = ctx.state.ini;
    // Only in two-point mode does a first mark take the velocity colour; every other mark takes
    // the trajectory colour.
    if (ctx.vs().twoPoints && !second) return ini.velocityColour;
    return ini.trajectoryColour;
}

namespace {

// The marks in use of image i that it has, each in `colour` or else in its normal colour.
void drawMarks(VideoContext& ctx, long i, std::optional<Colour> colour) {
    // An image index outside the table draws nothing.
    if (i < 0 || i >= MeasureTable::kRows) return;
    const auto k = static_cast<std::size_t>(i);
    // Stored positions are divided by this scale before drawing, to bring them back to the
    // window's units.
    const double s = ctx.state.frame.lengthScale;
    const double f = ctx.vs().xFactor;
    Surface& surface = *ctx.video.trajectory;
    const MeasureTable& m = ctx.marks;
    if (hasMark(m, i, false)) {
        drawMarkCross(surface, f, m.x1[k] / s, m.y1[k] / s,
                      colour.value_or(markColour(ctx, false)));
    }
    // A second mark is drawn only in two-point mode, even when the row holds one.
    if (ctx.vs().twoPoints && hasMark(m, i, true)) {
        drawMarkCross(surface, f, m.x2[k] / s, m.y2[k] / s, colour.value_or(markColour(ctx, true)));
    }
}

}  // namespace

void drawImageMarks(VideoContext& ctx, long i) { drawMarks(ctx, i, std::nullopt); }

void drawImageMarks(VideoContext& ctx, long i, Colour colour) { drawMarks(ctx, i, colour); }

}  // namespace velmora
