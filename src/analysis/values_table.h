#pragma once

#include "analysis/analysis_state.h"

namespace velmora {

// Width of the values grid as the window was designed, in twips.
constexpr double kValuesGridDesignWidth = 5160;

// "&Afficher" of the Tableau menu: the computed points in the grid laid over the drawing, one
// row per point (one per ten points in the spaced plot styles). Nothing is shown for fewer rows
// than two. The caller returns a zoomed view to normal size first.
void showValuesTable(AnalysisContext& ctx);

// The grid's own events, whatever it shows (the forces or the values): a right click puts it
// away, a move with Shift alone drags it (offsets in twips), and the keys I and Esc answer the
// print wait.
void gridRightClick(AnalysisContext& ctx);
void gridShiftDrag(AnalysisContext& ctx, double dxTwips, double dyTwips);
void gridKeyDown(AnalysisContext& ctx, int keyCode);

}  // namespace velmora
