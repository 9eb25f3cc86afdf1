#pragma once

#include "analysis/analysis_state.h"
#include "annotations/annotation_state.h"
#include "pendulum/pendulum_state.h"
#include "printing/print_settings.h"
#include "printing/printer_port.h"

namespace velmora {

// What the print and screen-copy commands work on: the measuring tools' context (the forces, the
// marks and everything below them), the annotations and the pendulum that the page draws too, the
// print settings and the two ports. `clipboard` may be null: the screen copy then reports that it
// could not copy.
struct PrintingContext : AnalysisContext {
    const Annotations& annotations;
    const PendulumState& pendulum;
    PrintSettings& print;
    PrinterPort& printer;
    ClipboardPort* clipboard;
};

}  // namespace velmora
