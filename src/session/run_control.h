#pragma once

#include "session/document.h"

namespace velmora {

// "&Tracé" (menu `mnutracé` and tool icon 16): computes and draws a trajectory, reporting its
// errors. Does nothing while a run is already going on, so that a run never starts inside
// another one.
void mnutraceClick(SessionContext& ctx);

// The run itself for every kind but the pendulum: classical RK4 from the origin with the initial
// velocity, storing and drawing each point, until the area is left, the end time is reached,
// the table is full, the body is at rest or the user ends it. Raises VbError on a failing step.
void rungexy(SessionContext& ctx);

// The run of the simple pendulum: RK4 on the thread's angle from the initial angle at rest,
// storing the bob's position, velocity and acceleration in the table and its angle in the
// pendulum's state, and drawing each point, until the bob leaves the area, the end time is
// reached, N points (8000 at most) are stored or the user ends it.
void rungeteta(SessionContext& ctx);

// Runs the loop that suits `motionKind`, without the buttons and the error reporting around it.
void runTrajectory(SessionContext& ctx);

// The run buttons and the pacing timer. They act while the run processes events.
void cmdstopperClick(SessionContext& ctx);
void cmdrelancerClick(SessionContext& ctx);
void cmdfinClick(SessionContext& ctx);
void minuterieTimer(SessionContext& ctx);

// "&Arrêt pour ..." "&x" and "&y": ask for the x or y at which a run pauses by itself.
void mnuarretxClick(SessionContext& ctx);
void mnuarretyClick(SessionContext& ctx);

// "&Réinitialiser": forgets the trajectory and redraws.
void mnureinitClick(SessionContext& ctx);

}  // namespace velmora
