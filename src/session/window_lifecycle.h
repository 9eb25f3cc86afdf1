#pragma once

#include <string>

#include "core/key_codes.h"
#include "session/document.h"

namespace velmora {

// Start-up: defaults, regional separator, settings file, reset, clear, apply the drawing scale.
// `regionalTextOf981` is 9.81 as the user's regional settings write it.
void startup(SessionContext& ctx, const std::string& regionalTextOf981);

// Returns the main window to its reset state.
void reinitialise(SessionContext& ctx);

// The window changed size or state (the metrics in ctx.window are already the new ones).
void resizeWindow(SessionContext& ctx);

// "&Nouveau": reset, clear, lay out again and offer the parameter presets.
void newSimulation(SessionContext& ctx);

// "&Quitter": writes the settings file and asks the window to close.
void quitProgram(SessionContext& ctx);

// "&Simplifiée" / "&Complète".
void setVersion(SessionContext& ctx, bool simplified);

// A key pressed on the main window (VB key code).
void mainKeyDown(SessionContext& ctx, int keyCode);

// Shows the parameter labels of the "Valeurs" panel from the state.
void showParameterLabels(SessionContext& ctx);

}  // namespace velmora
