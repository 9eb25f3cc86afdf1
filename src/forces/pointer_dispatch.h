#pragma once

#include "core/context.h"
#include "forces/pointer_branches.h"

namespace velmora {

// The press, move and release handlers of the main window's drawing. They test the armed
// pointer modes in a fixed order and hand the event to the branch of the command that armed
// them. `branches` holds the branches of the subsystems that plug into the dispatcher; the
// window passes the table its controller owns.
void pointerPress(Context& ctx, int button, int shift, double x, double y,
                  const PointerBranches& branches = PointerBranches{});
void pointerMove(Context& ctx, int button, int shift, double x, double y,
                 const PointerBranches& branches = PointerBranches{});
void pointerRelease(Context& ctx, int button, int shift, double x, double y,
                    const PointerBranches& branches = PointerBranches{});

// The pointer registers say "no first point".
void forgetFirstPoint(SimulationState& state);

}  // namespace velmora
