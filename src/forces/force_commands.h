#pragma once

#include <string>

#include "core/context.h"
#include "forces/guarded_steps.h"

namespace velmora {

// Menu commands of "F&orces".
void addForceCommand(Context& ctx);     // mnuajout: names the force, arms the pointer
void modifyForceCommand(Context& ctx);  // mnumodif: opens `Frmmodif` for a force
void moveForceCommand(Context& ctx);    // mnudeplaceforce: arms the next release
void deleteForceCommand(Context& ctx);  // mnusuppr
void showForceTable(Context& ctx);      // mnuaffichforce
void openForceLawMenu(Context& ctx);    // opening of mnudefinforce
void openSumMenu(Context& ctx);         // opening of mnusomme

// Pointer steps of adding a force (the press only records the first point, which the dispatcher
// does for every placing command) and of moving one.
void addForceMove(Context& ctx, double x, double y);
// End when the user cancelled a weight check, which ends the release event.
StepFlow addForceRelease(Context& ctx, double x, double y);
void moveForceRelease(Context& ctx, double x, double y);

// The force purpose of the OK button of `Frmmodif`, after its separator check.
void applyForceModification(Context& ctx);

// Every command of this menu invalidates the resultant and equilibrium solutions.
void clearEquilibriumMarkers(SimulationState& state);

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
