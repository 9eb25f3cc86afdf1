#pragma once

#include "core/context.h"

namespace velmora {

class MainController;

// "&Tracé" (menu `mnutracé` and tool icon 16): computes and draws a trajectory, reporting its
// errors. Does nothing while a run is already going on, so that a run never starts inside
// another one.
void mnutraceClick(Context& ctx);

// The run itself for every kind but the pendulum: classical RK4 from the origin with the initial
// velocity, storing and drawing each point, until the area is left, the end time is reached,
// the table is full, the body is at rest or the user ends it. Raises VbError on a failing step.
void rungexy(Context& ctx);

// Runs the loop that suits `motionKind`, without the buttons and the error reporting around it.
void runTrajectory(Context& ctx);

// The run buttons and the pacing timer. They act while the run processes events.
void cmdstopperClick(Context& ctx);
void cmdrelancerClick(Context& ctx);
void cmdfinClick(Context& ctx);
void minuterieTimer(Context& ctx);

// "&Arrêt pour ..." "&x" and "&y": ask for the x or y at which a run pauses by itself.
void mnuarretxClick(Context& ctx);
void mnuarretyClick(Context& ctx);

// "&Réinitialiser": forgets the trajectory and redraws.
void mnureinitClick(Context& ctx);

// Registers "mnutracé", "mnuarretx", "mnuarrety" and "mnureinit".
void registerRunCommands(MainController& controller);

}  // namespace velmora
