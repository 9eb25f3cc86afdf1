#pragma once

#include "core/context.h"
#include "forces/guarded_steps.h"
#include "forces/pointer_branches.h"

namespace velmora {

// "&Echelle": a new length scale, after resetting the simulation.
void scaleCommand(Context& ctx);

// A key typed in the scale box `txtechelle` (KeyAscii). The window writes the box's current text
// into its caption first. Returns true when the key goes into the box; a refused key, or Enter,
// does not.
bool scaleBoxKey(Context& ctx, int keyAscii);

// "&Origine" arms the placing of G; the press step places it.
void originCommand(Context& ctx);
StepFlow originPress(Context& ctx, const PointerEvent& event, const PointerBranches& branches);

// "&Tracé des axes" and "&Changement d'axes".
void axesCommand(Context& ctx);
void changeAxesCommand(Context& ctx);

// Initial velocity: "&Définir" arms the drag from G, "&Modifier" opens `Frmmodif`.
void defineVelocityCommand(Context& ctx);
void velocityMove(Context& ctx, double x, double y);
void velocityRelease(Context& ctx, double x, double y);
void modifyVelocityCommand(Context& ctx);
// The velocity purpose of the OK button of `Frmmodif`, after its separator check.
void applyVelocityModification(Context& ctx);

}  // namespace velmora
