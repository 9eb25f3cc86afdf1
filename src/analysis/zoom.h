#pragma once

#include "analysis/measuring_tools.h"
#include "core/model.h"
#include "core/presentation.h"

namespace velmora {

// "&Taille normale": the drawing's own coordinate system again, the measuring tools unchecked and
// the command disabled. The caller lays the window out again and redraws.
void restoreNormalScale(Model& model, MeasuringTools& tools, Presentation& view);

}  // namespace velmora
