#pragma once

#include <utility>
#include <vector>

#include "core/measure_table.h"
#include "core/surface.h"

namespace velmora {

// "Axe x" (`horizontal`) and "Axe y": the rows of images 1 to `last` moved onto the horizontal
// or vertical line through the marks of image 0, the second marks too with `twoPoints`. Every row
// takes the coordinate, so that the files written keep it; an image without a mark stays without
// one.
void alignMarks(MeasureTable& marks, long last, bool twoPoints, bool horizontal);

// The marks both pointing modules draw, in their windows' own units (twips).

// Two strokes of half-length `half` centred on (x, y): the horizontal one, then the vertical one.
void drawCross(Surface& surface, double x, double y, double half, Colour colour);

// The ruler's "tiny" cross: 0.2 units to each side and 0.5 up and down.
void drawTinyCross(Surface& surface, double x, double y, Colour colour);

// The dots of a dotted segment from A to B, about 20 of them: with k = round((xB - xA) / 20), a
// dot every k units of x when |k| >= 2; otherwise, with k = round((yB - yA) / 20), a dot every k
// units of y when k is not 0; no dot for a shorter segment. Each dot lies on the segment.
std::vector<std::pair<double, double>> dottedPoints(double xA, double yA, double xB, double yB);
void drawDottedLine(Surface& surface, double xA, double yA, double xB, double yB, Colour colour);

// The orientation sign of the y axis: for y downward an x axis from (100, 100) to (400, 100) and
// a y axis from (100, 100) down to (100, 400); for y upward both from (100, 400), the y axis up
// to (100, 100); each with its arrow head.
void drawOrientationStrokes(Surface& surface, bool yDownward, Colour colour);

}  // namespace velmora
