#pragma once

#include <optional>
#include <string>

#include "core/guarded_steps.h"
#include "forces/forces_context.h"

namespace velmora {

// Menu commands of "F&orces".
// mnuajout: names the force; the named force when it waits to be dragged out. It joins the list
// only once it is drawn: an add given up before (by another command) leaves the list as it was.
std::optional<Force> addForceCommand(ForcesContext& ctx);
void modifyForceCommand(ForcesContext& ctx);  // mnumodif: opens `Frmmodif` for a force
// mnudeplaceforce: asks which force; true when it waits for its new point of application.
bool moveForceCommand(ForcesContext& ctx);
void deleteForceCommand(ForcesContext& ctx);  // mnusuppr
void showForceTable(ForcesContext& ctx);      // mnuaffichforce
void openForceLawMenu(ForcesContext& ctx);    // opening of mnudefinforce
void openSumMenu(ForcesContext& ctx);         // opening of mnusomme

// Pointer steps of adding the named force `pending` (the press only records the first point,
// which the dispatcher does for every placing command) and of moving one.
void addForceMove(ForcesContext& ctx, const Force& pending, double x, double y);
// Appends `pending` to the list with the drag as its components, unless the drag was a click.
// End when the user cancelled a weight check, which ends the release event.
StepFlow addForceRelease(ForcesContext& ctx, const Force& pending, double x, double y);
void moveForceRelease(ForcesContext& ctx, double x, double y);

// The force purpose of the OK button of `Frmmodif`, after its separator check.
void applyForceModification(ForcesContext& ctx);

// Every command of this menu invalidates the resultant and equilibrium solutions.
void clearEquilibriumMarkers(ForcesState& forces);

// Index of the last list force with this exact name, or 0.
int findForce(const ForceList& list, const std::string& name);

// Names of the law-force slots; an unnamed slot carries its default name ("Ff", "Fs", "T").
std::string fluidFrictionName(const ForceList& list);
std::string solidFrictionName(const ForceList& list);
std::string springTensionName(const ForceList& list);

// The message shown when the list is full.
inline constexpr const char* kForceListFullMessage =
    "Impossible d'ajouter une force : la liste contient déjà 20 forces.";

}  // namespace velmora
