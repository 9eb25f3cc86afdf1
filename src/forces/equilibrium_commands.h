#pragma once

#include "forces/forces_context.h"

namespace velmora {

// Submenu "S&omme" of "F&orces": statics problems on the forces of the list.
void resultantCommand(ForcesContext& ctx);   // mnunonnulle: the resultant S
void oneUnknownCommand(ForcesContext& ctx);  // mnu1F: the force X that cancels the sum
void twoUnknownsCommand(
    ForcesContext& ctx);  // mnu2F: X1 and X2 of given directions, by the sine rule

// S, X, X1 and X2 from the point of application of force 1, as the scene redraw shows them.
void drawResultant(ForcesContext& ctx);

}  // namespace velmora
