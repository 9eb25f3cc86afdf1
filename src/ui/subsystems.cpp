/*
 * Registers the force, field-law equilibrium, file and export commands with the controller, giving
 * the field-law commands the pointer branches and modification-frame handlers and giving the file
 * commands the module hooks.
 */
#include "ui/subsystems.h"

#include "core/main_controller.h"
#include "exchange/export_commands.h"
#include "forces/register_field_laws.h"
#include "forces/register_forces.h"

namespace velmora::ui {

void installSubsystems(MainController& controller, Subsystems& subsystems) {
    registerForceCommands(controller);
    registerFieldLawEquilibriumCommands(controller, subsystems.pointer,
                                        subsystems.modificationFrame);
    registerFileCommands(controller, subsystems.files);
    registerExportCommands(controller);
}

}  // namespace velmora::ui
