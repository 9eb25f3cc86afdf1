#pragma once

#include <string>

#include "core/control_keys.h"
#include "pointing/pointing_controls.h"

namespace velmora {

// The help topic of the window (its command number).
inline constexpr int kVideoCommand = 100;

// The video window `traiteavi` and, for the marks it draws, the trajectory window `trajectoire`,
// in the module's own presentation model. The trajectory window's menus are kept under
// "trajectoire." + their names.
inline constexpr ControlKey kVideoWindow = key::traiteavi;
inline constexpr const char* kVideoCaption = "Traitement vidéo";
inline constexpr ControlKey kTrajectoryWindow = key::trajectoire;
inline constexpr const char* kTrajectoryCaption = "Trajectoire (vidéo)";
ControlName trajectoryControl(const ControlName& name);

const PointingMenu& videoMenu();

// Defines every control as the window is when it loads (the windows themselves hidden).
void defineVideoControls(Presentation& view);

}  // namespace velmora
