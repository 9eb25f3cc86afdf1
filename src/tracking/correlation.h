#pragma once

#include <vector>

#include "tracking/grey_image.h"

namespace velmora::tracking {

// How well a template matches each place of an area: the normalised correlation coefficient of
// the template with the part of the area under it (1 for the same picture up to brightness and
// contrast, 0 for no resemblance, −1 for its negative), one score for each top-left position,
// (area width − template width + 1) × (area height − template height + 1) of them.
using ScoreMap = FloatPlane;

// The scores of `templ` over `area`, which must be at least as large in both directions. The work
// is done by the module of the mark follower (OpenCV's template matching), loaded the first time a
// mark is followed; raises VbError 48 when it cannot be loaded.
ScoreMap correlate(const GreyImage& area, const GreyImage& templ);

// The module's one entry point, looked up by this name. Plain C types, so that nothing of the
// library it uses crosses the boundary: fills `scores` ((aw − tw + 1) × (ah − th + 1) floats) and
// returns 0, or returns non-zero when the sizes do not allow it.
inline constexpr const char* kCorrelationEntry = "velmora_correlate";
using CorrelationEntry = int (*)(const float* area, int areaWidth, int areaHeight,
                                 const float* templ, int templWidth, int templHeight,
                                 float* scores);

}  // namespace velmora::tracking
