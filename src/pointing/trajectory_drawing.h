#pragma once

#include <string>

#include "pointing/pointing_marks.h"
#include "pointing/video_module.h"

namespace velmora {

// What the video window draws in the trajectory window, in that window's units (twips, x
// multiplied by the x-factor f), and the orientation sign it draws on its own surface too.

// Half-length of the strokes of a mark's cross.
constexpr double kMarkCrossHalf = 100;
// The mark just placed, or the image just reached by the arrows: light red.
constexpr Colour kCurrentMarkColour = paletteColour(12);

// Two strokes of half-length 100 centred on (f·x, y), x and y in twips.
void drawMarkCross(Surface& surface, double f, double x, double y, Colour colour);

// `traceaxes` on one surface: the sign of the other orientation erased in the background colour,
// the current one drawn in light red.
void drawOrientationSign(Surface& surface, bool yDownward);

// The scale segment: crosses of half-width 100 at both ends, the segment, and at its middle the
// distance as typed followed by " m" (or `label`), in `colour`, x multiplied by f.
void drawScaleSegment(Surface& surface, double f, const ScaleSegment& segment, Colour colour);
void drawScaleSegment(Surface& surface, double f, const ScaleSegment& segment, Colour colour,
                      const std::string& label);

// The normal colour of image marks: one-point marks and second marks in the trajectory colour,
// the first marks of 2-point mode in the velocity colour.
Colour markColour(VideoContext& ctx, bool second);

// The marks in use of image i (those it has) in their normal colours, or all in `colour`.
void drawImageMarks(VideoContext& ctx, long i);
void drawImageMarks(VideoContext& ctx, long i, Colour colour);

}  // namespace velmora
