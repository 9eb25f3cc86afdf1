#pragma once

#include "core/colour.h"
#include "core/context.h"

namespace velmora {

// The drawing helpers every subsystem shares: the angle of a vector, the arrowhead at its tip and
// the clamp of a pointer to the drawing area. The forces draw their arrows with them, and so do
// the measuring tools and the annotations.

// Degrees become radians with this value of π because the simulation files store force
// components computed from typed angles with it: the same π gives back the typed angle and the
// same components for a force typed today as for one read from an existing file.
constexpr double kPi = 3.14159;
double degreesToRadians(double degrees);

// Angle of the vector (x, y), y upward, in degrees within [−180, 180]; a vertical or null vector
// gives 90 when y > 0, −90 otherwise.
double anglevecteur(double x, double y);

// The two legs of an arrowhead at a tip in drawing units: 200 units at ±20° about the vector.
// Away from normal size (zoomFactor > 1) each leg is a fan of 5z + 1 strokes, widening from 5z
// units at the tip to 10z at its far end, so that it stays visible.
void drawArrowhead(Surface& surface, double tipX, double tipY, double alpha, Colour colour,
                   int zoomFactor);

// Arrowhead at a tip in drawing units, at the window's zoom. Nothing is drawn when the tip is not
// inside the window (tipX ≤ 0 or tipY ≤ 0). A colour of −1 is drawn black and written back as 0
// in the caller's variable. `singleStrokes` draws plain legs whatever the zoom, as the axes do.
void flechevecteur(Context& ctx, double tipX, double tipY, double alpha, Colour& colour,
                   bool singleStrokes = false);
// The same arrowhead in the background colour, without the position test.
void effaceflechevecteur(Context& ctx, double tipX, double tipY, double alpha);

// Pulls a pointer position inside the drawing area with a margin of 50 units; each coordinate
// that had to be pulled in sounds a beep.
void limitezone(Context& ctx, double& x, double& y);

}  // namespace velmora
