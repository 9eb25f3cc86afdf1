/*
 * Builds the acceleration that stays fixed through a run: g, qE/m and the magnetic force at the
 * initial velocity, plus, for some motion kinds, the listed forces over m.
 */
#include "forces/law_parameters.h"

namespace velmora {

using motion_detail::over;

Acceleration constantAcceleration(const Model& s, const ForcesState& forces) {
    const FieldSet& f = forces.fields;
    const double qm = over(s.q, s.m);
    Acceleration c{f.gx + qm * f.ex + qm * s.vy0 * f.b, f.gy + qm * f.ey - qm * s.vx0 * f.b};
    if (s.motionKind < motion::kNewton || s.motionKind == motion::kUniformField) {
        for (int i = 1; i <= forces.list.count; ++i) {
            c.x += over(forces.list.at(i).fx, s.m);
            c.y += over(forces.list.at(i).fy, s.m);
        }
    }
    return c;
}

}  // namespace velmora
