#pragma once

#include "annotations/annotation_state.h"
#include "core/surface.h"

namespace velmora {

// The drawing of the stored items, in a given colour: their own to show them, the background to
// erase them. Positions are in drawing units; a circle's radius is kept in metres, turned into
// units with the length scale.

void drawRectangle(Surface& surface, const AnnotationRectangle& r, Colour colour);
void drawLine(Surface& surface, const AnnotationLine& l, Colour colour);
// The point at the centre, then the figure.
void drawCircle(Surface& surface, const AnnotationCircle& c, double lengthScale, Colour colour);
// In the text's own font, its top-left corner at its position; the surface's font and fore
// colour are left as they were.
void drawText(Surface& surface, const AnnotationText& t, Colour colour);

// The figure of a circle item of `kind` around (x, y), radius in drawing units: a full circle for
// kind 0, the arc from the start to the end angle (radians, anticlockwise) for kind 1, and for
// kind −1 the same arc closed by its two radii into a pie slice.
void circleFigure(Surface& surface, double x, double y, double radius, int kind, double startAngle,
                  double endAngle, Colour colour);

// Item `index` of one list, in `colour`; in its own colour when `colour` is kNoColour.
void drawItem(Surface& surface, const Annotations& a, AnnotationKind kind, int index,
              double lengthScale, Colour colour = kNoColour);

// The scene redraw's step: the rectangles, the circles and arcs, the lines, then the texts, each
// in its own colour (the texts in their fonts); the fore colour is black afterwards.
void drawAnnotations(Surface& surface, const Annotations& a, double lengthScale);

}  // namespace velmora
