#pragma once

#include <string>

#include "analysis/analysis_state.h"

namespace velmora {

// Width of the values grid as the window was designed, in twips.
constexpr double kValuesGridDesignWidth = 5160;

// "&Afficher" of the Tableau menu: the computed points in the grid laid over the drawing, one
// row per point (one per ten points in the spaced plot styles). Nothing is shown for fewer rows
// than two. The caller returns a zoomed view to normal size first.
void showValuesTable(AnalysisContext& ctx);

// "&Chiffres significatifs" of the Tableau menu: 3, 4 or 6; a table on show is filled again.
void setValuesDigits(AnalysisContext& ctx, int digits);
// "&Copier le tableau": every row of the table of values as tab-separated text, with a header
// line, in the regional decimal convention the spreadsheet export uses; the window puts it on
// the clipboard. Nothing to copy without a trajectory: the user is told.
void copyValuesTable(AnalysisContext& ctx);
// The rectangle of rows r0..r1 and columns c0..c1 of the grid as tab-separated lines, the
// header line (row 0) first: what Ctrl+C copies of a selection.
std::string gridText(const GridModel& grid, int r0, int r1, int c0, int c1);

// The grid's own events, whatever it shows (the forces or the values): a right click puts it
// away, a move with Shift alone drags it (offsets in twips), and the keys I and Esc answer the
// print wait.
void gridRightClick(AnalysisContext& ctx);
void gridShiftDrag(AnalysisContext& ctx, double dxTwips, double dyTwips);
void gridKeyDown(AnalysisContext& ctx, int keyCode);

}  // namespace velmora
