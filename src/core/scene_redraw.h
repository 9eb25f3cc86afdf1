#pragma once

#include "core/context.h"

namespace velmora {

// Rebuilds the main window's picture and its panels entirely from the state.
void redessinetout(Context& ctx);

// The cross of G and its "G", as the frame commands draw it.
void drawOriginCross(Context& ctx);

// The readout with no trajectory: width and height of the simulation area in metres.
void showAreaReadout(Context& ctx);

// Status-bar panel 3 text: today's date as the French short date.
std::string shortDate(const CalendarDate& date);

}  // namespace velmora
