#pragma once

#include "core/presentation.h"

namespace velmora {

// Defines every control of the main window in the presentation model, with its caption, its
// state at start and its design position: the menu bar from the menu table, the tool icons, the
// readout panel, the scale box, "Valeurs", the hidden frames and the run buttons.
void defineMainWindowControls(Presentation& view);

}  // namespace velmora
