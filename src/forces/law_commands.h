#pragma once

#include "core/context.h"

namespace velmora {

// Submenu "&Définir" of "F&orces": the force laws that depend on the moving point's state.
void fluidFrictionCommand(Context& ctx);   // mnufrottfluide
void solidFrictionCommand(Context& ctx);   // mnufrottsolide
void springTensionCommand(Context& ctx);   // mnutensionressort
void newtonCommand(Context& ctx);          // mnunewton
void coulombCommand(Context& ctx);         // mnucoulomb

// The friction frame while a friction command waits: the scroll bar `HScrollfrotte` moved to
// `value` (0 to 200), Enter in `Txth` (whose typed text the window has written into its caption),
// and `Cmdokfrotte`, which hides the frame and so ends the wait.
void frictionScrollChange(Context& ctx, int value);
void frictionTextEnter(Context& ctx);
void frictionOkClick(Context& ctx);

// The fluid friction, the solid friction and the spring tension under their names, as the scene
// redraw shows them.
void drawLawForces(Context& ctx);

// The cross of the point O of the laws and its "O".
void drawCentreCross(Context& ctx);

}  // namespace velmora
