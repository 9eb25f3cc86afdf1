#pragma once

#include "forces/forces_context.h"

namespace velmora {

// Submenu "&Définir" of "F&orces": the force laws that depend on the moving point's state.
void fluidFrictionCommand(ForcesContext& ctx);  // mnufrottfluide
void solidFrictionCommand(ForcesContext& ctx);  // mnufrottsolide
void springTensionCommand(ForcesContext& ctx);  // mnutensionressort
void newtonCommand(ForcesContext& ctx);         // mnunewton
void coulombCommand(ForcesContext& ctx);        // mnucoulomb

// The friction frame while a friction command waits: the scroll bar `HScrollfrotte` moved to
// `value` (0 to 200), Enter in `Txth` (whose typed text the window has written into its caption),
// and `Cmdokfrotte`, which hides the frame and so ends the wait.
void frictionScrollChange(ForcesContext& ctx, int value);
void frictionTextEnter(ForcesContext& ctx);
void frictionOkClick(ForcesContext& ctx);

// The fluid friction, the solid friction and the spring tension under their names, as the scene
// redraw shows them.
void drawLawForces(ForcesContext& ctx);

// The cross of the point O of the laws and its "O".
void drawCentreCross(ForcesContext& ctx);

}  // namespace velmora
