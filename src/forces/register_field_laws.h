#pragma once

namespace velmora {

class MainController;
struct PointerBranches;
struct FrmmodifHandlers;

// Registers the commands of the fields (menu "&Champ"), of the force laws ("&Définir") and of the
// statics problems ("S&omme"), plugs the drag of E into the pointer branches and the E and B
// purposes into the modification frame, defines the buttons of `cadreB`, and installs the redraw
// of the fields, the law forces and the results.
void registerFieldLawEquilibriumCommands(MainController& controller, PointerBranches& branches,
                                         FrmmodifHandlers& modificationFrame);

}  // namespace velmora
