#pragma once

#include <memory>

#include "session/document.h"

namespace velmora {

// The commands that wait for the mouse on the main window, as armed tools: each one's status
// hint and its press, move and release steps, which call the owning subsystem.
// The add tool carries the named force (`addForceCommand`) until the drag puts it in the list.
std::unique_ptr<ArmedTool> addForceTool(ForcesContext& ctx, Force pending = Force{});
std::unique_ptr<ArmedTool> moveForceTool(ForcesContext& ctx);
std::unique_ptr<ArmedTool> originTool(SessionContext& ctx);
std::unique_ptr<ArmedTool> initialVelocityTool(ForcesContext& ctx);
std::unique_ptr<ArmedTool> electricFieldTool(ForcesContext& ctx);

// Arms `tool` in place of whatever waited, and shows its hint in status panel 1.
void armTool(Context& ctx, std::unique_ptr<ArmedTool> tool);

// The mark drawn where G is placed: the cross of G and its "G", or while the simple pendulum is
// selected the mark of G0 (the bob is the moving G).
void drawOriginMark(SessionContext& ctx);

}  // namespace velmora
