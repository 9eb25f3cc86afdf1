/*
 * Sizes the score map to one cell for each top-left position of the template, then has the loaded
 * tracking module fill it in place through its C entry point.
 */
#include "tracking/correlation.h"

#include "core/loadable_module.h"
#include "core/vb_error.h"

namespace velmora::tracking {

ScoreMap correlate(const GreyImage& area, const GreyImage& templ) {
    const auto entry = reinterpret_cast<CorrelationEntry>(moduleEntry(
        VELMORA_TRACKING_MODULE_FILE, kCorrelationEntry, "module de suivi introuvable : "));
    ScoreMap map;
    map.width = area.width - templ.width + 1;
    map.height = area.height - templ.height + 1;
    if (templ.empty() || map.width <= 0 || map.height <= 0) return ScoreMap{};
    map.values.resize(static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height));
    if (entry(area.values.data(), area.width, area.height, templ.values.data(), templ.width,
              templ.height, map.values.data()) != 0) {
        // A non-zero return from the module gives an empty map, just as bad sizes do.
        return ScoreMap{};
    }
    return map;
}

}  // namespace velmora::tracking
