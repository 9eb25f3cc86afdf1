#pragma once

#include <utility>
#include <vector>

#include "pointing/image_module.h"
#include "pointing/pointing_marks.h"

namespace velmora {

// What the image window draws on its picture, in twips of the picture.

// Half-length of the strokes of a mark's cross, and of the crosses at the ends of a measured
// segment (the scale and the ruler).
constexpr double kImageMarkHalf = 100;
constexpr double kSegmentEndHalf = 150;
// The orientation sign: light red.
constexpr Colour kImageSignColour = paletteColour(12);

// `traceaxes` of the image window: the sign of the orientation in light red, the other sign left
// as it is.
void drawImageSign(Surface& surface, bool yDownward);

// A measured segment: crosses of half-width 150 at both ends, the segment, and at its middle
// `text` followed by " m".
void drawMeasuredSegment(Surface& surface, double x0, double y0, double x1, double y1,
                         const std::string& text, Colour colour);

// The picture with every mark again: the picture back, the orientation sign, the scale segment
// with its distance, the origin's cross and "G" in the text colour, and the marks of images 1
// to count, those of the current image in the field colour (first marks) and the velocity colour
// (second marks), the others in the text colour.
void redrawPicture(ImageContext& ctx);

// The letter "G" just below the cross at (x, y).
void drawOriginLetter(ImageContext& ctx, double x, double y);

}  // namespace velmora
