#pragma once

#include <array>

#include "core/context.h"
#include "core/surface.h"

namespace velmora {

// How one trajectory point is drawn, in drawing units around the point.
enum class MarkerShape { Cross, Pixel, Polyline, Square, FilledSquare };

// One of the eight trajectory marker styles (`plotStyle` 0 to 7), as the plot-options window
// lists it and as `tracepoint` draws it.
struct PlotStyle {
    const char* name;    // label `lbltrace`
    const char* marker;  // label `lbltraject`, in `markerFont`
    FontSpec markerFont;
    const char* tooltip;  // "" when the marker has none
    bool everyTenth;      // only the points whose index is a multiple of 10 are drawn
    MarkerShape shape;
    double halfSize;  // drawing units: cross arm or square half-side
};

constexpr int kPlotStyleCount = 8;
// The style that marks every tenth point with a filled square, and the origin with one too.
constexpr int kPavingStyle = 7;
inline constexpr const char* kEveryTenthTooltip = "Tracé d'1 point sur 10 calculés";

const std::array<PlotStyle, kPlotStyleCount>& plotStyles();

// Half-side, in drawing units, of the square that style 7 draws at each marked point and, when a
// run starts, at the origin.
constexpr double kPavingHalfSide = 120;

// A filled square of half-side kPavingHalfSide in `colour`, outlined in black.
void drawPaving(Surface& surface, double x, double y, Colour colour);

// The colours a trajectory marker is drawn in. The window outlines the squares of the paving
// style in black; the printed page fills them in blue without an outline (kNoColour).
struct MarkerColours {
    Colour marker;
    Colour pavingFill;
    Colour pavingOutline;
};

// Draws point i of `table` in plot style `plotStyle`: the marker of every style, nothing for a
// point that an every-tenth style skips. The continuous style joins the point to the current
// position unless `startPolyline`, which starts a new polyline at it. Positions are screen metres,
// `lengthScale` metres per drawing unit.
void drawTrajectoryMarker(Surface& surface, const TrajectoryTable& table, double lengthScale,
                          int plotStyle, long i, bool startPolyline, const MarkerColours& colours);

// Draws point `stepIndex` of the table in the current plot style and trajectory colour, after
// taking a pending colour as the trajectory colour.
void tracepoint(Context& ctx);

}  // namespace velmora
