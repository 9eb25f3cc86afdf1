#pragma once

#include "session/document.h"

namespace velmora {

// A click on option i of the preset frame: acts only while its OK button is shown.
void choosePreset(SessionContext& ctx, int option);
// The preset frame's OK button.
void confirmPreset(SessionContext& ctx);

}  // namespace velmora
