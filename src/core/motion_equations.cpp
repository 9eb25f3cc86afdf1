#include "core/motion_equations.h"

#include "core/vb_error.h"

namespace velmora {

namespace motion_detail {

void divisionByZero() { throw VbError(err::kDivisionByZero); }

void touchBody(Context& ctx) {
    SimulationState& s = ctx.state;
    if (s.stepIndex <= 1) {
        ctx.user.message("Distance inférieure au rayon de l'Astre", "Tracé impossible",
                         MessageIcon::Information, MessageButtons::Ok);
    } else {
        ctx.user.message("Mobile à la surface de l'Astre", "Fin du tracé de la trajectoire",
                         MessageIcon::Information, MessageButtons::Ok);
    }
    s.runTime = s.endTime();
}

}  // namespace motion_detail

using motion_detail::over;
using motion_detail::withLaw;

double accelerationx(Context& ctx, double x, double y, double vx, double vy, double cx,
                     double cy) {
    return withLaw<true>(ctx, {cx, cy}, [&](const auto& law) { return law(x, y, vx, vy); }).x;
}

double accelerationy(Context& ctx, double x, double y, double vx, double vy, double cx,
                     double cy) {
    return withLaw<false>(ctx, {cx, cy}, [&](const auto& law) { return law(x, y, vx, vy); }).y;
}

Acceleration acceleration(Context& ctx, double x, double y, double vx, double vy, double cx,
                          double cy) {
    return withLaw<true>(ctx, {cx, cy}, [&](const auto& law) { return law(x, y, vx, vy); });
}

Acceleration constantAcceleration(const SimulationState& s) {
    const FieldSet& f = s.fields;
    const double qm = over(s.q, s.m);
    Acceleration c{f.gx + qm * f.ex + qm * s.vy0 * f.b, f.gy + qm * f.ey - qm * s.vx0 * f.b};
    if (s.motionKind < motion::kNewton || s.motionKind == motion::kUniformField) {
        for (int i = 1; i <= s.forces.count; ++i) {
            c.x += over(s.forces.at(i).fx, s.m);
            c.y += over(s.forces.at(i).fy, s.m);
        }
    }
    return c;
}

}  // namespace velmora
