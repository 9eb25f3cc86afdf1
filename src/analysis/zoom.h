#pragma once

#include "analysis/analysis_state.h"

namespace velmora {

// "&Zoom": arms the rectangle the user drags; on release it becomes the drawing area and the
// view enlarges it to fill the window.
void zoomCommand(AnalysisContext& ctx);

// The coordinate system that shows the rectangle (left, top)–(right, bottom) of the drawing with
// the margins the panels need; the top never goes above the drawing's own.
ScaleWindow zoomedScaleWindow(double left, double top, double right, double bottom);

// "&Taille normale": the drawing's own coordinate system again, the measuring tools switched off
// and unchecked and the command disabled. The caller lays the window out again and redraws.
void restoreNormalScale(Context& ctx);

}  // namespace velmora
