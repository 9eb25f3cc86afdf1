#pragma once

#include "core/model.h"
#include "core/motion_equations.h"
#include "forces/forces_state.h"

namespace velmora {

// The values the laws read, taken from the model and the fields and point O of this subsystem.
inline LawParameters lawParameters(const Model& s, const ForcesState& forces) {
    LawParameters law;
    law.kind = s.motionKind;
    law.frictionMode = s.frictionMode;
    law.m = s.m;
    law.q = s.q;
    law.k = s.lawConstant;
    law.h = s.frictionCoefficient;
    law.bodyRadius = s.bodyRadius;
    law.originXm = s.frame.originXm;
    law.originYm = s.frame.originYm;
    law.centreX = forces.frameRegisters.centreX;
    law.centreY = forces.frameRegisters.centreY;
    const FieldSet& f = forces.fields;
    law.gx = f.gx;
    law.gy = f.gy;
    law.ex = f.ex;
    law.ey = f.ey;
    law.b = f.b;
    return law;
}

// The constant part of the acceleration as a run starts: the uniform fields, the magnetic term
// frozen at the initial velocity and, for the uniform field and the kinds below Newton's (constant
// forces, the frictions, the spring, the constant attraction), the forces of the list divided by m.
Acceleration constantAcceleration(const Model& model, const ForcesState& forces);

}  // namespace velmora
