#pragma once

namespace velmora {

class MainController;

// Registers the commands of the forces, the frame and the initial velocity (menus "F&orces",
// "&Initialiser" and "&Echelle"), defines the controls of the modification frame, and installs
// the redraw of the cross of G, the axes, the forces and V0.
void registerForceCommands(MainController& controller);

}  // namespace velmora
