#pragma once

#include <string>

#include "core/arrow_drawing.h"
#include "core/colour.h"
#include "forces/forces_context.h"

namespace velmora {

// The small arrow drawn over a printed name to mark it as a vector, from the current text
// position; and its eraser.
void flechenom(ForcesContext& ctx);
void effaceflechenom(ForcesContext& ctx);

// Erases list force i (shaft, arrowhead, name and its small arrow) by drawing it in the
// background colour; the fore colour is black afterwards.
void effaceforce(ForcesContext& ctx, int i);

// Readout captions for a force ("F(N)" …, "F'x(N)" and "F'y(N)" only with rotated axes), and
// for a length ("L(m)", "h(m)"); the readouts they do not use are hidden.
void etiquettesforce(ForcesContext& ctx);
void etiquetteslongueur(ForcesContext& ctx);

// Puts (x, y) into the shared readout vector and its value labels: |v| and the components with
// `formatValue`, the angle with "#0.0"; the rotated-axes components too when `withRotated` and
// rotated axes exist.
void showVectorReadout(ForcesContext& ctx, double x, double y, bool withRotated);

// Drawing of the picture's items. The commands and the scene redraw both call these directly,
// drawGCross included.
void drawListForce(ForcesContext& ctx, int i);  // shaft, arrowhead, name and its small arrow
void drawGCross(ForcesContext& ctx);            // the cross of G and "G"
void drawAxes(ForcesContext& ctx);              // x and y axes from G, labels, cross, arrowheads
void changeaxes(ForcesContext& ctx);            // the rotated axes x′ and y′
void drawInitialVelocity(ForcesContext& ctx);   // the vector "V0" from G

// The "V0" vector of (vx, vy) in `colour`, or erased when `erase`: shaft (a band of 5z + 1 lines
// away from normal size), the name at its midpoint with its small arrow, the arrowhead.
void drawVelocityVector(ForcesContext& ctx, double vx, double vy, bool erase);

// G in drawing units; taken from the metre coordinates while the unit ones are still 0.
double originUnitsX(const ForcesContext& ctx);
double originUnitsY(const ForcesContext& ctx);
// G is placed once one of its metre coordinates is non-zero.
bool originPlaced(const Model& state);

// Prints at the current position and leaves the position just after the text, on the same line,
// as the names of vectors need; and the number of characters of a UTF-8 text.
void printInline(Surface& surface, const std::string& text);
// The name of a vector written from (x, y), the current position then back 40 units per character,
// where its small arrow goes.
void printVectorName(Surface& surface, double x, double y, const std::string& name);
int characterCount(const std::string& utf8);

}  // namespace velmora
