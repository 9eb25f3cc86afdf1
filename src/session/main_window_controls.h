#pragma once

#include "core/presentation.h"

namespace velmora {

// Defines every control of the main window in the presentation model, with its caption, its
// state at start, its container and its design position inside that container: the menu bar from
// the menu table, the tool icons, the readout panel, the scale box, "Valeurs", the hidden frames
// with their controls and the run buttons.
void defineMainWindowControls(Presentation& view);

}  // namespace velmora
