#pragma once

#include <string>

#include "core/trajectory_table.h"
#include "session/document.h"

namespace velmora {

// Computes the trajectory of `document` into `table` without a window, with the same loop as the
// window's run: nothing is drawn, nobody answers, no slow-down, and a stop-at limit resumes at
// once. Returns 0 when the run ended normally, else the error number that stopped it. When
// `message` is given it receives the last message the window would have shown (the contact with
// the attracting body, or the error's text), or "" when there was none.
int runHeadless(Document& document, TrajectoryTable& table, std::string* message = nullptr);

}  // namespace velmora
