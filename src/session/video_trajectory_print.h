#pragma once

#include <string>

#include "printing/printer_port.h"
#include "session/document.h"

namespace velmora {

// The trajectory window's commands that need more than the video module: its print, on the
// printing subsystem's printer, and its screen-copy wait, which shares the print wait of the main
// window.

inline constexpr const char* kTrajectoryPrintTitle = "Copie d'écran";

// A menu item of the trajectory window (its name without the window prefix): "&Imprimer" and
// "&Copie d'écran" here, every other item in the video module.
void trajectoryWindowCommand(SessionContext& ctx, PrinterPort& printer, const ControlName& item);

// "&Imprimer": a title and a comment asked, then the window's picture printed in the print's
// colours with a frame, the title and the comment. Without a default printer the page can be
// written to a PDF file instead; other printer failures are told.
void printTrajectoryWindow(SessionContext& ctx, PrinterPort& printer);

// "&Copie d'écran": the prompt, then a wait until Esc (the prompt goes) or I (it stays). A print
// or copy wait already running is not nested: the command only beeps.
void trajectoryScreenCopy(SessionContext& ctx);

// The Print key in the trajectory window: during its screen-copy wait, the window's picture goes
// to the clipboard (a message says so when it cannot).
void trajectoryCopyKey(SessionContext& ctx, ClipboardPort& clipboard);

}  // namespace velmora
