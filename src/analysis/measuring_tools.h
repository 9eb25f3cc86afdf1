#pragma once

#include "analysis/analysis_state.h"

namespace velmora {

// The commands of the Outils menu that read values off the drawing and off the computed
// trajectory. Each arms its tool for the pointer (the dispatcher calls the tool's steps) in place
// of whatever waited, or, for the toggling ones, switches it off when it is already armed.
void positionCommand(AnalysisContext& ctx);          // "&Position"
void distanceCommand(AnalysisContext& ctx);          // "&Distance", icon "Règle"
void angleCommand(AnalysisContext& ctx);             // "&Angle", icon "Rapporteur"
void velocityToolCommand(AnalysisContext& ctx);      // "&Vitesse", icon "Outil vitesse"
void accelerationToolCommand(AnalysisContext& ctx);  // "Accé&lération", "Outil accélération"
// "E&ffacer outils": every mark forgotten, the tools off, the scene redrawn.
void eraseToolsCommand(AnalysisContext& ctx);

// The scene redraw's steps: every velocity and acceleration vector kept in the marks, drawn again
// on the current trajectory; and every cross marked with the distance tool.
void drawMeasureVectors(AnalysisContext& ctx);
void drawCrossMarks(AnalysisContext& ctx);
// Draws a cross mark at (x, y) drawing units and keeps it for the redraws, as a click without a
// drag of the distance tool does; the pendulum's θ(t) window marks its points this way.
void markCross(AnalysisContext& ctx, double x, double y);

// The nearest computed point to (x, y) in drawing units: points 1 to the count, the later one
// winning a tie; point 0, the initial state, is never chosen. 0 when the table is empty.
long nearestComputedPoint(const Context& ctx, double x, double y);

// Dotted line of about 20 points between two points, as the distance and angle tools draw it.
// Returns false when the points are too close for any dot.
bool dottedLine(Surface& surface, double x1, double y1, double x2, double y2, Colour colour);

// Switches off whichever measuring tool is armed (a run is about to rewrite the table).
void switchOffMeasuringTools(Context& ctx);
// The same, and every tool's menu check and icon border cleared, as the commands that take the
// pointer for themselves (zoom, energies, the table) do.
void releaseMeasuringTools(Context& ctx);

}  // namespace velmora
