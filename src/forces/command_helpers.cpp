/*
 * Helpers for the forces commands. One converts a typed magnitude and angle into exact components.
 * The other checks the modification frame's entries, warning and restoring a box when its value is
 * refused.
 */
#include "forces/command_helpers.h"

#include <cmath>

#include "core/control_keys.h"
#include "forces/vector_drawing.h"

namespace velmora {

std::pair<double, double> componentsFromPolar(double magnitude, double angleDegrees) {
    double x = magnitude * std::cos(degreesToRadians(angleDegrees));
    double y = magnitude * std::sin(degreesToRadians(angleDegrees));
    // The comparisons are exact, so 5 at 180° gives (−5, 0), while 180.5° keeps its computed sine.
    if (angleDegrees == 0 || angleDegrees == 180 || angleDegrees == -180) y = 0;
    if (angleDegrees == 90 || angleDegrees == -90 || angleDegrees == 270) x = 0;
    return {x, y};
}

bool frameEntryInRange(ForcesContext& ctx, double value, double angle, double currentMagnitude,
                       double currentAngle) {
    // Both bounds apply to the absolute value, so zero is refused too; only the magnitude box is
    // reset here.
    if (std::abs(value) < kSmallest || std::abs(value) > kLargest) {
        warn(ctx, "Réessayer", kWrongEntryTitle);
        ctx.view[key::Txtmodifvaleur].caption =
            ctx.format(currentMagnitude, ctx.state.formats.formatValue);
        return false;
    }
    // Angles from −360 to 360 inclusive pass; the magnitude has already passed its check.
    if (std::abs(angle) > 360) {
        warn(ctx, "Réessayer", kWrongEntryTitle);
        ctx.view[key::Txtmodifangle].caption = ctx.format(currentAngle, "#0.0");
        return false;
    }
    return true;
}

}  // namespace velmora
