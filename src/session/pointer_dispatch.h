#pragma once

#include "session/document.h"

namespace velmora {

// The press, move and release handlers of the main window's drawing. Each runs its steps in a
// fixed order under the error reporter; the steps that belong to a command waiting for the mouse
// are the armed tool's.
void pointerPress(SessionContext& ctx, int button, int shift, double x, double y);
void pointerMove(SessionContext& ctx, int button, int shift, double x, double y);
void pointerRelease(SessionContext& ctx, int button, int shift, double x, double y);

}  // namespace velmora
