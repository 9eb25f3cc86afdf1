#pragma once

#include "core/presentation.h"
#include "pointing/pointing_controls.h"

namespace velmora {

// The help topic of the window (its command number).
inline constexpr int kImageCommand = 105;

// The image window `traitebmp` in the module's own presentation model.
inline constexpr ControlKey kImageWindow = key::traitebmp;
inline constexpr const char* kImageCaption = "Traitement d'images";
const PointingMenu& imageMenu();

// Defines every control as the window is when it loads (the window itself hidden).
void defineImageControls(Presentation& view);

}  // namespace velmora
