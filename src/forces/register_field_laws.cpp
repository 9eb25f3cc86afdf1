/*
 * Wires the field, force-law and statics commands into the main controller by menu name. It then
 * connects the E and B editing functions to the pointer branches and the modification frame, and
 * sets the redraw hooks for fields, resultants and law forces.
 */
#include "forces/register_field_laws.h"

#include "core/main_controller.h"
#include "forces/equilibrium_commands.h"
#include "forces/field_commands.h"
#include "forces/law_commands.h"
#include "forces/modification_frame.h"
#include "forces/pointer_branches.h"

namespace velmora {

void registerFieldLawEquilibriumCommands(MainController& controller, PointerBranches& branches,
                                         FrmmodifHandlers& modificationFrame) {
    // The field controls are defined before any command that could show them is registered.
    defineFieldControls(controller.view());

    controller.registerCommand("mnug", gFieldCommand);
    controller.registerCommand("mnugsinalpha", gSinAlphaCommand);
    controller.registerCommand("mnue", electricFieldCommand);
    controller.registerCommand("mnub", magneticFieldCommand);
    controller.registerCommand("mnumodifE", modifyElectricFieldCommand);
    controller.registerCommand("mnumodifB", modifyMagneticFieldCommand);
    controller.registerCommand("mnuchampsuppr", deleteFieldsCommand);

    controller.registerCommand("mnufrottfluide", fluidFrictionCommand);
    controller.registerCommand("mnufrottsolide", solidFrictionCommand);
    controller.registerCommand("mnutensionressort", springTensionCommand);
    controller.registerCommand("mnunewton", newtonCommand);
    controller.registerCommand("mnucoulomb", coulombCommand);

    controller.registerCommand("mnunonnulle", resultantCommand);
    controller.registerCommand("mnu1F", oneUnknownCommand);
    controller.registerCommand("mnu2F", twoUnknownsCommand);

    branches.electricFieldMove = electricFieldMove;
    branches.electricFieldRelease = electricFieldRelease;
    // Each purpose pairs a reader of the current vector with its apply function.
    modificationFrame.electricField = {currentElectricField, applyElectricFieldModification};
    modificationFrame.magneticField = {currentMagneticField, applyMagneticFieldModification};

    // The hooks are assigned, so a later registration that sets the same hooks replaces these.
    RedrawHooks& hooks = controller.redrawHooks();
    hooks.fields = drawFields;
    hooks.resultant = drawResultant;
    hooks.lawForces = drawLawForces;
}

}  // namespace velmora
