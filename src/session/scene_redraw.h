#pragma once

#include "session/document.h"

namespace velmora {

// Rebuilds the main window's picture and its panels entirely from the state.
void redessinetout(SessionContext& ctx);

// The readout with no trajectory: width and height of the simulation area in metres.
void showAreaReadout(SessionContext& ctx);

// Status-bar panel 3 text: today's date as the French short date.
std::string shortDate(const CalendarDate& date);

}  // namespace velmora
