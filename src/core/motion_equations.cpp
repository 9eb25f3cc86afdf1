/*
 * Evaluates the current law once, outside the stepper, building it from the parameters for this
 * call alone and reading Newton's contact test back from it.
 */
#include "core/motion_equations.h"

#include "core/vb_error.h"

namespace velmora {

namespace motion_detail {

void divisionByZero() { throw VbError(err::kDivisionByZero); }

}  // namespace motion_detail

Acceleration acceleration(const LawParameters& law, double x, double y, double vx, double vy,
                          Acceleration c, bool* touched) {
    return motion_detail::withLaw<true>(law, c, [&](const auto& a) {
        const Acceleration result = a(x, y, vx, vy);
        // Read only after the call, because the Newton law sets its contact flag while it
        // evaluates.
        if (touched != nullptr) *touched = motion_detail::lawTouched(a);
        return result;
    });
}

}  // namespace velmora
