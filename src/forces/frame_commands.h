#pragma once

#include "core/armed_tool.h"
#include "core/guarded_steps.h"
#include "forces/forces_context.h"

namespace velmora {

// The status hint while G waits to be placed.
inline constexpr const char* kPlaceOriginPrompt = "Click gauche pour positionner l'origine";

// "&Echelle": a new length scale, after resetting the simulation.
void scaleCommand(ForcesContext& ctx);

// A key typed in the scale box `txtechelle` (KeyAscii). The window writes the box's current text
// into its caption first. Returns true when the key goes into the box; a refused key, or Enter,
// does not.
bool scaleBoxKey(ForcesContext& ctx, int keyAscii);

// "&Origine" arms the placing of G; the press step places it.
void originCommand(ForcesContext& ctx);
// Stores G where the pointer went down; false when G was placed already.
bool placeOrigin(ForcesContext& ctx, const PointerEvent& event);

// "&Tracé des axes" and "&Changement d'axes".
void axesCommand(ForcesContext& ctx);
void changeAxesCommand(ForcesContext& ctx);

// Initial velocity: "&Définir" arms the drag from G, "&Modifier" opens `Frmmodif`.
bool defineVelocityCommand(ForcesContext& ctx);
void velocityMove(ForcesContext& ctx, double x, double y);
void velocityRelease(ForcesContext& ctx, double x, double y);
void modifyVelocityCommand(ForcesContext& ctx);
// The velocity purpose of the OK button of `Frmmodif`, after its separator check.
void applyVelocityModification(ForcesContext& ctx);

}  // namespace velmora
