#pragma once

#include "core/model.h"

namespace velmora {

// A colour chosen with "Couleur" waits for the next command that can use it: that command takes
// it into `colour`, and it waits no more. False, with `colour` unchanged, when none waits.
inline bool takePendingColour(Model& s, Colour& colour) {
    if (s.pendingColour == kNoColour) return false;
    colour = s.pendingColour;
    s.pendingColour = kNoColour;
    return true;
}

}  // namespace velmora
