#pragma once

#include "exchange/simulation_commands.h"
#include "forces/modification_frame.h"
#include "forces/pointer_branches.h"

namespace velmora {
class MainController;
}

namespace velmora::ui {

// The plug-in points that subsystems fill for each other: the pointer dispatcher's branches,
// the purposes of the modification frame, and the modules that Open hands files to.
struct Subsystems {
    PointerBranches pointer;
    FrmmodifHandlers modificationFrame;
    FileModuleHooks files;
};

// Plugs the commands and drawing of every subsystem into the controller. The window and the
// command-line modes use the same set, so a file opens and a scene draws the same way in both.
void installSubsystems(MainController& controller, Subsystems& subsystems);

}  // namespace velmora::ui
