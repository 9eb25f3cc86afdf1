#pragma once

#include "core/context.h"
#include "forces/forces_state.h"

namespace velmora {

// What the commands of forces, fields, force laws and the frame work on: the shared context and
// this subsystem's own state, with the two colours of the drawing's annotations that its names
// and arrows are written in.
struct ForcesContext : Context {
    ForcesState& forces;
    // The colour of the first text slot: labels such as "G", "O" and the names of the arrows.
    const Colour& labelColour;
    // The colour of free curves: the names written along a vector as it is dragged.
    const Colour& curveColour;
};

}  // namespace velmora
