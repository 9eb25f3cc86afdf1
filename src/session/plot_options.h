#pragma once

#include <string>

#include "core/control_keys.h"
#include "session/document.h"

namespace velmora {

// The plot-options window `OPTIONT`: the eight markers `lbltraject(i)` with their names
// `lbltrace(i)`, the check box `Checkminuterie`, the delay scroll bar `HScrolltempo` and `cmdok`.

// Range of the delay scroll bar, in milliseconds.
constexpr int kMinTimerIntervalMs = 1;
constexpr int kMaxTimerIntervalMs = 1000;

ControlName markerControlName(int style);      // "lbltraject(i)"
ControlName markerNameControlName(int style);  // "lbltrace(i)"

// Gives the markers and their names their captions from the plot-style table.
void definePlotOptionsCaptions(Presentation& view);

// "&Options" of "&Trajectoire": loads the window (unless it is already open) and shows it.
void openPlotOptions(SessionContext& ctx);

// A click on marker i: it becomes the plot style.
void choosePlotStyle(SessionContext& ctx, int style);

// A click on "Temporisation " that leaves the box `checked`.
void setSlowDown(SessionContext& ctx, bool checked);

// The delay scroll bar moved to `value` milliseconds.
void setTimerInterval(SessionContext& ctx, int value);

// "OK" (or closing the window): unloads it.
void closePlotOptions(SessionContext& ctx);

}  // namespace velmora
