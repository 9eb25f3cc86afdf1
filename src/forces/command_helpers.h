#pragma once

#include <string>
#include <utility>

#include "core/control_keys.h"
#include "core/model.h"
#include "forces/forces_context.h"

namespace velmora {

// Typed magnitudes outside these bounds are refused: smaller ones would vanish once scaled to the
// drawing, larger ones would overflow it.
inline constexpr double kSmallest = 1e-40;
inline constexpr double kLargest = 1e40;

// A vector spanning no more than this many drawing units along both axes is too short to carry a
// name and an arrowhead.
inline constexpr double kShortVector = 39;

inline constexpr const char* kWrongEntryTitle = "Saisie incorrecte";

// The commands' warnings: a box with the warning icon and a single OK button.
inline void warn(ForcesContext& ctx, const std::string& text, const std::string& title) {
    ctx.user.message(text, title, MessageIcon::Warning, MessageButtons::Ok);
}

// The force scale in the scale box, as the length of one centimetre of the drawing.
inline void showForceScale(ForcesContext& ctx) {
    ctx.view[key::txtechelle].caption =
        ctx.format(kUnitsPerCentimetre * ctx.state.frame.forceScale, ctx.state.formats.formatValue);
}

// Components from a magnitude and an angle typed in degrees; the axes get exact zeros, because
// cos 90° is not 0 with π = 3.14159.
std::pair<double, double> componentsFromPolar(double magnitude, double angleDegrees);

// The modification frame's range check of a typed magnitude and angle. An entry out of range is
// refused with "Réessayer" and its box goes back to the vector's current value (the angle with
// "#0.0"); the answer is then false and the frame stays open.
bool frameEntryInRange(ForcesContext& ctx, double value, double angle, double currentMagnitude,
                       double currentAngle);

}  // namespace velmora
