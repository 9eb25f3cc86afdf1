/*
 * Registers the force, frame and initial-velocity commands by menu name, and sets the scene-redraw
 * hooks for the items this subsystem draws.
 */
#include "forces/register_forces.h"

#include "core/main_controller.h"
#include "forces/force_commands.h"
#include "forces/frame_commands.h"
#include "forces/modification_frame.h"
#include "forces/vector_drawing.h"

namespace velmora {

void registerForceCommands(MainController& controller) {
    // The frame's controls are defined first, so the commands that open the frame find them.
    defineModificationFrame(controller.view());
    controller.registerCommand("mnuajout", addForceCommand);
    controller.registerCommand("mnumodif", modifyForceCommand);
    controller.registerCommand("mnudeplaceforce", moveForceCommand);
    controller.registerCommand("mnusuppr", deleteForceCommand);
    controller.registerCommand("mnuaffichforce", showForceTable);
    controller.registerCommand("mnudefinforce", openForceLawMenu);
    controller.registerCommand("mnusomme", openSumMenu);
    controller.registerCommand("mnucadre", scaleCommand);
    controller.registerCommand("mnupos", originCommand);
    controller.registerCommand("mnuaxes", axesCommand);
    controller.registerCommand("mnuchangeaxes", changeAxesCommand);
    controller.registerCommand("mnuvitdefin", defineVelocityCommand);
    controller.registerCommand("mnuvitmodif", modifyVelocityCommand);

    // The items of the picture this subsystem owns, for the scene redraw.
    RedrawHooks& hooks = controller.redrawHooks();
    hooks.originCross = drawGCross;
    hooks.axes = [](Context& ctx) {
        // The straight axes are drawn only when axesDrawn is set. changeaxes is called every time,
        // but it draws nothing unless the axes are rotated by a nonzero angle within −180..180.
        if (ctx.state.frameRegisters.axesDrawn) drawAxes(ctx);
        changeaxes(ctx);
    };
    hooks.forces = [](Context& ctx) {
        // Forces are indexed from 1 to count.
        for (int i = 1; i <= ctx.state.forces.count; ++i) drawListForce(ctx, i);
    };
    hooks.initialVelocity = drawInitialVelocity;
}

}  // namespace velmora
