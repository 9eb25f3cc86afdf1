#pragma once

#include "annotations/annotation_context.h"

namespace velmora {

// The kinds of circle item, as the simulation file stores them.
namespace circle_kind {
constexpr int kCircle = 0;
constexpr int kArc = 1;
constexpr int kPie = -1;
}  // namespace circle_kind

// Circles keep this many drawing units inside the area's edges.
inline constexpr double kCircleMargin = 50;

// The commands of the Dessin menu that draw with the mouse. Each gives up whatever waited for the
// pointer and arms its own tool, whose press, moves and release the pointer dispatcher calls. A
// colour waiting from "Co&uleur" goes to the next item of the command's list (to the free
// curves' colour for "C&ourbe").
void lineCommand(AnnotationContext& ctx);       // "&Ligne", icon "Dessin ligne"
void rectangleCommand(AnnotationContext& ctx);  // "&Rectangle", icon "Dessin rectangle"
// "&Cercle" (kind 0, icon "Dessin cercle"), "&Arc" (kind 1) and "Arc&Connecté" (kind −1); the two
// arcs first ask for their angles.
void circleCommand(AnnotationContext& ctx, int kind);
void curveCommand(AnnotationContext& ctx);   // "C&ourbe"
void eraserCommand(AnnotationContext& ctx);  // "&Gomme", icon "Gomme"

// The radius in metres of a circle centred at (x0, y0), drawing units, whose drag reached the
// abscissa x: the horizontal distance, reduced so that the circle stays kCircleMargin units
// inside the area. Each reduction beeps when `beep`.
double circleRadius(AnnotationContext& ctx, double x0, double y0, double x, bool beep);

// Gives every measuring and drawing command up, disables the scale box: what every command of
// the Dessin menu that works with the mouse does first.
void leavePointerCommands(AnnotationContext& ctx);

}  // namespace velmora
