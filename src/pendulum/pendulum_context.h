#pragma once

#include "analysis/analysis_state.h"
#include "pendulum/pendulum_state.h"

namespace velmora {

// What the pendulum's commands work on: the measuring subsystem's context (the θ(t) window's
// pointer marks points among the measuring marks, in the tools' pointer colour), the pendulum's
// own state and the drawing surface of its θ(t) window (never null: the session gives a surface
// that draws nothing while no window exists).
struct PendulumContext : AnalysisContext {
    PendulumState& pendulum;
    Surface& thetaSurface;
};

}  // namespace velmora
